/*
 * Checks what the renderer draws and in which order, by stepping a Harness once and reading back
 * the draw records of that frame. Helpers build cameras, sprites and a "camera/object" list, so
 * each test states a scene and compares the whole list; a missing, extra or misplaced draw all
 * fail the same way. The last test calls BuildLineStrip directly, with no Harness, and checks the
 * geometry of a line by hand-worked positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineStrip.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

// Every call registers the sprite again under the same name.
const Sprite* Square() {
    Sprite s;
    s.name = "test/square";
    s.size = {100, 100};
    return Sprites::Add(s);
}

// Bit n of the mask stands for object layer n, so the default lets all 32 layers through.
Camera* MakeCamera(const char* name, float depth, uint32_t mask = 0xFFFFFFFFu) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetLocalPosition({0, 0, -10});
    auto* c = g->AddComponent<Camera>();
    c->depth = depth;
    c->cullingMask = mask;
    return c;
}

// Two different layers: layer is the sorting layer, which decides draw order, and objectLayer is
// the object's own layer, which the cameras' culling masks test.
SpriteRenderer* MakeSprite(const std::string& name, int layer, int order, Vector2 pos = {}, int objectLayer = 0) {
    GameObject* g = GameObject::Create(name);
    g->layer = objectLayer;
    g->transform()->SetLocalPosition({pos.x, pos.y, 0});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Square();
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return r;
}

// "camera/object" for each draw of the last frame.
std::vector<std::string> Drawn(Harness& h) {
    std::vector<std::string> out;
    // Records are read in the order they were drawn, so the position in the list is what the tests
    // compare.
    for (const DrawRecord& d : h.draws()) out.push_back(d.camera->name() + "/" + d.renderer->name());
    return out;
}

}  // namespace

// Objects are created out of order on purpose. The sprite layer1 has order -100 yet comes last,
// since the sorting layer outranks the order; order0a and order0b tie on both and fall back to
// creation. The camera of depth -1 draws its whole list before the one of depth 5. Keys must rise
// strictly, so no two draws may share one.
TEST(RenderOrderTest, KeysOrderByCameraDepthLayerOrderThenCreation) {
    Harness h;
    MakeCamera("front", 5);
    MakeCamera("back", -1);
    MakeSprite("layer1", 1, -100);
    MakeSprite("order3", 0, 3);
    MakeSprite("order0a", 0, 0);
    MakeSprite("order0b", 0, 0);
    MakeSprite("orderMinus", 0, -2);
    h.Step();
    const std::vector<std::string> perCamera = {"orderMinus", "order0a", "order0b", "order3", "layer1"};
    std::vector<std::string> expected;
    for (const char* cam : {"back", "front"})
        for (const auto& r : perCamera) expected.push_back(std::string(cam) + "/" + r);
    EXPECT_EQ(Drawn(h), expected);
    // The key compares the same way the frame drew.
    for (size_t i = 1; i < h.draws().size(); ++i) EXPECT_LT(h.draws()[i - 1].key, h.draws()[i].key);
}

// Changing the order of a live sprite needs no further call: a moves from 0 to 2, past b at 1, on
// the next step.
TEST(RenderOrderTest, SortingChangesApplyNextFrame) {
    Harness h;
    MakeCamera("cam", 0);
    SpriteRenderer* a = MakeSprite("a", 0, 0);
    MakeSprite("b", 0, 1);
    h.Step();
    EXPECT_EQ(Drawn(h), (std::vector<std::string>{"cam/a", "cam/b"}));
    a->sortingOrder = 2;
    h.Step();
    EXPECT_EQ(Drawn(h), (std::vector<std::string>{"cam/b", "cam/a"}));
}

TEST(RenderOrderTest, CamerasDrawOnlyTheLayersInTheirCullingMask) {
    Harness h;
    // The two masks are complements, so an object on a layer from 0 to 31 is drawn by exactly one
    // of the cameras.
    MakeCamera("board", 0, ~(1u << 5));
    MakeCamera("highlight", 1, 1u << 5);
    MakeSprite("block", 0, 0, {}, 0);
    MakeSprite("lifted", 0, 0, {}, 5);
    // If the layer number wrapped at 32, 40 would act as 8 and the board camera would draw this
    // sprite.
    MakeSprite("outOfRange", 0, 0, {}, 40);  // a layer no mask can hold
    h.Step();
    EXPECT_EQ(Drawn(h), (std::vector<std::string>{"board/block", "highlight/lifted"}));
}

// Covers a disabled renderer, an inactive object, a sprite out of view and a disabled camera. The
// last must add no "off/" entries at all.
TEST(RenderOrderTest, HiddenDisabledAndOutOfViewRenderersAreSkipped) {
    Harness h;
    MakeCamera("cam", 0);
    MakeSprite("shown", 0, 0);
    MakeSprite("disabled", 0, 0)->enabled = false;
    MakeSprite("inactive", 0, 0)->gameObject()->SetActive(false);
    MakeSprite("farAway", 0, 0, {50, 0});
    // The view reaches 3.6 to the right and 6.4 up, so the centre of this sprite is outside it.
    // Culling therefore has to test the sprite's extent, not its position.
    MakeSprite("atTheEdge", 0, 0, {4.0f, 6.8f});  // half inside the 7.2 x 12.8 view
    MakeCamera("off", 3)->enabled = false;
    h.Step();
    EXPECT_EQ(Drawn(h), (std::vector<std::string>{"cam/shown", "cam/atTheEdge"}));
}

TEST(RenderOrderTest, MaskInteractionsFollowTheMasksThatCoverThem) {
    Harness h;
    MakeCamera("cam", 0);
    auto masked = [](const char* name, int order, SpriteMaskInteraction m) {
        SpriteRenderer* r = MakeSprite(name, 0, order);
        r->maskInteraction = m;
        return r;
    };
    masked("inside", 5, SpriteMaskInteraction::VisibleInsideMask);
    masked("outside", 6, SpriteMaskInteraction::VisibleOutsideMask);
    masked("insideOutOfRange", 50, SpriteMaskInteraction::VisibleInsideMask);
    MakeSprite("plain", 0, 7);

    // No mask yet: inside-only sprites stay hidden, outside-only ones show whole.
    h.Step();
    EXPECT_EQ(Drawn(h), (std::vector<std::string>{"cam/outside", "cam/plain"}));

    // Sits at the origin with the same square as the sprites. The range 0 to 10 takes in orders 5
    // and 6 but not 50, so insideOutOfRange stays hidden.
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite = Square();
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = 0;
    mask->frontSortingOrder = 10;
    h.Step();
    // The outside sprite keeps its draw although the mask covers the same square: masking does not
    // remove it from the list.
    EXPECT_EQ(Drawn(h), (std::vector<std::string>{"cam/inside", "cam/outside", "cam/plain"}));
    EXPECT_EQ(h.draws()[0].maskCount, 1);
    EXPECT_EQ(h.renderStats().masks, 1);       // one mask shape, shared by both runs
    EXPECT_EQ(h.renderStats().maskLayers, 2);  // one layer per interaction

    mask->isCustomRangeActive = false;  // now it covers every order
    h.Step();
    EXPECT_EQ(Drawn(h), (std::vector<std::string>{"cam/inside", "cam/outside", "cam/plain", "cam/insideOutOfRange"}));
}

// Two vertices per point, left side first. The line is 2 long and its width falls from 0.4 to 0.2,
// so at the corner, half way, it is 0.3 and each side lies 0.15 from the centre line. The left
// edges of the two legs meet at (1 - 0.15, 0.15).
TEST(LineStripTest, WidthsAndColoursRunAlongTheLine) {
    LineStyle style;
    style.startWidth = 0.4f;
    style.endWidth = 0.2f;
    style.colorGradient = Gradient({{Color::red(), 0}, {Color::blue(), 1}}, {});
    // An L: 1 unit right, then 1 unit up; the corner is half way along.
    LineGeometry g = BuildLineStrip({{0, 0}, {1, 0}, {1, 1}}, style, Color::white(), false);
    // Asserted, because the checks below index up to vertex 5. Two segments of two triangles give
    // the 12 indices.
    ASSERT_EQ(g.vertices.size(), 6u);
    EXPECT_EQ(g.indices.size(), 12u);
    EXPECT_EQ(g.vertices[0].position, Vector2(0, 0.2f));
    EXPECT_EQ(g.vertices[1].position, Vector2(0, -0.2f));
    EXPECT_EQ(g.vertices[4].position, Vector2(0.9f, 1));  // end width 0.2, pointing up: left is -x
    EXPECT_EQ(g.vertices[0].color, Color::red());
    EXPECT_EQ(g.vertices[5].color, Color::blue());
    EXPECT_FLOAT_EQ(g.vertices[2].uv.x, 0.5f);
    // The mitred corner keeps the strip 0.3 wide on both legs.
    EXPECT_EQ(g.vertices[2].position, Vector2(1 - 0.15f, 0.15f));

    // A single point, or two at the same place, has no direction to give the line its width
    // across, so there is nothing to draw.
    EXPECT_TRUE(BuildLineStrip({{2, 2}}, style, Color::white(), false).indices.empty());
    EXPECT_TRUE(BuildLineStrip({{2, 2}, {2, 2}}, style, Color::white(), false).indices.empty());
}
