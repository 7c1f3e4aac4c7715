/*
 * Checks how a board of one or more 9 by 9 screens links and decodes its cells, moves the window
 * in play and drives the camera. A test typically opens a drawn stage in a BoardWorld of its own,
 * then asks the TileManager or reads a cell straight from the world. The window is held as its
 * left top cell, which some tests overwrite to start from a chosen place. The camera checks step
 * the world between a change and its result, because sizing, runs and following happen while it
 * steps.
 */
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "match/CameraWork.h"
#include "platform/render/Camera.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;

namespace {

// The columns of screens come first, so Screens(2, 1) gives 9 strings of 18 dots: x runs from 0 to
// 17 and y from 0 to 8.
std::vector<std::string> Screens(int across, int down) {
    return std::vector<std::string>(size_t(down * 9), std::string(size_t(across * 9), '.'));
}

}  // namespace

TEST(ScreensTest, NeighbourLinksStopAtTheEdgesAndCrossScreens) {
    BoardWorld w;
    w.Open(StageDrawing(Screens(2, 1)).Build());
    TileManager& b = *w.scene.board;
    // The cell {0, 4} lies on the left edge halfway down, so the three leftward links are null and
    // UP is not.
    for (EDirection d : {EDirection::LEFT, EDirection::UP_LEFT, EDirection::DOWN_LEFT, EDirection::UP})
        EXPECT_EQ(b.GetConnectedTileOrNull({0, 4}, d) == nullptr, d != EDirection::UP) << EnumName(d);
    EXPECT_EQ(b.GetConnectedTileOrNull({0, 0}, EDirection::UP), nullptr);
    EXPECT_EQ(b.GetConnectedTileOrNull({4, 4}, EDirection::NONE), w.Tile({4, 4}));
    EXPECT_EQ(b.GetConnectedTileOrNull({17, 8}, EDirection::DOWN_RIGHT), nullptr);
    EXPECT_EQ(b.GetConnectedTileOrNull({30, 0}, EDirection::LEFT), nullptr) << "no cell to start from";

    // The cells hold the same links: a corner has three, the seam between screens is crossed.
    int corner = 0;
    // The cast takes the values 0 to 7 as the eight directions. From {0, 0} the links right, down
    // and down-right remain.
    for (int d = 0; d < 8; ++d) corner += w.Tile({0, 0})->GetConnectTileOrNull(static_cast<EDirection>(d)) != nullptr;
    EXPECT_EQ(corner, 3);
    EXPECT_EQ(w.Tile({8, 3})->GetConnectTileOrNull(EDirection::RIGHT), w.Tile({9, 3}));
    EXPECT_EQ(w.Tile({9, 3})->GetConnectTileOrNull(EDirection::UP_LEFT), w.Tile({8, 2}));
}

TEST(ScreensTest, TileKindsAndDropDirectionsDecode) {
    BoardWorld w;
    StageMapData d = StageDrawing(Screens(1, 1)).Build();
    d.tiles[0] = 3;   // END, blocks leave upwards
    d.tiles[1] = 33;  // END dropping DOWN
    d.tiles[2] = 1;   // VOID dropping UP
    d.tiles[3] = 24;  // LADDER dropping RIGHT
    d.tiles[4] = 95;  // no such cell: read as void
    w.Open(d);
    struct Expect {
        int x;
        ETileKind kind;
        EDirection drop;
    };
    for (const Expect& e : {Expect{0, ETileKind::END, EDirection::UP}, Expect{1, ETileKind::END, EDirection::DOWN},
                            Expect{2, ETileKind::VOID, EDirection::UP}, Expect{3, ETileKind::LADDER, EDirection::RIGHT},
                            Expect{4, ETileKind::VOID, EDirection::DOWN}}) {
        EXPECT_EQ(w.Tile({e.x, 0})->TileKind(), e.kind) << e.x;
        EXPECT_EQ(w.Tile({e.x, 0})->DropDirection(), e.drop) << e.x;
    }
    EXPECT_FLOAT_EQ(w.Tile({3, 0})->transform()->localRotation(), 90.f) << "a sideways ladder is turned";
    EXPECT_EQ(w.scene.board->EndTiles().size(), 2u);
    // Cells 0, 2 and 3 drop UP, UP and RIGHT, and the flag is expected to be set on a board with
    // such cells.
    EXPECT_TRUE(w.scene.board->isAnotherDirection);
}

