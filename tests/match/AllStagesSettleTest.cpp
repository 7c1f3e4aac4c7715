#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/math/Random.h"
#include "support/BoardFixture.h"

namespace {

constexpr int kChunks = 12;
constexpr int kMaxFrames = 4000;

// Stage from, stage to (inclusive) of chunk i.
std::pair<int, int> Chunk(int i) {
    const int per = (DataContainer::kStageCount + kChunks - 1) / kChunks;
    return {1 + i * per, std::min(DataContainer::kStageCount, (i + 1) * per)};
}

// What keeps stage `stage` from settling, or empty when it settles: the match reaches the player's turn
// after set-up (and the opening camera run), nothing moves, and every cell of the window that a fall can
// enter holds a block.
std::string SettleFault(int stage) {
    engine::Random::InitState(uint64_t(stage));
    boardtest::BoardWorld w;
    DataContainer::GetInstance()->LoadMapData(stage);
    w.Play(*DataContainer::GetInstance()->GetMapDataOrNULL(stage));
    TileManager& board = *w.scene.board;
    BlockManager& blocks = *w.scene.blocks;
    int frame = 0;
    for (; frame < kMaxFrames; ++frame) {
        w.Step();
        if (w.scene.logic->GetStateName() == "WAITUSERINPUT" && board.isMultiCameraWorkEnd && blocks.IsMovingEnd() &&
            !blocks.IsDropMoving())
            break;
    }
    if (frame == kMaxFrames) return "still in " + std::string(w.scene.logic->GetStateName());
    for (const auto& ref : board.Tiles()) {
        GameTile* cell = ref.get();
        if (!cell || !board.IsPreViewTile(cell) || cell->TileKind() == ETileKind::VOID ||
            cell->TileKind() == ETileKind::LADDER)
            continue;
        if (!cell->NormalBlock() && cell->IsDroppedAble())
            return "empty cell " + std::to_string(cell->Matrix().x) + "," + std::to_string(cell->Matrix().y);
    }
    return {};
}

class AllStagesSettleTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(AllStagesSettleTest, EveryStageSettlesFromSetUpWithItsWindowFull) {
    const auto [from, to] = Chunk(GetParam());
    std::vector<std::string> faults;
    for (int stage = from; stage <= to; ++stage)
        if (std::string fault = SettleFault(stage); !fault.empty())
            faults.push_back("stage " + std::to_string(stage) + ": " + fault);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Chunks, AllStagesSettleTest, ::testing::Range(0, kChunks));
