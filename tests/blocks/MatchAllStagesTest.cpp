#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "support/BoardFixture.h"

namespace {

// The stages are swept in chunks that the test runner spreads over its jobs.
constexpr int kChunks = 12;

// Stage from, stage to (inclusive) of chunk i.
std::pair<int, int> Chunk(int i) {
    const int per = (DataContainer::kStageCount + kChunks - 1) / kChunks;
    return {1 + i * per, std::min(DataContainer::kStageCount, (i + 1) * per)};
}

class MatchAllStagesTest : public ::testing::TestWithParam<int> {};

}  // namespace

// Every authored stage, built headless as the game builds it: no ready-made match is left anywhere on
// the board, on or off the window. (Most stages need the recolouring: their fill makes ready matches.)
TEST_P(MatchAllStagesTest, NoStageStartsWithAReadyMatch) {
    const auto [from, to] = Chunk(GetParam());
    std::vector<int> matched;
    for (int stage = from; stage <= to; ++stage) {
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

INSTANTIATE_TEST_SUITE_P(Chunks, MatchAllStagesTest, ::testing::Range(0, kChunks));