TEST(ScreensTest, WindowMembership) {
    BoardWorld w;
    // A screen number holds its column in the tens and its row in the units, so this order goes
    // from the left top screen to the right bottom one.
    w.Open(StageDrawing(Screens(2, 2)).Order({0, 11}).Build());
    TileManager& b = *w.scene.board;
    EXPECT_TRUE(b.IsPreViewTile(w.Tile({8, 8})));
    EXPECT_FALSE(b.IsPreViewTile(w.Tile({9, 0})));
    EXPECT_FALSE(b.IsPreViewTile(nullptr));
    // The count covers the window alone: 9 x 9 = 81 of the board's 324 cells.
    EXPECT_EQ(b.GetPreViewTile(ETileKind::NORMAL), 81);

    // The window need not line up with a screen. From {9, 3} it spans columns 9 to 17 and rows 3
    // to 11, and the cells expected outside lie one step beyond those limits.
    b.preViewMap_leftTopTile_matrix = {9, 3};
    for (Vector2Int in : {Vector2Int{9, 3}, Vector2Int{17, 11}, Vector2Int{13, 7}})
        EXPECT_TRUE(b.IsPreViewTile(w.Tile(in))) << in;
    for (Vector2Int out : {Vector2Int{8, 3}, Vector2Int{9, 2}, Vector2Int{17, 12}})
        EXPECT_FALSE(b.IsPreViewTile(w.Tile(out))) << out;

    // Writing the corner leaves the place in the order untouched, so the first GoNextMap still
    // leads to entry 1. preMapNumber counts entries of the order, not screen numbers, which is why
    // it ends at 1 and not 11.
    b.preViewMap_leftTopTile_matrix = {0, 0};
    b.GoNextMap();
    EXPECT_EQ(b.preViewMap_leftTopTile_matrix, (Vector2Int{9, 9})) << "screen 11 is column 1, row 1";
    b.GoNextMap();
    EXPECT_EQ(b.preMapNumber, 1) << "no screen after the last";
}

TEST(ScreensTest, CameraSizeKeepsTheBoardWidthAtEveryAspect) {
    BoardWorld w;
    w.Step();
    auto* lens = w.scene.camera->gameObject()->GetComponent<engine::Camera>();
    ASSERT_NE(lens, nullptr);
    EXPECT_NEAR(lens->orthographicSize, 6.67f, 0.01f) << "the reference screen is 9:16";
    EXPECT_FLOAT_EQ(CameraWork::OrthographicSizeFor(0.5625f), 6.67f) << "9:16";
    // Half the width is 6.67 x 0.5625 = 3.75; divided by 9 / 19.5 it gives about 8.13, hence the
    // tolerance around 8.125.
    EXPECT_NEAR(CameraWork::OrthographicSizeFor(9.f / 19.5f), 8.125f, 0.01f) << "9:19.5";
    // Keeping the width here would shrink the size to 3.75 / 0.75 = 5, but the size does not go
    // below the reference.
    EXPECT_FLOAT_EQ(CameraWork::OrthographicSizeFor(0.75f), 6.67f) << "wider than the reference";
}

TEST(ScreensTest, OpeningRunVisitsTheScreensFromLastToFirst) {
    BoardWorld w;
    w.Open(StageDrawing(Screens(1, 2)).Order({0, 1}).Build());
    TileManager& b = *w.scene.board;
    EXPECT_FALSE(b.IsMultiCameraWorkEnd()) << "the set-up starts the run over several screens";
    engine::Transform* camera = w.scene.camera->transform();
    // The argument is the left top cell of a window; {0, 9} is that of the lower screen, entry 1
    // of the order.
    const engine::Vector2 lower = b.CameraRunPosition({0, 9});
    EXPECT_NEAR(camera->position().y, lower.y, 1e-4) << "it starts on the last screen";
    ASSERT_TRUE(w.harness.RunUntil([&] { return b.IsMultiCameraWorkEnd(); }, 300));
    const engine::Vector2 first = b.CameraRunPosition({0, 0});
    EXPECT_NEAR(camera->position().x, first.x, 1e-4);
    EXPECT_NEAR(camera->position().y, first.y, 1e-4);
    EXPECT_NEAR(first.y, b.CameraPlayPosition({0, 0}).y - 0.25f, 1e-5) << "0.25 below the play position";
    EXPECT_FALSE(CameraWork::IsMoving);

    // At rest the board's mask covers the window in play exactly, wherever the camera stopped.
    w.Step();
    engine::GameObject* mask = engine::GameObject::Find("WindowMask");
    ASSERT_NE(mask, nullptr);
    // The cell {4, 4} is the middle of the window whose left top is {0, 0}, so its centre is also
    // the mask's.
    const engine::Vector3 centre = w.Tile({4, 4})->transform()->position();
    EXPECT_NEAR(mask->transform()->position().x, centre.x, 1e-4);
    EXPECT_NEAR(mask->transform()->position().y, centre.y, 1e-4);
}

