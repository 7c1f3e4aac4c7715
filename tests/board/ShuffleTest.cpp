#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "match/StageManager.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;

namespace {

// A built board whose shuffle in play is run to its end; game overs are counted where the stage takes its
// result without a popup.
struct ShuffleBoard {
    BoardWorld w;
    int gameOvers = 0;

    explicit ShuffleBoard(const StageMapData& stage) {
        w.Open(stage);
        StageManager::onStageEnd = [this](const StageManager::StageResult& r) {
            if (!r.won) ++gameOvers;
        };
    }
    ~ShuffleBoard() { StageManager::onStageEnd = nullptr; }

    // The routine's waits and the slide, with room to spare.
    void Shuffle() {
        w.scene.board->SetShuffleTile();
        EXPECT_TRUE(w.scene.board->ShuffleOn);
        ASSERT_TRUE(w.harness.RunUntil([this] { return !w.scene.board->ShuffleOn; }, 600));
    }
    GameBlock* At(Vector2Int p) { return w.Normal(p); }
};

}  // namespace

TEST(ShuffleTest, ABoardNoArrangementFixesEndsInOneGameOverAndStillSlides) {
    // Two reds and a yellow in a row can never line up three of a kind.
    ShuffleBoard board(StageDrawing({"..."}).Blocks({"RRY"}).Build());
    board.Shuffle();
    EXPECT_EQ(board.gameOvers, 1);
    EXPECT_FALSE(board.w.scene.board->ShuffleOn);
    EXPECT_TRUE(board.w.scene.blocks->IsMovingEnd());
}

TEST(ShuffleTest, AnArrangementThatWorksEndsWithAMoveAndNoReadyMatch) {
    // No swap matches on the drawn board, but arrangements of its blocks that offer one abound.
    ShuffleBoard board(StageDrawing({".....", ".....", ".....", ".....", "....."})
                           .Blocks({"RYGBP", "GBPRY", "PRYGB", "YGBPR", "BPRYG"})
                           .Build());
    board.Shuffle();
    EXPECT_EQ(board.gameOvers, 0);
    EXPECT_TRUE(board.w.scene.blocks->HintCheck());
    board.w.scene.blocks->ClearPopCondition();
    EXPECT_FALSE(board.w.scene.blocks->PopCheck(false));
    // Every block was set on the cell it slid to.
    for (GameBlock* b : board.w.scene.blocks->Blocks())
        if (GameTile* t = b->Tile()) {
            EXPECT_EQ(t->NormalBlock(), b);
        }
}

TEST(ShuffleTest, BlocksThatMayNotSwapAndBlocksOffScreenKeepTheirCells) {
    // Two screens across; an ice sheet pins the block at (2,2).
    std::vector<std::string> cells(9, std::string(18, '.'));
    ShuffleBoard board(StageDrawing(cells).Object({2, 2}, EID::ICE).Build());
    GameBlock* pinned = board.At({2, 2});
    std::vector<GameBlock*> offScreen;
    for (int y = 0; y < 9; ++y)
        for (int x = 9; x < 18; ++x) offScreen.push_back(board.At({x, y}));
    std::vector<GameBlock*> before;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) before.push_back(board.At({x, y}));
    board.Shuffle();
    EXPECT_EQ(board.At({2, 2}), pinned);
    int i = 0, moved = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 9; x < 18; ++x) EXPECT_EQ(board.At({x, y}), offScreen[size_t(i++)]) << x << "," << y;
    i = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) moved += board.At({x, y}) != before[size_t(i++)];
    EXPECT_GT(moved, 40);
}
