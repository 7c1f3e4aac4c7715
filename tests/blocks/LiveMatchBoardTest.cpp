// The live board's view and search against the versions they replaced, frame by frame while authored
// stages fill and cascade (blocks on their way, landing, matching), on and off the window.
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/LiveMatchBoard.h"
#include "blocks/MatchFinder.h"
#include "blocks/reference/ReferenceLiveBoard.h"
#include "blocks/reference/ReferenceMatch.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "match/states/LogicManager.h"
#include "platform/math/Random.h"
#include "support/BoardFixture.h"

namespace {

using Pos = engine::Vector2Int;

std::vector<bool> Marks(const std::vector<GameBlock*>& blocks) {
    std::vector<bool> out;
    for (GameBlock* b : blocks) out.push_back(b->IsMatchMark);
    return out;
}

void SetMarks(const std::vector<GameBlock*>& blocks, const std::vector<bool>& marks) {
    for (size_t i = 0; i < blocks.size(); ++i) blocks[i]->IsMatchMark = marks[i];
}

bool SameRecord(const MatchBoard::CellInfo& a, const MatchBoard::CellInfo& b) {
    return a.tile == b.tile && a.popAble == b.popAble && a.tileDropAble == b.tileDropAble && a.jailed == b.jailed &&
           a.block == b.block && a.dropAble == b.dropAble && a.dropAbleMaybe == b.dropAbleMaybe &&
           a.combine == b.combine && a.mark == b.mark && a.color == b.color && a.id == b.id;
}

}  // namespace

TEST(LiveMatchBoardTest, RecordsAndSearchesMatchThePreviousViewWhileStagesFill) {
    int onTheirWay = 0;
    for (int stage : {12, 131, 697}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        engine::Random::InitState(uint64_t(stage));
        boardtest::BoardWorld w;
        DataContainer::GetInstance()->LoadMapData(stage);
        w.Play(*DataContainer::GetInstance()->GetMapDataOrNULL(stage));
        TileManager& board = *w.scene.board;
        BlockManager& manager = *w.scene.blocks;
        LiveMatchBoard view;  // one view for the whole run, as the registry keeps it
        for (int frame = 0; frame < 300 && !HasFailure(); ++frame) {
            w.Step();
            // Now and then a few blocks of the window pop, so those above are on their way.
            if (frame % 60 == 59)
                for (int i = 0; i < 6; ++i)
                    if (GameBlock* b = w.Normal(board.preViewMap_leftTopTile_matrix + Pos{engine::Random::Range(0, 9), engine::Random::Range(3, 9)}))
                        b->Pop(true);
            if (frame % 8 != 0 || board.TileCount() == 0) continue;
            const std::vector<GameBlock*> blocks = manager.Blocks();
            const std::vector<bool> before = Marks(blocks);
            const LiveMatchBoard::Registry registry(blocks.begin(), blocks.end());
            for (bool isFirstSetting : {false, true}) {
                reference::LiveBoard was(&board, blocks);
                const auto expected = reference::MatchFinder(was).PopCheck(isFirstSetting);
                const std::vector<bool> marked = Marks(blocks);
                SetMarks(blocks, before);
                view.Renew(&board, &registry);
                ASSERT_EQ(MatchFinder(view).PopCheck(isFirstSetting), expected) << "frame " << frame;
                ASSERT_EQ(Marks(blocks), marked) << "frame " << frame;
                SetMarks(blocks, before);
            }
            reference::LiveBoard was(&board, blocks);
            view.Renew(&board, &registry);
            const Pos size = board.map99Matrix * 9;
            for (int y = -1; y <= size.y; ++y)
                for (int x = -1; x <= size.x; ++x) {
                    ASSERT_TRUE(SameRecord(view.Cell({x, y}), was.Cell({x, y}))) << "cell " << x << "," << y;
                    onTheirWay += was.Cell({x, y}).dropAbleMaybe;
                }
        }
    }
    EXPECT_GT(onTheirWay, 0) << "no block was ever seen on its way";
}
