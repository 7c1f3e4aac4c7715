/*
 * Uses boosters as a player would, with a press on the booster's button and a tap on a cell, and
 * checks the stock, the cells hit and the return to the player's turn. BoosterStage opens a plain
 * nine by nine stage and waits until it accepts input. The tests then tap, read what must change
 * at once, call Settle, and look at what the blast left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "blocks/AnimationManager.h"
#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "match/StageManager.h"
#include "match/states/DropLogic.h"
#include "match/states/LogicManager.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "support/BlastFixture.h"

using namespace boardtest;
using engine::Vector2Int;

namespace {

using Drawing = std::vector<std::string>;

// In these drawings 'x' is a cell that was hit, '.' one that was not, and '@' the tapped cell.
const Drawing kCross = {"....x....", "....x....", "....x....", "....x....", "xxxx@xxxx",
                        "....x....", "....x....", "....x....", "....x...."};
const Drawing kBigCross = {"...xxx...", "...xxx...", "...xxx...", "xxxxxxxxx", "xxxx@xxxx",
                           "xxxxxxxxx", "...xxx...", "...xxx...", "...xxx..."};
const Drawing kEverything = {"xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxx@xxxx",
                             "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"};
const Drawing kUntouched = {".........", ".........", ".........", ".........", "....@....",
                            ".........", ".........", ".........", "........."};

// A stage in play with a saved stock of three of every booster, waiting for the player.
struct BoosterStage {
    BoardWorld w;
    // A borrowed pointer to the component created in the constructor; this struct never deletes
    // it.
    PlayerData* saved = nullptr;

    explicit BoosterStage(std::vector<Vector2Int> jam = {}) {
        saved = engine::GameObject::Create("Don'tDestroy")->AddComponent<PlayerData>();
        saved->SetItemHammer(3);
        saved->SetItemCross(3);
        saved->SetItemBomb(3);
        saved->SetItemColor(3);
        StageDrawing stage(Drawing(9, "........."));
        stage.Spawn(PlainSpawn({EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE}));
        for (Vector2Int at : jam) stage.Object(at, EID::JAM);
        // The stock is filled and the jam placed before play starts, so the stage begins with
        // both.
        w.Play(stage.Build());
        auto* logic = w.scene.logic.get();
        w.harness.RunUntil([logic] { return logic->GetStateName() == "WAITUSERINPUT"; }, 300);
    }
    // The player's finger: a press and a release on the screen point.
    void Touch(engine::Vector2 screen) {
        w.harness.PressAtScreen(screen);
        w.harness.ReleaseAtScreen(screen);
        // The step lets the input be handled before returning, since tests read the stock right
        // after a tap.
        w.Step();
    }
    // The booster's button on the display below the board.
    void PressButton(EUseItem item) {
        // The buttons are numbered one below the enum's value.
        const auto* button = engine::GameObject::Find("Booster" + std::to_string(ToInt(item) - 1));
        // A fatal assertion needs a function that returns void, and it leaves this function only,
        // not the test that called it.
        ASSERT_NE(button, nullptr);
        // Corners 0 and 2 are opposite each other, so their midpoint is the button's centre.
        const auto corners = engine::ui::RectOf(button->transform())->GetWorldCorners();
        Touch({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    void TapCell(Vector2Int at) {
        Touch(w.harness.ScreenOf(w.Tile(at)->transform()->position(), nullptr));
    }
    // The booster's button, then a tap on the block of that cell.
    void Tap(EUseItem item, Vector2Int at) {
        PressButton(item);
        TapCell(at);
    }
    bool Settle() {
        auto* logic = w.scene.logic.get();
        auto* board = w.scene.board.get();
        // The waits run in this order and the first one that times out ends the chain with false.
        // Taps that have no effect go through here as well and are expected to pass.
        return w.harness.RunUntil([board] { return !board->IsBoosterRunning(); }, 1200) &&
               w.harness.RunUntil([logic] { return logic->GetStateName() == "WAITUSERINPUT"; }, 1200) &&
               RunBlasts(w);
    }
    int Stock(EUseItem item) const {
        switch (item) {
            case EUseItem::HAMMER: return saved->ItemHammer();
            case EUseItem::CROSS: return saved->ItemCross();
            case EUseItem::BOMB: return saved->ItemBomb();
            default: return saved->ItemColor();
        }
    }
};

}  // namespace

TEST(BoosterTest, EachBoosterOnTheBlockItWasTappedOn) {
    struct Case {
        const char* name;
        EUseItem item;
        EID kind;   // what stands at (4, 4)
        bool counts;
        Drawing hits;
    };
    const std::vector<Case> cases = {
        {"the hammer takes the block", EUseItem::HAMMER, EID::NORMAL, true,
         {".........", ".........", ".........", ".........", "....@....", ".........", ".........", ".........",
          "........."}},
        {"the hammer costs nothing on what does not break", EUseItem::HAMMER, EID::ACTINIARIA, false, kUntouched},
        {"the cross on a plain block", EUseItem::CROSS, EID::NORMAL, true, kCross},
        {"the cross on a rhombus is a big cross", EUseItem::CROSS, EID::RHOMBUS, true, kBigCross},
        {"the colour booster on a fish does nothing", EUseItem::COLOR, EID::FISH, false, kUntouched},
        {"the colour booster on a colour bomb sets off two", EUseItem::COLOR, EID::COLOR_BOMB, true, kEverything},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoosterStage s;
        // ACTINIARIA is put in with its obstacle data, so the plain block has to leave the cell
        // first.
        if (c.kind == EID::ACTINIARIA) {
            GameTile* cell = s.w.Tile({4, 4});
            cell->RemoveBlock(cell->NormalBlock());
            s.w.Put({4, 4}, EID::ACTINIARIA,
                    *DataContainer::GetInstance()->GetObstacleDataOrNULL(ToInt(EID::ACTINIARIA)), EColor::NONE);
        } else if (c.kind != EID::NORMAL) {
            MakeSpecial(s.w, {4, 4}, c.kind);
        }
        // Cleared after the set-up, so the DROP count below covers just what the tap causes.
        s.w.states.clear();
        s.Tap(c.item, {4, 4});
        // Read before Settle: the booster is paid for at the tap, not when its blast ends.
        EXPECT_EQ(s.Stock(c.item), c.counts ? 2 : 3);
        // The last branch stands for COLOR alone, as the table has no BOMB case.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.item == EUseItem::HAMMER  ? "ItemHammer"
                                              : c.item == EUseItem::CROSS ? "ItemCross"
                                                                          : "ItemColor"),
                  c.counts ? 2 : 3);  // stored at once
        // A tap that counts clears the selection and holds every swap until the booster is over.
        EXPECT_EQ(s.w.scene.stage->SelectItem == EUseItem::NONE, c.counts);
        EXPECT_EQ(s.w.scene.board->IsSwapHeld(), c.counts);
        ASSERT_TRUE(s.Settle());
        // A booster that counts leads to exactly one drop phase; a refused one leads to none.
        EXPECT_EQ(std::count(s.w.states.begin(), s.w.states.end(), "DROP"), c.counts ? 1 : 0);
        EXPECT_FALSE(s.w.scene.board->IsSwapHeld());
        Drawing map = HitMap(s.w, {4, 4});
        // The centre is overwritten, so the comparison covers the other 80 cells. That is why the
        // hammer's drawing equals kUntouched; its effect shows in the stock and the DROP count
        // instead.
        map[4][4] = '@';
        EXPECT_EQ(map, c.hits);
    }
}

TEST(BoosterTest, ABombBoosterHitsTheTappedBlockAfterItsBlast) {
    BoosterStage s;
    s.Tap(EUseItem::BOMB, {4, 4});
    EXPECT_EQ(s.Stock(EUseItem::BOMB), 2);
    ASSERT_TRUE(s.Settle());
    const Drawing map = HitMap(s.w, {4, 4});
    // The shape is a diamond: a cell is hit when its column and row distances from (4, 4) add up
    // to at most 4. Row 1 is three rows away, which leaves one column on each side, 3 to 5.
    EXPECT_EQ(map, (Drawing{"....x....", "...xxx...", "..xxxxx..", ".xxxxxxx.", "xxxx@xxxx", ".xxxxxxx.", "..xxxxx..",
                            "...xxx...", "....x...."}));
    EXPECT_EQ(s.w.Normal({4, 4}), nullptr);
}

TEST(BoosterTest, ATapOutsideThePlayersTurnIsIgnored) {
    BoosterStage s;
    s.PressButton(EUseItem::HAMMER);
    // The state changes between the button and the cell, so the booster is chosen within the
    // player's turn but the tap falls outside it.
    s.w.scene.logic->ChangeLogicState<DropLogic>();
    s.TapCell({4, 4});
    EXPECT_EQ(s.Stock(EUseItem::HAMMER), 3);
    EXPECT_EQ(s.w.scene.stage->SelectItem, EUseItem::HAMMER);  // the choice stays for a later tap
    EXPECT_FALSE(s.w.scene.board->IsSwapHeld());
    EXPECT_NE(s.w.Normal({4, 4}), nullptr);
}

// A tap on jam spreads jam along that booster's blast only; the next booster, away from jam, spreads none.
TEST(BoosterTest, JamFromATapStaysWithThatBlast) {
    BoosterStage s({{1, 1}});
    s.Tap(EUseItem::CROSS, {1, 1});
    ASSERT_TRUE(s.Settle());
    auto jammed = [&s](Vector2Int at) { return s.w.Tile(at)->GetBlockOrNULL(EDepth::FLOOR) != nullptr; };
    // The cross at (1, 1) runs along row 1 and column 1; these are its far ends, so jam has to
    // travel the full length.
    EXPECT_TRUE(jammed({8, 1}));
    EXPECT_TRUE(jammed({1, 8}));
    s.Tap(EUseItem::CROSS, {6, 6});
    ASSERT_TRUE(s.Settle());
    // Neither cell is on the first cross, so jam here could only come from the second. That one
    // does cross row 1 and column 1, at (6, 1) and (1, 6), but both lie farther out than the two
    // cells checked.
    EXPECT_FALSE(jammed({6, 3}));
    EXPECT_FALSE(jammed({3, 6}));
}
