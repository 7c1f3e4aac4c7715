// Texts and images keep their pictures and meshes from frame to frame. Whatever changes between frames, a
// kept one draws exactly what a new one in the same state draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/testing/Harness.h"
#include "platform/text/NullTextBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Every triangle list asked for, with the size of its texture.
class RecordingBackend : public NullRenderBackend {
public:
    struct Draw {
        Vector2Int texture;
        std::vector<Vertex> vertices;
    };
    std::vector<Draw> draws;
    // The spans are only views into the caller's buffers, so the vertices are copied to outlive
    // the call. The texture is recorded by size rather than by id, because the kept and the new
    // graphic draw into separate backends.
    void DrawTriangles(TextureId t, std::span<const Vertex> v, std::span<const int> indices, BlendMode b) override {
        NullRenderBackend::DrawTriangles(t, v, indices, b);
        draws.push_back({TextureSize(t), {v.begin(), v.end()}});
    }
};

// A failed ASSERT leaves only this function. The size checks come first because the loops index
// both lists with one counter. Positions, uvs and colours are compared without tolerance: the same
// state has to give the same numbers.
void ExpectSameDraws(const std::vector<RecordingBackend::Draw>& kept, const std::vector<RecordingBackend::Draw>& fresh) {
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].texture, fresh[i].texture) << "draw " << i;
        ASSERT_EQ(kept[i].vertices.size(), fresh[i].vertices.size()) << "draw " << i;
        for (size_t k = 0; k < kept[i].vertices.size(); ++k) {
            const Vertex& a = kept[i].vertices[k];
            const Vertex& b = fresh[i].vertices[k];
            EXPECT_TRUE(a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
                        a.uv.y == b.uv.y && a.color == b.color)
                << "draw " << i << " vertex " << k;
        }
    }
}

// Draws one graphic at a time into the recording backend.
struct Drawing {
    // Declared first because the text backend and the texture cache are built from it, and members
    // are initialised in declaration order.
    RecordingBackend backend;
    NullTextBackend text{&backend};
    TextureCache textures{backend};
    ViewLayout layout = ViewLayout::Fit({720, 1280});

    std::vector<RecordingBackend::Draw> Draw(Graphic& g) {
        // Clearing first leaves just this frame's draws in the returned copy. The context is new
        // for each call, while the backends and the texture cache live on, so what an earlier
        // frame left in them can be reused.
        backend.draws.clear();
        RenderContext ctx(backend, textures, &text, layout, nullptr);
        g.Render(ctx);
        return backend.draws;
    }
};

// The kept and the new graphic start with the same parent, size and position, so a difference in
// their draws comes from the changes.
template <class G>
G* Make(Canvas* canvas) {
    GameObject* g = CreateUiObject("Graphic", canvas->transform());
    g->GetComponent<RectTransform>()->SetSizeDelta({160, 60});
    g->GetComponent<RectTransform>()->SetAnchoredPosition({20, -30});
    return g->AddComponent<G>();
}

// Applies changes 0..last to a kept graphic one frame at a time, and all of them at once to a new one.
template <class G>
void CompareKeptWithFresh(const std::vector<std::function<void(G&)>>& changes) {
    Harness h;
    GameObject* root = CreateUiObject("Canvas");
    root->AddComponent<CanvasScaler>();
    Canvas* canvas = root->AddComponent<Canvas>();
    // Two sets of backend and cache, so a new graphic cannot draw with a texture the kept one put
    // in its own cache.
    Drawing kept, fresh;
    G* k = Make<G>(canvas);
    // In round 2 the kept graphic receives only change 2, having already been drawn with 0 and 1,
    // while the new one receives 0, 1 and 2 before its first draw.
    for (size_t last = 0; last < changes.size(); ++last) {
        SCOPED_TRACE(testing::Message() << "after change " << last);
        changes[last](*k);
        G* f = Make<G>(canvas);
        for (size_t i = 0; i <= last; ++i) changes[i](*f);
        ExpectSameDraws(kept.Draw(*k), fresh.Draw(*f));
        ExpectSameDraws(kept.Draw(*k), fresh.Draw(*f));  // the second frame draws what it kept
        // A recorded draw knows just the size of its texture, so a picture with old letters could
        // pass if its size were the same. Comparing the text of the lines catches that.
        if constexpr (std::is_same_v<G, Text>) {
            ASSERT_EQ(bool(k->image), bool(f->image));
            if (k->image) {
                ASSERT_EQ(k->image->metrics.lines.size(), f->image->metrics.lines.size());
                for (size_t i = 0; i < k->image->metrics.lines.size(); ++i)
                    EXPECT_EQ(k->image->metrics.lines[i].text, f->image->metrics.lines[i].text);
            }
        }
        DestroyImmediate(f->gameObject());
    }
}

}  // namespace

