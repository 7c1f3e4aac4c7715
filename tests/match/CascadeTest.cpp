#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using Names = std::vector<std::string>;

TEST(CascadeTest, ASettledBoardReachesThePlayersTurnThroughTheObstacleStateWithoutTheObstaclesActing) {
    BoardWorld w;
    w.Play(StageDrawing({"SSS", "...", "EEE"}).Blocks({"RGB", "GBR", "BRG"}).Build());
    EXPECT_EQ(w.scene.logic->GetStateName(), "MAPSETTING");
    w.Step(5);
    EXPECT_EQ(w.states, (Names{"MAPSETTING", "POP", "OBSTACLE", "WAITUSERINPUT"}));
    EXPECT_TRUE(w.scene.blocks->IsSwapAble);
}