TEST(ScreensTest, TheWindowCreepsAfterTheRelics) {
    // One call of CheckRelicMultimap: the window's corner before it, the cell of the relic, the
    // expected result and the corner after it.
    struct Step {
        Vector2Int lt;
        int relicRow, relicColumn;
        bool reached;
        Vector2Int after;
    };
    struct Case {
        const char* name;
        int across, down;
        std::vector<int> order;
        std::vector<Step> steps;
    };
    // The window moves until the relic stands two cells from the edge it leaves behind. Going
    // down, the top is the relic's row less 2: row 6 gives 4, and row 11 gives 9, the next screen.
    // Going left, the corner is the relic's column less 6: 11 gives 5, 8 gives 2, and 5 gives -1,
    // which is past column 0 and counts as reached without being clamped.
    const Case cases[] = {
        {"falling down two screens", 1, 2, {0, 1},
         {{{0, 0}, 6, 4, false, {0, 4}}, {{0, 4}, 11, 4, true, {0, 9}}}},
        {"right screen to the left one", 2, 1, {10, 0},
         {{{9, 0}, 4, 11, false, {5, 0}}, {{5, 0}, 4, 8, false, {2, 0}}, {{2, 0}, 4, 5, true, {-1, 0}}}},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        w.Open(StageDrawing(Screens(c.across, c.down)).Order(c.order).Build());
        TileManager& b = *w.scene.board;
        for (const Step& s : c.steps) {
            b.preViewMap_leftTopTile_matrix = s.lt;
            // The block is detached from its cell before Clear, while its Tile can still be asked
            // for; an empty cell hands in null.
            auto lift = [](GameBlock* old) {
                if (!old) return;
                old->Tile()->RemoveBlock(old);
                old->Clear();
            };
            // The relic of the step before must go, or two would stand on the board and the window
            // could follow the wrong one.
            for (GameBlock* r : w.scene.blocks->GetBlocksToUseID(EID::DROP_RELIC1)) lift(r);
            // The plain block makes room for the relic. Cells are written column first, although
            // Step lists the row first.
            lift(w.Normal({s.relicColumn, s.relicRow}));
            w.Put({s.relicColumn, s.relicRow}, EID::DROP_RELIC1, {});
            EXPECT_EQ(b.CheckRelicMultimap(EID::DROP_RELIC1), s.reached) << c.name << " " << s.lt;
            EXPECT_EQ(b.preViewMap_leftTopTile_matrix, s.after) << c.name << " " << s.lt;
        }
    }
    BoardWorld one;
    one.Open(StageDrawing(Screens(1, 1)).Build());
    EXPECT_FALSE(one.scene.board->CheckRelicMultimap(EID::DROP_RELIC1)) << "a single screen has no next";
    EXPECT_FALSE(one.scene.board->IsMultiMap());
}

TEST(ScreensTest, ACameraGoneMidMoveLeavesNoMoveBehind) {
    BoardWorld w;
    w.Open(StageDrawing(Screens(1, 1)).Build());
    w.scene.camera->Move(1.f, 2.f, 1.f);
    EXPECT_TRUE(CameraWork::IsMoving);
    w.Step(10);
    // IsMoving belongs to the class and not to this camera, so its value outlives the object
    // destroyed here.
    engine::Destroy(w.scene.camera->gameObject());
    w.Step();
    EXPECT_FALSE(CameraWork::IsMoving) << "the next scene would otherwise wait for it for ever";
}

TEST(ScreensTest, TheInterfaceCameraFollowsTheMainCamera) {
    BoardWorld w;
    auto* follower = engine::GameObject::Create("UI Camera");
    auto* lens = follower->AddComponent<engine::Camera>();
    follower->AddComponent<UI_CameraMovning>()->_MainCamera_Transform = w.scene.camera->transform();
    w.Step();  // the main camera sizes itself when it starts
    // Position and size are changed after the first step, since the camera's own sizing at its
    // start would replace the 8.125.
    w.scene.camera->SetPosition(2.f, -3.f);
    w.scene.camera->gameObject()->GetComponent<engine::Camera>()->orthographicSize = 8.125f;
    w.Step();
    EXPECT_EQ(follower->transform()->position(), (engine::Vector3{2.f, -3.f, 0}));
    EXPECT_FLOAT_EQ(lens->orthographicSize, 8.125f);
}
