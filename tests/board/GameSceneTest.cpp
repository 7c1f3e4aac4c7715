/*
 * Checks a running game scene from three sides: the templates and pictures it depends on, the mask
 * that limits drawing to one screen, and a pointer drag that swaps two blocks. Each test loads the
 * sprite manifest before it builds its BoardWorld, then steps frames and reads the result back
 * from the scene, the draw records or the cells. The loaded sprites are state shared between
 * tests, so each test clears them at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DynamicObjectPool.h"
#include "platform/core/Template.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "scenes/GameScene.h"
#include "support/BoardFixture.h"

// The game scene provides every template its code asks the pool for, and every picture it draws with
// is in the sprite manifest.
TEST(GameSceneTest, EveryTemplateAndPictureIsThere) {
    ASSERT_TRUE(engine::Sprites::LoadManifest("Sprites/manifest"));
    boardtest::BoardWorld w;
    for (const std::string& name : scenes::GameTemplateNames()) {
        EXPECT_TRUE(engine::Templates::Has(name)) << name;
        engine::GameObject* copy = w.scene.pool->GetObjectForType(name, false);
        ASSERT_NE(copy, nullptr) << name;
        engine::Destroy(copy);
    }
    // The loop above proves that every listed name has a template, but not that the list is
    // complete. These names are spelled out by hand so that one dropped from GameTemplateNames()
    // fails here.
    for (const char* asked : {"GameTile", "NormalBlock", "ObstacleBlock", "Dice", "Cloud", "GiftBox", "ChameleonBlock",
                              "DuckPond", "GearCore", "Actiniaria", "Clam", "TurnBox", "TimeBombText", "BigSideObj",
                              "BigSideColorObj", "BigSideDirectionObj", "Gear", "Tablet22", "SpecialTile", "Arrow",
                              "BarricadeObj", "TunnelEntrance", "TunnelExit", "Rail", "CircleBombDummy",
                              "RainbowDummy", "GravityObj", "Particle_JewelMove", "Particle_ChangeItem", "RocketH0",
                              "RocketH5", "RocketH6", "Bomb_Bomb", "Rainbow_Rainbow", "BigBombParticle",
                              "Particle_DoubleRainbow"}) {
        const auto& names = scenes::GameTemplateNames();
        EXPECT_NE(std::find(names.begin(), names.end(), asked), names.end()) << asked;
    }
    w.Step();
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(scenes::MissingGameSprites().empty()) << scenes::MissingGameSprites().front();
    engine::Sprites::Clear();
}

namespace {

// Clears the sprites in its destructor, so they go even when a failed ASSERT returns early.
// Declare it before the BoardWorld: locals are destroyed in reverse order, so the world goes
// first.
struct ManifestLoaded {
    ManifestLoaded() { engine::Sprites::LoadManifest("Sprites/manifest"); }
    ~ManifestLoaded() { engine::Sprites::Clear(); }
};

// The draw of an object's renderer in the last frame, if any.
const engine::DrawRecord* DrawOf(boardtest::BoardWorld& w, const engine::GameObject* object) {
    for (const auto& d : w.harness.draws())
        if (d.renderer && d.renderer->gameObject() == object) return &d;
    return nullptr;
}

}  // namespace

TEST(GameSceneTest, TheWindowShowsItsOwnScreenOnly) {
    ManifestLoaded sprites;
    boardtest::BoardWorld w;
    // Nine rows of 18 columns make two screens side by side: columns 0 to 8 are in play and column
    // 9 starts the next one.
    w.Open(boardtest::StageDrawing(std::vector<std::string>(9, std::string(18, '.'))).Build());
    ASSERT_TRUE(w.harness.RunUntil([&] { return w.scene.board->IsMultiCameraWorkEnd(); }, 300));
    w.Step();
    // Cells and blocks draw through a mask that covers the window in play and nothing beyond it.
    for (const engine::GameObject* g : {w.Normal({4, 4})->gameObject(), w.Tile({8, 0})->gameObject()}) {
        const engine::DrawRecord* d = DrawOf(w, g);
        ASSERT_NE(d, nullptr) << g->name;
        EXPECT_EQ(d->mask, engine::SpriteMaskInteraction::VisibleInsideMask) << g->name;
        EXPECT_EQ(d->maskCount, 1) << g->name;
    }
    engine::Rect window;
    ASSERT_TRUE(engine::GameObject::Find("WindowMask")->transform()->Find("Blocks")->gameObject()
                    ->GetComponent<engine::SpriteMask>()->GetWorldBounds(window));
    // Tests a cell's position against the mask's bounds, so {0, 0} and {8, 8} prove that opposite
    // corners of the screen are covered.
    auto inside = [&](engine::Vector2Int cell) { return window.Contains(engine::Vector2(w.Tile(cell)->transform()->position())); };
    EXPECT_TRUE(inside({0, 0}));
    EXPECT_TRUE(inside({8, 8}));
    EXPECT_FALSE(inside({9, 4})) << "the next screen waits behind the mask";
}

TEST(GameSceneTest, ADragOnABlockSwapsItWithItsNeighbour) {
    ManifestLoaded sprites;
    boardtest::BoardWorld w;
    w.Open(boardtest::StageDrawing({"...", "...", "..."}).Blocks({"---", "-RB", "---"}).Build());
    // Both pointers are taken before the drag, so the checks below follow the same two objects to
    // their new cells.
    GameBlock* red = w.Normal({1, 1});
    GameBlock* blue = w.Normal({2, 1});
    w.scene.blocks->IsSwapAble = true;
    w.Step();
    w.harness.PressAt(w.Tile({1, 1})->transform()->position());
    w.harness.DragTo(w.Tile({2, 1})->transform()->position(), 3);
    w.harness.Release();
    // The swap gets 30 more frames after the release before the cells are read.
    w.Step(30);
    EXPECT_EQ(w.Normal({2, 1}), red);
    EXPECT_EQ(w.Normal({1, 1}), blue);
    EXPECT_EQ(w.scene.blocks->FirstBlock(), red);
}