TEST(UiRedrawTest, AKeptTextDrawsWhatANewOneDrawsThroughEveryChange) {
    // The changes add up, so their order matters: the steps that fetch the Outline or the Shadow
    // need the earlier steps that added them.
    CompareKeptWithFresh<Text>({
        [](Text& t) { t.text = "Moves 12"; },
        [](Text& t) { t.text = "Moves 11"; },  // the same size, other letters
        [](Text& t) { t.fontSize = 40; },
        [](Text& t) { t.alignment = TextAnchor::MiddleRight; },
        [](Text& t) { t.fontStyle = FontStyle::Bold; },
        [](Text& t) { t.rectTransform()->SetSizeDelta({70, 120}); },  // now it wraps
        [](Text& t) { t.horizontalOverflow = HorizontalWrapMode::Overflow; },
        [](Text& t) { t.gameObject()->AddComponent<Outline>()->effectDistance = {3, -3}; },
        [](Text& t) { t.gameObject()->GetComponent<Outline>()->effectDistance = {5, -1}; },
        [](Text& t) { t.gameObject()->AddComponent<Shadow>()->effectDistance = {4, -4}; },
        [](Text& t) { t.gameObject()->GetComponent<Outline>()->SetEnabled(false); },
        [](Text& t) { DestroyImmediate(t.gameObject()->GetComponent<Shadow>()); },
        [](Text& t) { t.color = Color(1, 0, 0, 0.5f); },
        [](Text& t) { t.transform()->SetLocalScale({2, 2, 1}); },  // rasterised at twice the pixels
        [](Text& t) { t.resizeTextForBestFit = true; },
        [](Text& t) { t.text = "A much longer line of text"; },
        [](Text& t) { t.rectTransform()->SetSizeDelta({300, 40}); },
        [](Text& t) { t.text.clear(); },
        [](Text& t) { t.text = "back"; },
    });
}

TEST(UiRedrawTest, AKeptImageDrawsWhatANewOneDrawsThroughEveryChange) {
    // The ratios differ, 4:3 against 4:1, so swapping the sprites while preserveAspect is on
    // changes the shape to draw and not only the texture.
    const Sprite* star = Sprites::Add({.name = "redraw_star", .size = {64, 48}});
    const Sprite* wide = Sprites::Add({.name = "redraw_wide", .size = {120, 30}});
    // The fill amount drops to 0.4 before origin, direction and method change, so those steps act
    // on a partly filled picture. Going to 0 and then 0.7 checks that an image comes back after
    // being empty.
    CompareKeptWithFresh<Image>({
        [star](Image& i) { i.sprite = star; },
        [](Image& i) { i.preserveAspect = true; },
        [wide](Image& i) { i.sprite = wide; },
        [](Image& i) { i.rectTransform()->SetSizeDelta({40, 90}); },
        [](Image& i) { i.rectTransform()->SetPivot({0, 1}); },
        [](Image& i) { i.type = ImageType::Filled; },
        [](Image& i) { i.SetFillAmount(0.4f); },  // radial by default
        [](Image& i) { i.fillOrigin = 2; },
        [](Image& i) { i.fillClockwise = false; },
        [](Image& i) { i.fillMethod = FillMethod::Horizontal; },
        [](Image& i) { i.fillMethod = FillMethod::Vertical; },
        [](Image& i) { i.SetFillAmount(0); },
        [](Image& i) { i.SetFillAmount(0.7f); },
        [](Image& i) { i.gameObject()->AddComponent<Outline>()->effectDistance = {2, 2}; },
        [](Image& i) { i.color = Color(0, 1, 0, 0.25f); },
        [](Image& i) { i.transform()->SetLocalScale({1.5f, 1.5f, 1}); },
        [](Image& i) { i.sprite = nullptr; },
    });
}
