/*
 * Plays the end-of-turn pass over small drawn boards and checks what lava, bandages, time bombs,
 * chameleons, turn boxes, rails and gears did to it. Each test opens a BoardWorld from a drawn
 * stage, runs ObstacleTurn one or more times and reads back cells, block lists or the shared
 * ObstacleCounters. LavaCount follows hit points and not blocks, so one lava at 2 hit points adds
 * 2. Logical results are there as soon as ObstacleTurn returns; only positions and animator flags
 * need extra frames from Step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/AnimationManager.h"
#include "blocks/BombTimer.h"
#include "blocks/ObstacleDrive.h"
#include "blocks/obstacles/TurnBox.h"
#include "core/DynamicObjectPool.h"
#include "core/ObstacleCounters.h"
#include "platform/anim/Animator.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;
using namespace obstacletest;

namespace {

// The cast to int lets EXPECT_EQ compare the count with plain literals without mixing signed and
// unsigned.
int CountOf(BoardWorld& w, EID id) { return int(w.scene.blocks->GetBlocksToUseID(id).size()); }

// Searches the whole stack of the cell, because ice, bandages and jails share it with the normal
// block and Normal() would not show them.
bool Holds(BoardWorld& w, Vector2Int at, EID id) {
    for (GameBlock* b : w.Tile(at)->Blocks())
        if (b->ID() == id) return true;
    return false;
}

// The board read back: 'L' lava (lower case at 2 hit points), 'I' ice over a block, 'N' a plain
// block, 'X' any other block, '.' nothing.
std::vector<std::string> Picture(BoardWorld& w, int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            GameBlock* n = w.Normal({x, y});
            // The null test has to come first, since an empty cell has no block to ask for its ID.
            char c = !n ? '.' : n->ID() == EID::LAVA ? (n->HP() == 2 ? 'l' : 'L') : n->ID() == EID::NORMAL ? 'N' : 'X';
            // Ice is tested last and replaces the letter already chosen, so an 'I' says nothing
            // about the block below. A test that cares about that block has to ask Normal() for
            // it.
            if (Holds(w, {x, y}, EID::ICE)) c = 'I';
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// Either mission colour may be the one swallowed: the neighbours of the lava are blue at (1, 0),
// red at (0, 1), purple at (2, 1) and green at (1, 2). A swallowed blue or green that counted as
// collected would bring the remaining 9 down.
TEST(EndOfTurnTest, LavaSpreadsOntoOneNeighbourAndTheBlockThereLeavesUncounted) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."})
               .Blocks({"GBY", "RxP", "BGY"})
               .Object({1, 1}, EID::LAVA, 0, 6, 1)
               .Missions({stagedata::PackKind(9, EID::NORMAL, EColor::GREEN), stagedata::PackKind(9, EID::NORMAL, EColor::BLUE)})
               .Build());
    ASSERT_EQ(ObstacleCounters::LavaCount, 1);
    ObstacleTurn(w);
    EXPECT_EQ(CountOf(w, EID::LAVA), 2);
    EXPECT_EQ(ObstacleCounters::LavaCount, 2);
    // The counts above hold before any frame has run. These frames let the slide finish, so that
    // position and direction flags can be checked at rest.
    w.Step(30);
    int grown = 0;
    // The test does not depend on which side the lava picks: it looks at all four and requires
    // exactly one to have changed.
    for (Vector2Int at : {Vector2Int{1, 0}, Vector2Int{0, 1}, Vector2Int{2, 1}, Vector2Int{1, 2}}) {
        GameBlock* b = w.Normal(at);
        if (b->ID() != EID::LAVA) continue;
        ++grown;
        // It slid in from the lava it grew from and rests on its cell, its direction cleared.
        EXPECT_LT((engine::Vector2(b->transform()->localPosition()) - engine::Vector2(w.Tile(at)->GetPosition())).magnitude(),
                  0.01f);
        for (const char* side : {"UP", "DOWN", "LEFT", "RIGHT"}) EXPECT_FALSE(b->animator->GetBool(side)) << side;
    }
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(Remaining(EID::NORMAL), 9) << "the swallowed block is no mission's";
    // Still one block for each of the nine cells: the new lava replaces the old block and is not
    // stacked on it.
    EXPECT_EQ(w.scene.blocks->BlockCount(), 9u);
}

TEST(EndOfTurnTest, LavaDamagedThisTurnRestsAndTheCounterFollows) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."})
               .Blocks({"GBY", "RxP", "BGY"})
               .Object({1, 1}, EID::LAVA, 0, 6, 2)
               .Build());
    // Popping the red block at (0, 1), beside the lava, takes it from 2 hit points to 1. That
    // damage is what keeps it from spreading in the coming turn.
    MatchPop(w, {0, 1});
    EndPhase(w);
    ObstacleTurn(w);
    EXPECT_EQ(CountOf(w, EID::LAVA), 1);
    EXPECT_EQ(w.Normal({1, 1})->HP(), 1);
    EXPECT_EQ(ObstacleCounters::LavaCount, 1);
    // No match comes before this second turn, so nothing holds the lava back and it goes from one
    // block to two.
    ObstacleTurn(w);
    EXPECT_EQ(CountOf(w, EID::LAVA), 2) << "left alone for a turn, it spreads again";
}

// With 21 thin lava one block thickens and none is added. With 11 thick lava (22 hit points) there
// is no thin one left to thicken, so a twelfth block appears. With exactly 20 thin lava the limit
// is not yet passed, so it spreads to 21.
TEST(EndOfTurnTest, AboveTwentyLavaThickensWhileThinLavaIsLeftThenSpreads) {
    struct Case {
        int thinLava, thickLava;
        int lavaBlocksAfter, thickAfter;
    };
    // 5 by 5: lava fills the first cells in board order, plain blocks the rest.
    for (const Case& c : {Case{21, 0, 21, 1}, Case{0, 11, 12, 11}, Case{20, 0, 21, 0}}) {
        SCOPED_TRACE(std::to_string(c.thinLava) + " thin and " + std::to_string(c.thickLava) + " thick");
        BoardWorld w;
        StageDrawing stage({".....", ".....", ".....", ".....", "....."});
        stage.Blocks({"xxxxx", "xxxxx", "xxxxx", "xxxxx", "xxxxx"});
        int placed = 0;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x, ++placed) {
                // Thin lava comes first and thick after it. In the first case the 21 lava blocks
                // fill four rows and (0, 4), leaving four plain cells to spread onto.
                if (placed < c.thinLava + c.thickLava)
                    stage.Object({x, y}, EID::LAVA, 0, 6, placed < c.thinLava ? 1 : 2);
                else
                    stage.Object({x, y}, EID::NORMAL, 0, ToInt((x + 2 * y) % 2 ? EColor::RED : EColor::BLUE), 1);
            }
        w.Open(stage.Build());
        // Read after the board is open because the start differs by case: 21, 22 and 20. Spreading
        // adds a block of 1 hit point and thickening adds 1 hit point to a block, so both must
        // raise it by exactly 1.
        const int before = ObstacleCounters::LavaCount;
        ObstacleTurn(w);
        const auto lava = w.scene.blocks->GetBlocksToUseID(EID::LAVA);
        EXPECT_EQ(int(lava.size()), c.lavaBlocksAfter);
        EXPECT_EQ(std::count_if(lava.begin(), lava.end(), [](GameBlock* b) { return b->HP() == 2; }), c.thickAfter);
        EXPECT_EQ(ObstacleCounters::LavaCount, before + 1);
    }
}

TEST(EndOfTurnTest, LavaStopsAtABarrierWhereBandagesCrossIt) {
    BoardWorld w;
    // A barrier on the left edge of (1, 0) and of (1, 1): lava at (0, 0), a bandage over the block at (0, 1).
    w.Open(StageDrawing({"..", ".."})
               .Blocks({"xR", "GB"})
               .Object({0, 0}, EID::LAVA, 0, 6, 1)
               .Object({0, 1}, EID::BANDAGE, 0, 6, 1)
               .Object({1, 0}, EID::BARRICADE, 1)
               .Object({1, 1}, EID::BARRICADE, 1)
               .Build());
    // The lava has two neighbours: (1, 0) lies behind the barrier and (0, 1) is under the bandage.
    // With both closed to it, its own hit points go from 1 to 2.
    ObstacleTurn(w);
    EXPECT_EQ(w.Normal({1, 0})->ID(), EID::NORMAL) << "no lava across the barrier";
    EXPECT_EQ(w.Normal({0, 0})->HP(), 2) << "with nowhere to go it thickens";
    EXPECT_TRUE(Holds(w, {1, 1}, EID::BANDAGE)) << "the bandage crossed the barrier";
    EXPECT_EQ(w.Normal({1, 1})->ID(), EID::NORMAL) << "the covered block stays";
    EXPECT_EQ(ObstacleCounters::BandageCount, 2);
}

TEST(EndOfTurnTest, LavaSwallowsASpecialWithoutSettingItOff) {
    BoardWorld w;
    // The special is the only neighbour, so the lava has no other cell to choose and the outcome
    // is certain.
    w.Open(StageDrawing({".."}).Blocks({"xx"}).Object({0, 0}, EID::LAVA, 0, 6, 1).Object({1, 0}, EID::HORIZONTAL, 0, 0, 1).Build());
    ObstacleTurn(w);
    EXPECT_EQ(w.Normal({1, 0})->ID(), EID::LAVA);
    EXPECT_EQ(CountOf(w, EID::HORIZONTAL), 0);
    // A special that had gone off would have marked its cell as bombing; being swallowed must not
    // start that.
    EXPECT_FALSE(w.Tile({1, 0})->IsBombing);
}

TEST(EndOfTurnTest, TimeBombsCountDownExceptInAJail) {
    BoardWorld w;
    w.Open(StageDrawing({"....."})
               .Blocks({"xxRxG"})
               .Object({0, 0}, EID::TIMEBOMB_ICE, 6, ToInt(EColor::BLUE), 1)
               .Object({1, 0}, EID::TIMEBOMB_LAVA, 6, ToInt(EColor::GREEN), 1)
               .Object({1, 0}, EID::JAIL, 0, 6, 1)
               .Object({3, 0}, EID::TIMEBOMB_ICE, 1, ToInt(EColor::RED), 1)
               .Object({3, 0}, EID::JAIL, 0, 6, 1)
               .Build());
    // Two turns take the free bomb from 6 to 4. The jailed bomb at (3, 0) starts at 1, so it would
    // already have gone off in the first turn if the jail did not hold it.
    ObstacleTurn(w);
    ObstacleTurn(w);
    GameBlock* free = w.Normal({0, 0});
    EXPECT_EQ(free->ETC(), 4);
    ASSERT_NE(free->gameObject()->GetComponentInChildren<BombTimer>(), nullptr);
    EXPECT_EQ(free->gameObject()->GetComponentInChildren<BombTimer>()->Text(), "4");
    EXPECT_EQ(w.Normal({1, 0})->ETC(), 6) << "the jailed bomb waits";
    // Due to go off, a jailed bomb waits too: its ice would push the jail off the cell and leave it behind.
    EXPECT_EQ(w.Normal({3, 0})->ID(), EID::TIMEBOMB_ICE);
    ASSERT_NE(w.Tile({3, 0})->GetTopBlockOrNull(), nullptr);
    EXPECT_EQ(w.Tile({3, 0})->GetTopBlockOrNull()->ID(), EID::JAIL);
    EXPECT_EQ(CountOf(w, EID::ICE), 0);
}

TEST(EndOfTurnTest, AnIceTimeBombFreezesItsNeighboursAndLeavesIceOverAPlainBlock) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."})
               .Blocks({"GBY", "RxP", "YxG"})
               .Object({1, 1}, EID::TIMEBOMB_ICE, 1, ToInt(EColor::PURPLE), 1)
               .Object({1, 2}, EID::BOX, 0, 6, 1)
               .Object({0, 0}, EID::JAIL, 0, 6, 1)
               .Build());
    ObstacleTurn(w);
    // All eight neighbours are in reach, corners included. The jailed (0, 0) and the box at (1, 2)
    // are left out, which makes six iced neighbours plus the bomb's own cell.
    EXPECT_EQ(Picture(w, 3, 3), (std::vector<std::string>{"NII", "III", "IXI"}))
        << "no ice over the box, nor under the jail";
    // The picture shows only ice at the centre, so the block beneath is checked here: a plain one
    // that keeps the bomb's purple.
    EXPECT_EQ(w.Normal({1, 1})->ID(), EID::NORMAL);
    EXPECT_EQ(w.Normal({1, 1})->Color(), EColor::PURPLE);
    EXPECT_EQ(CountOf(w, EID::TIMEBOMB_ICE), 0);
}

TEST(EndOfTurnTest, ALavaTimeBombTurnsItsCellAndFourNeighboursToLava) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."})
               .Blocks({"GBY", "RxP", "YxG"})
               .Object({1, 1}, EID::TIMEBOMB_LAVA, 1, ToInt(EColor::PURPLE), 1)
               .Object({1, 2}, EID::BOX, 0, 6, 1)
               .Build());
    ObstacleTurn(w);
    // Corners stay plain, unlike with the ice bomb. The centre comes out thick and three
    // neighbours thin, so the counter below is 2 + 3 = 5.
    EXPECT_EQ(Picture(w, 3, 3), (std::vector<std::string>{"NLN", "LlL", "NXN"})) << "the box stays";
    EXPECT_EQ(ObstacleCounters::LavaCount, 5);
}

TEST(EndOfTurnTest, AMissingTemplateLeavesTheCellAsItWas) {
    BoardWorld w;
    w.Open(StageDrawing({"..."})
               .Blocks({"xRG"})
               .Object({0, 0}, EID::TIMEBOMB_LAVA, 1, ToInt(EColor::PURPLE), 1)
               .Build());
    // The scene lost the template lava is made from.
    auto& names = w.scene.pool->_objectPrefabs;
    std::replace(names.begin(), names.end(), std::string("ObstacleBlock"), std::string("Lost"));
    ObstacleTurn(w);
    EXPECT_EQ(w.Normal({1, 0})->ID(), EID::NORMAL) << "the neighbour keeps its block";
    ASSERT_NE(w.Normal({0, 0}), nullptr);
    EXPECT_EQ(w.Normal({0, 0})->ID(), EID::TIMEBOMB_LAVA) << "the bomb stays rather than leave a hole";
    // Lava that could not be made must not be counted either.
    EXPECT_EQ(ObstacleCounters::LavaCount, 0);
}

TEST(EndOfTurnTest, ChameleonsChangeColourEveryTurnAndTurnBoxesAlternate) {
    BoardWorld w;
    w.Open(StageDrawing({"..."})
               .Blocks({"xxR"})
               .Object({0, 0}, EID::CHAMELEON, 0, ToInt(EColor::BLUE), 1)
               .Object({1, 0}, EID::TURN_BOX, 0, ToInt(EColor::NONE), 1)
               .Build());
    GameBlock* chameleon = w.Normal({0, 0});
    auto* box = dynamic_cast<TurnBox*>(w.Normal({1, 0}));
    ASSERT_NE(box, nullptr);
    // Each turn is compared with the state just before it, so a colour that repeats or a box that
    // fails to flip shows up in the turn where it happens.
    for (int turn = 0; turn < 12; ++turn) {
        const EColor before = chameleon->Color();
        const bool wasOpen = box->IsOpen();
        ObstacleTurn(w);
        EXPECT_NE(chameleon->Color(), before);
        // Colours from ORANGE upwards are out of bounds for a chameleon.
        EXPECT_LT(ToInt(chameleon->Color()), ToInt(EColor::ORANGE));
        EXPECT_EQ(box->IsOpen(), !wasOpen);
        // Whether an explosion can break the box has to change together with its open state; the
        // blast at the end relies on it.
        EXPECT_EQ(box->Property().popProperty.BombPop, box->IsOpen());
        EXPECT_EQ(AnimationManager::AnimCount, 0);
    }
    // Open now (an even number of turns from closed): an explosion breaks it.
    ObstacleTurn(w);
    ASSERT_TRUE(box->IsOpen());
    Blast(w, {1, 0});
    EXPECT_EQ(w.Normal({1, 0}), nullptr);
}

TEST(EndOfTurnTest, AStageWithoutLivingObstaclesStillTurnsItsRailsAndGears) {
    BoardWorld w;
    StageMapData d = StageDrawing({"......", "......", "......"}).Blocks({"RGBYPR", "YxBGRY", "BPRBPG"}).Build();
    stagedata::AddObject(d, {3, 0}, EID::RAIL, stagedata::PackRailEtc(1, false), 1, 2);
    stagedata::AddObject(d, {4, 0}, EID::RAIL, stagedata::PackRailEtc(1, false), 1, 2);
    stagedata::AddObject(d, {0, 0}, EID::GEAR, 0, 6, 1);
    w.Open(d);
    // The row starts as RGBYPR. The two rail cells hold Y and P and must read PY afterwards, the
    // last block wrapping round to the first cell, while the gear carries the R from (0, 0) to (1,
    // 0).
    const auto before = w.Colours();
    ObstacleTurn(w);
    const auto after = w.Colours();
    EXPECT_EQ(after[0].substr(3, 2), (std::string{before[0][4], before[0][3]})) << "the rail line shifted";
    EXPECT_EQ(after[0][1], before[0][0]) << "the gear turned";
}
