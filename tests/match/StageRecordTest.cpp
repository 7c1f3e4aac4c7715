/*
 * Checks the numbers a stage keeps: what it reads from its map data, how collecting and moving
 * change them, and how the block mix is drawn. The first two tests open a drawn board and work on
 * its StageManager without playing it. The others build a StageInfo by hand or call its static
 * turn table, so they need no board.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/TileManager.h"
#include "match/StageInfo.h"
#include "match/StageManager.h"
#include "platform/math/Random.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;

// Moves set the score thresholds: 25 moves give 5000, 10000, 15000 and a maximum of 20000, or 200,
// 400, 600 and 800 points a move.
TEST(StageRecordTest, GameStartReadsMovesThresholdsWeightsAndMissionsSkippingTheEmptyOnes) {
    BoardWorld w;
    StageMapData d = StageDrawing({"S", "E"})
                         .Spawn({stagedata::PackKind(25, EID::NORMAL, EColor::RED),
                                 stagedata::PackKind(25, EID::NORMAL, EColor::RED),
                                 stagedata::PackKind(50, EID::NORMAL, EColor::GREEN)})
                         .Missions({stagedata::kNoMission, stagedata::PackKind(12, EID::NORMAL, EColor::GREEN),
                                    stagedata::PackKind(3, EID::DROP_RELIC1, EColor::NONE)})
                         .Build();
    d.moveCount = 25;
    w.Open(d);
    const StageManager& s = *w.scene.stage;
    EXPECT_EQ(s.PreMoveCount, 25);
    EXPECT_EQ(s.star1Score, 5000);
    EXPECT_EQ(s.star2Score, 10000);
    EXPECT_EQ(s.star3Score, 15000);
    EXPECT_EQ(s.maxScore, 20000);
    EXPECT_EQ(s.GetStageInfo().GetBlocks().size(), 3u) << "equal rows stay two entries";
    // Three entries but two colours: the second red row counts as an entry of its own, not as
    // another colour.
    EXPECT_EQ(s.GetBlockColorCount(), 2);
    ASSERT_EQ(s.GetMissions().size(), 2u);
    // The empty mission came first in the data. Skipping it moves the others up, so the relic is
    // at index 1 and the shown counts start with 12.
    EXPECT_EQ(s.GetMissions()[1].ID, EID::DROP_RELIC1);
    EXPECT_EQ(s.uiMissionCounts, (std::vector<int>{12, 3}));
    EXPECT_TRUE(s.IsMissionBeing(EID::DROP_RELIC1));
    EXPECT_FALSE(s.IsStageClear());
}

TEST(StageRecordTest, CollectingCountsTheFirstMatchingMissionDownToZeroAndAMoveCountsTowardsTheNextRelic) {
    BoardWorld w;
    w.Open(StageDrawing({"S", "E"})
               .Missions({stagedata::PackKind(1, EID::NORMAL, EColor::BLUE), stagedata::PackKind(2, EID::JAM, EColor::NONE)})
               .Build());
    StageManager& s = *w.scene.stage;
    s.CollectMission(EID::NORMAL, EColor::RED, nullptr, 0);
    EXPECT_EQ(s.GetMissions()[0].count, 1) << "a plain block counts only for its colour";
    s.CollectMission(EID::NORMAL, EColor::BLUE, nullptr, 0);
    // One blue was asked for and this is the second, so the count must stop at 0 and not go to -1.
    s.CollectMission(EID::NORMAL, EColor::BLUE, nullptr, 0);
    EXPECT_EQ(s.GetMissions()[0].count, 0);
    EXPECT_TRUE(s.IsMissionClear(EID::NORMAL));
    EXPECT_FALSE(s.IsMissionClear(EID::JAM));
    s.CollectMission(EID::JAM, EColor::NONE, nullptr, 0);
    s.CollectMission(EID::JAM, EColor::NONE, nullptr, 0);
    EXPECT_TRUE(s.IsStageClear());

    const int moves = s.PreMoveCount;
    s.Move();
    s.Move();
    // Each move costs one from the moves left and adds one to the board's relic count, so the two
    // figures run in opposite directions.
    EXPECT_EQ(s.PreMoveCount, moves - 2);
    EXPECT_EQ(w.scene.board->GetDropRelicCount(), 2);
}

// The weights add up to 100, so 1000 draws should give about 500 ice bombs. The tolerance of 60 is
// nearly four standard deviations, and the fixed seed makes the result repeatable.
TEST(StageRecordTest, RandomBlocksFollowTheWeightsAndTakeTheMixsPlainColours) {
    engine::Random::InitState(21);
    StageInfo info;
    info.moveCount = 30;
    info.AddBasicBlock(BlockInfo(EID::NORMAL, EColor::RED, 1, 0), 25);
    info.AddBasicBlock(BlockInfo(EID::NORMAL, EColor::BLUE, 1, 0), 25);
    info.AddBasicBlock(BlockInfo(EID::TIMEBOMB_ICE, EColor::NONE, 1, 0), 50);
    std::map<EID, int> kinds;
    std::map<EColor, int> colours;
    for (int i = 0; i < 1000; ++i) {
        const BlockInfo b = info.GetRandomBlock();
        ++kinds[b.ID];
        ++colours[b.color];
        if (b.ID == EID::TIMEBOMB_ICE) {
            // The bomb's turns come from the stage's 30 moves and not from the 0 in its entry.
            EXPECT_EQ(b.ETC, 14);
        }
    }
    EXPECT_NEAR(kinds[EID::TIMEBOMB_ICE], 500, 60);
    EXPECT_EQ(colours.size(), 2u) << "a colourable kind takes one of the plain colours";
    // About 250 reds come from the plain entry and half of the 500 bombs add another 250. A bomb
    // that kept NONE would show up as a third colour.
    EXPECT_NEAR(colours[EColor::RED], 500, 60);
}

TEST(StageRecordTest, TimeBombTurnsByTheStagesMoves) {
    // The pairs stand on both sides of the jumps. The turns do not simply grow with the moves: 4
    // moves give 12, 5 moves only 7, and 10 moves 12 again.
    const std::pair<int, int> table[] = {{0, 11}, {4, 12}, {5, 7}, {9, 11}, {10, 12}, {20, 13},
                                         {21, 14}, {40, 15}, {41, 16}, {59, 16}, {60, 17}, {69, 17}};
    for (auto [moves, turns] : table) EXPECT_EQ(StageInfo::TimeBombTurns(moves), turns) << moves;
}

// The stage reader refuses mixes without a plain colour; a record that reaches the draw anyway must not
// index an empty colour list.
TEST(StageRecordTest, AMixWithoutPlainColoursOrWithoutEntriesStillDrawsABlock) {
    StageInfo none;
    EXPECT_EQ(none.GetRandomBlock().ID, EID::NORMAL);
    StageInfo rockets;
    // The only entry has weight 0 and is not a plain block. It must still be drawn, and it keeps
    // its own yellow because there is no plain colour to take.
    rockets.AddBasicBlock(BlockInfo(EID::HORIZONTAL, EColor::YELLOW, 1, 0), 0);
    const BlockInfo b = rockets.GetRandomBlock();
    EXPECT_EQ(b.ID, EID::HORIZONTAL);
    EXPECT_EQ(b.color, EColor::YELLOW);
    EXPECT_EQ(rockets.GetColorCount(), 0);
}
