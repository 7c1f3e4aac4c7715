#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "support/BoardFixture.h"

// Every authored stage, built headless as the game builds it: no ready-made match is left anywhere on
// the board, on or off the window. (Most stages need the recolouring: their fill makes ready matches.)
TEST(MatchAllStagesTest, NoStageStartsWithAReadyMatch) {
    std::vector<int> matched;
    for (int stage = 1; stage <= DataContainer::kStageCount; ++stage) {
        engine::Random::InitState(uint64_t(stage));
        boardtest::BoardWorld w;
        DataContainer::GetInstance()->LoadMapData(stage);
        StageManager::StageNumber = stage;
        scenes::OpenStage();
        ASSERT_GT(w.scene.board->TileCount(), 0u) << "stage " << stage << " built no board";
        w.scene.blocks->ClearPopCondition();
        if (w.scene.blocks->PopCheck(true)) matched.push_back(stage);
    }
    EXPECT_TRUE(matched.empty()) << "stages with a ready match: " << ::testing::PrintToString(matched);
}
