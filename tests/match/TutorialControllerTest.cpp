/*
 * Runs the tutorial of a stage on a small drawn board and checks what it lets the player do, what
 * it lights and how it ends. A fixture writes the tutorial files, loads them, then plays the
 * board; the tests start the tutorial by the call the mission guide makes. Input goes through the
 * pointer, so a refused swap is refused on the same path as a player's drag. The chapter number,
 * the moves played and the layers of blocks and markers show the effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/Highlight.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"
#include "match/TutorialController.h"
#include "match/states/LogicManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/services/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/BoardFixture.h"
#include "../core/TempResources.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;
using Json = engine::json::Json;

namespace {

// Four rows whose only lines are one swap away: (3, 0) to the LEFT lines up three reds in the top row, and
// (2, 1) DOWN three blues in the second. Nothing refills (no START cells).
const std::vector<std::string> kTwoMoves = {"RRGRY", "GBYBP", "YGBYG", "PYPGB"};

int Mission(int count, EColor colour) { return stagedata::PackKind(count, EID::NORMAL, colour); }

// Cells are packed as column times 100 plus row, so 300 is (3, 0). The darkened background follows
// from having lit cells, and the hand from the chapter waiting for a swap; neither has to be given
// by the caller.
Json Chapter(ETutorialCondition condition, std::vector<int> lit = {}, int swapCell = 0, EDirection d = EDirection::UP) {
    return Json{{"condition", ToInt(condition)}, {"explanation", "Tutorial_Skip"}, {"isDarkBackground", !lit.empty()},
                {"isShowCharacter", true},      {"isShowHand", condition == ETutorialCondition::SWAP},
                {"highlightPosition", lit},     {"swapDirection", ToInt(d)},
                {"swapPosition", swapCell},     {"charPosition", 100925},
                {"charAnimTrigger", "Talk"},    {"isTextboxDown", false}};
}

// The swap chapter lights (3, 0), (2, 0) and (1, 0) and asks for (3, 0) to the LEFT, the first of
// the board's two matches. The second match stays free to serve as a swap the chapter must refuse.
const Json kSwapThenTouch = Json::array({Chapter(ETutorialCondition::SWAP, {300, 200, 100}, 300, EDirection::LEFT),
                                         Chapter(ETutorialCondition::TOUCH)});

// A drawn stage 1 whose tutorial files are written for the test: the index lists `listedId` for stage 1
// and the chapters (when given) go into that tutorial's file.
struct Tutored {
    BoardWorld w;
    TempResources files;
    // Empty until the stage reports its end, so a test can wait for it to get a value.
    std::optional<StageManager::StageResult> result;

    // The default mission asks for 50 purples on a board that has three and never refills, so the
    // stage cannot be won by accident while a tutorial is tested.
    Tutored(std::vector<std::string> blocks, std::optional<Json> chapters, int moves = 20,
            std::vector<int> missions = {Mission(50, EColor::PURPLE)}, int listedId = 1,
            const std::function<void(StageDrawing&)>& objects = {}) {
        // The order matters: the files have to be written before LoadTutoData reads them, and the
        // tutorial data has to be loaded before Play sets up the stage. Without `chapters` the
        // index still lists the tutorial but no chapter file is written.
        files.Write("PracticeTutorialData.json", Json{{"tutoDatas", Json::array({Json{{"id", listedId}, {"stage", 1}}})}}.dump());
        if (chapters) files.Write("PTutoData/TUTO0001.json", Json{{"pracTutoDatas", *chapters}}.dump());
        DataContainer::GetInstance()->LoadTutoData();
        // The callback is static and captures this object, so the destructor clears it; otherwise
        // a later stage's end would write into a destroyed fixture.
        StageManager::onStageEnd = [this](const StageManager::StageResult& r) { result = r; };
        std::vector<std::string> cells;
        for (const auto& row : blocks) cells.push_back(std::string(row.size(), '.'));
        StageDrawing drawing(cells);
        drawing.Blocks(blocks).Missions(missions);
        // Runs before Build, while objects can still be added to the drawing.
        if (objects) objects(drawing);
        StageMapData d = drawing.Build();
        d.moveCount = moves;
        w.Play(d);
    }
    ~Tutored() { StageManager::onStageEnd = nullptr; }

    StageManager& stage() { return *w.scene.stage; }
    TutorialController& tutorial() { return *stage().tutorialController; }
    bool Turn() {
        return w.harness.RunUntil([this] { return w.scene.logic->GetStateName() == "WAITUSERINPUT" && w.scene.blocks->IsSwapAble; }, 300);
    }
    // What the mission guide does when it closes.
    bool OpenTurnWithTutorial() {
        // When the turn does not come, the tutorial is not started and the caller's assertion
        // fails on the real cause.
        if (!Turn()) return false;
        stage().TutorialStart();
        return true;
    }
    void Drag(Vector2Int from, Vector2Int to) {
        w.harness.PressAt(w.Tile(from)->transform()->position());
        w.harness.DragTo(w.Tile(to)->transform()->position(), 3);
        w.harness.Release();
    }
    void Tap(engine::Component* element) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the element.
        // The tap therefore follows the element wherever the layout puts it.
        const auto corners = engine::ui::RectOf(element)->GetWorldCorners();
        const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        w.harness.PressAtScreen(middle);
        w.harness.ReleaseAtScreen(middle);
    }
    void TapScreen() {
        w.harness.PressAtScreen({360, 900});
        w.harness.ReleaseAtScreen({360, 900});
    }
    // Only the block on the cell is looked at. A cell without a block counts as unlit, whatever
    // its tile shows.
    bool Lit(Vector2Int at) {
        GameBlock* b = w.Normal(at);
        return b && b->gameObject()->layer == Highlight::kHighlightLayer;
    }
};

}  // namespace

TEST(TutorialControllerTest, ASwapChapterTakesOnlyItsSwapThroughThePointerAndATapEndsTheTouchChapter) {
    Tutored t(kTwoMoves, kSwapThenTouch);
    ASSERT_TRUE(t.OpenTurnWithTutorial());
    ASSERT_TRUE(t.stage().IsTutorialActive());
    EXPECT_TRUE(t.Lit({3, 0}) && t.Lit({1, 0}));
    EXPECT_FALSE(t.Lit({2, 1}));
    EXPECT_TRUE(t.tutorial().darkBackground->activeSelf());
    EXPECT_TRUE(t.tutorial().handTransform->gameObject()->activeSelf());

    const auto before = t.w.Colours();
    // Y at (2, 1) and B at (2, 2) would change places and line up three blues, so only the
    // tutorial can be what stops this drag.
    t.Drag({2, 1}, {2, 2});  // a match, but not the one the chapter asks for
    // The chapter compares the starting cell and the direction, not just the pair of cells.
    t.Drag({2, 0}, {3, 0});  // the asked pair, dragged from the other block
    // Gives a wrongly accepted swap time to play before the colours and the moves are compared.
    t.w.Step(40);
    EXPECT_EQ(t.w.Colours(), before);
    EXPECT_EQ(t.stage().PreMoveCount, 20);

    t.Drag({3, 0}, {2, 0});
    ASSERT_TRUE(t.w.harness.RunUntil([&] { return t.tutorial().ChapterNumber() == 1; }, 400));
    EXPECT_EQ(t.stage().MovesPlayed(), 1);
    EXPECT_FALSE(t.Lit({1, 1})) << "the lit cells went with their chapter";
    EXPECT_FALSE(t.tutorial().handTransform->gameObject()->activeSelf());
    // A touch chapter takes no swap; a tap anywhere ends it, and with it the tutorial.
    EXPECT_FALSE(t.stage().IsSwapAbleInTuto({2, 1}, EDirection::DOWN));
    t.TapScreen();
    EXPECT_FALSE(t.stage().IsTutorialActive());
    EXPECT_TRUE(t.stage().IsSwapAbleInTuto({2, 1}, EDirection::DOWN));
    ASSERT_TRUE(t.Turn());
    // The first match was in the top row with nothing above it, so nothing has fallen into row 1
    // and the blue match is still there. The same drag that was refused before now counts as the
    // second move.
    t.Drag({2, 1}, {2, 2});
    EXPECT_TRUE(t.w.harness.RunUntil([&] { return t.stage().MovesPlayed() == 2; }, 200));
}

TEST(TutorialControllerTest, TheStagesFirstTurnDoesNotEndASwapChapter) {
    Tutored t(kTwoMoves, kSwapThenTouch);
    // The guide closed while the board was still settling: the tutorial runs before the first turn.
    t.stage().TutorialStart();
    ASSERT_TRUE(t.Turn());
    // Reaching the turn is also what follows a played swap, so the chapter must tell the first
    // turn from one that comes after its move.
    EXPECT_EQ(t.tutorial().ChapterNumber(), 0);
    EXPECT_TRUE(t.stage().IsTutorialActive());
    t.Drag({3, 0}, {2, 0});
    EXPECT_TRUE(t.w.harness.RunUntil([&] { return t.tutorial().ChapterNumber() == 1; }, 400));
}

TEST(TutorialControllerTest, StagesWithoutChaptersHaveNoTutorial) {
    // In the last case the index names tutorial 9 for stage 1 while the chapters are in the file
    // of tutorial 1, so they are not found for this stage.
    struct Case {
        const char* what;
        std::optional<Json> chapters;
        int listedId;
    };
    const Case cases[] = {{"listed, but its file is missing", std::nullopt, 1},
                          {"listed with an empty chapter list", Json::array(), 1},
                          {"not listed", kSwapThenTouch, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tutored t(kTwoMoves, c.chapters, 20, {Mission(50, EColor::PURPLE)}, c.listedId);
        ASSERT_TRUE(t.OpenTurnWithTutorial());
        EXPECT_FALSE(t.stage().IsTutorialActive());
        // This match is not the one kSwapThenTouch asks for; that it is played shows no chapter is
        // holding the input back.
        t.Drag({2, 1}, {2, 2});
        EXPECT_TRUE(t.w.harness.RunUntil([&] { return t.stage().MovesPlayed() == 1; }, 200));
    }
}

TEST(TutorialControllerTest, VictoryAndTheFailPathEndARunningTutorial) {
    struct Case {
        const char* what;
        int moves;
        int mission;
        bool won;
    };
    // The same swap ends the stage in both cases. Its three reds complete the first mission; in
    // the second it uses up the only move with the purples still open. Both happen while the touch
    // chapter has yet to be tapped away.
    const Case cases[] = {{"the asked swap wins the stage", 20, Mission(3, EColor::RED), true},
                          {"the asked swap is the last move", 1, Mission(50, EColor::PURPLE), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tutored t(kTwoMoves, kSwapThenTouch, c.moves, {c.mission});
        ASSERT_TRUE(t.OpenTurnWithTutorial());
        t.Drag({3, 0}, {2, 0});
        ASSERT_TRUE(t.w.harness.RunUntil([&] { return t.result.has_value(); }, 3000));
        EXPECT_EQ(t.result->won, c.won);
        EXPECT_FALSE(t.stage().IsTutorialActive());
        // The overlay has to go as well, or the result would open behind a darkened board.
        EXPECT_FALSE(t.tutorial().darkBackground->activeSelf());
    }
}

// The chapter asks for (4, 0) to the RIGHT, but column 4 is the last of the five, so there is no
// block to swap with.
TEST(TutorialControllerTest, TheSkipButtonShowsInEveryChapterAndEndsTheTutorial) {
    // One chapter that waits for a swap the board cannot make: without the button the stage would be stuck.
    Tutored t(kTwoMoves, Json::array({Chapter(ETutorialCondition::SWAP, {400}, 400, EDirection::RIGHT)}));
    ASSERT_TRUE(t.OpenTurnWithTutorial());
    ASSERT_TRUE(t.tutorial().skipButton->gameObject()->activeInHierarchy());
    t.Tap(t.tutorial().skipButton.get());
    EXPECT_FALSE(t.stage().IsTutorialActive());
    EXPECT_FALSE(t.Lit({4, 0}));
    // An ordinary match after the skip shows that the swap restriction went with the tutorial.
    t.Drag({3, 0}, {2, 0});
    EXPECT_TRUE(t.w.harness.RunUntil([&] { return t.stage().MovesPlayed() == 1; }, 200));
}

// The lit cells are (1, 0) to (3, 0), and neither the barrier nor a tunnel end is on any of them.
// The markers must be raised all the same, and put back exactly.
TEST(TutorialControllerTest, BarriersAndTunnelMarkersLightWithAChapterAndGoBackAfterIt) {
    // A barrier on the bottom-left cell's top edge and a tunnel from the bottom-right cell to the top-left.
    Tutored t(kTwoMoves, kSwapThenTouch, 20, {Mission(50, EColor::PURPLE)}, 1,
              [](StageDrawing& d) {
                  d.Object({0, 3}, EID::BARRICADE, 0);
                  d.Object({4, 3}, EID::TUNNEL_ENTRANCE, 0);
                  d.Object({0, 0}, EID::TUNNEL_EXIT, 403);
              });
    TileManager& board = *t.w.scene.board;
    std::vector<engine::GameObject*> objects{board.HorizontalBarricadeOrNull({0, 3})};
    for (const auto& tunnel : board.Tunnels()) objects.push_back(tunnel.get());
    std::vector<engine::SpriteRenderer*> markers;
    for (auto* g : objects)
        if (auto* r = g ? g->GetComponent<engine::SpriteRenderer>() : nullptr) markers.push_back(r);
    // One barrier and the two ends of the tunnel. Objects that are null or have no sprite are left
    // out above, so a marker that was not built shows up here.
    ASSERT_EQ(markers.size(), 3u);
    // Taken before the tutorial raises them, as the values to return to; the index pairs each
    // order with its marker.
    std::vector<int> orders;
    for (auto* r : markers) orders.push_back(r->sortingOrder);

    ASSERT_TRUE(t.OpenTurnWithTutorial());
    for (auto* r : markers) {
        EXPECT_GE(r->sortingOrder, kHighlightLift) << r->gameObject()->name;
        EXPECT_EQ(r->gameObject()->layer, Highlight::kHighlightLayer);
    }
    t.Tap(t.tutorial().skipButton.get());
    for (size_t i = 0; i < markers.size(); ++i) {
        EXPECT_EQ(markers[i]->sortingOrder, orders[i]) << markers[i]->gameObject()->name;
        EXPECT_EQ(markers[i]->maskInteraction, engine::SpriteMaskInteraction::None) << "markers beside the cells show everywhere";
        EXPECT_EQ(markers[i]->gameObject()->layer, 0);
    }
}

// The rocket starts at (2, 2), outside the lit cells, and its parts are created after the chapter
// has done its lighting. So they have to be lifted when they appear.
TEST(TutorialControllerTest, ARedRocketFiredDuringATutorialIsLiftedWithTheLitCells) {
    Tutored t(kTwoMoves, kSwapThenTouch);
    ASSERT_TRUE(t.OpenTurnWithTutorial());
    t.w.scene.animation->ShowBomb(EID::VERTICAL, EColor::RED, t.w.Tile({2, 2}));
    int lifted = 0;
    for (auto* lift : engine::FindObjectsOfType<Highlight>())
        for (const auto& r : lift->targetRenderers)
            if (r && r->gameObject()->name == "Ahead" && r->gameObject()->layer == Highlight::kHighlightLayer) ++lifted;
    EXPECT_GE(lifted, 1);
}

TEST(TutorialControllerTest, TheAutomaticPlaySkipsTheTutorial) {
    // The flag is static and would carry over into other tests, so the destructor resets it
    // however the test is left.
    struct AutoMode {
        AutoMode() { EditorAutoModeControll::_isAutoMode = true; }
        ~AutoMode() { EditorAutoModeControll::_isAutoMode = false; }
    };
    Tutored t(kTwoMoves, kSwapThenTouch);
    // Declared after the fixture, so the flag is off while the stage is set up and is off again
    // before the fixture is torn down.
    AutoMode automatic;
    t.stage().TutorialStart();
    EXPECT_FALSE(t.stage().IsTutorialActive());
    // Nobody drags here: a move played proves that the automatic turn runs and that no swap
    // chapter blocks it.
    EXPECT_TRUE(t.w.harness.RunUntil([&] { return t.stage().MovesPlayed() >= 1; }, 600)) << "the hint's move is played";
}
