#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/math/Random.h"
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

TEST(CascadeTest, Probe) {
    engine::Random::InitState(7);
    BoardWorld w;
    w.Play(StageDrawing({"SSS", "...", "...", "EEE"}).Blocks({"GBY", "BYG", "YGB", "RRR"}).Build());
    for (int i = 0; i < 200; ++i) {
        w.Step();
    }
    for (auto& s : w.states) printf("%s ", s.c_str());
    printf("\n");
    for (auto& r : w.Colours()) printf("%s\n", r.substr(0, 3).c_str());
}
