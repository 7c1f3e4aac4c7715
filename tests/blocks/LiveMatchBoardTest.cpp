// The live board's view and search against the versions they replaced, frame by frame while authored
// stages fill and cascade (blocks on their way, landing, matching), on and off the window, and the
// one-pass look at a cell against the separate questions it answers.
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/LiveMatchBoard.h"
#include "blocks/MatchFinder.h"
#include "blocks/reference/ReferenceLiveBoard.h"
#include "blocks/reference/ReferenceMatch.h"
#include "board/GameTile.h"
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

// The one-pass look at a cell against the separate questions it stands for.
void ExpectSameMatchState(const TileManager& board, int frame) {
    const Pos size = board.map99Matrix * 9;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const GameTile* t = board.GetTileOrNull({x, y});
            if (!t) continue;
            const GameTile::MatchState s = t->GetMatchState();
            EXPECT_EQ(s.normal, t->NormalBlock()) << "frame " << frame << " cell " << x << "," << y;
            EXPECT_EQ(s.popAble, t->IsPopAble()) << "frame " << frame << " cell " << x << "," << y;
            EXPECT_EQ(s.dropAble, t->IsDropAble(t->DropDirection())) << "frame " << frame << " cell " << x << "," << y;
            EXPECT_EQ(s.jailed, LiveMatchBoard::IsJailedTile(t)) << "frame " << frame << " cell " << x << "," << y;
        }
}

using Groups = std::vector<std::vector<GameBlock*>>;

Groups Raw(const std::vector<std::vector<engine::Ptr<GameBlock>>>& groups) {
    Groups out;
    for (const auto& g : groups) {
        out.emplace_back();
        for (const auto& b : g) out.back().push_back(b.get());
    }
    return out;
}

// Stages 12, 131 and 697 as they fill, then one stage for each kind of layer and cell the authored stages
// hold between them: obstacles of every kind, glass, cages, big objects, rails, tunnels, ladders, void
// cells, special cells, barricades and falls in every direction.
class LiveMatchBoardTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(LiveMatchBoardTest, RecordsAndSearchesMatchThePreviousViewWhileTheStageFills) {
    const int stage = GetParam();
    int onTheirWay = 0;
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
        ExpectSameMatchState(board, frame);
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
            // The registry's own search, over its own list of handles (dead ones among them).
            if (manager.PopList().empty()) {
                Groups expectedBlocks;
                for (const auto& g : expected) expectedBlocks.push_back(Raw({view.BlocksAt(g)}).front());
                manager.PopCheck(isFirstSetting);
                ASSERT_EQ(Raw(manager.PopList()), expectedBlocks) << "frame " << frame;
                ASSERT_EQ(Marks(blocks), marked) << "frame " << frame;
                manager.ClearPopCondition();
                SetMarks(blocks, before);
            }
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
    EXPECT_GT(onTheirWay, 0) << "no block was ever seen on its way";
}

INSTANTIATE_TEST_SUITE_P(Stages, LiveMatchBoardTest,
                         ::testing::Values(12, 131, 697, 86, 101, 161, 162, 261, 281, 311, 334, 352, 448, 692));

// A block the pool took back and handed out again leaves a dead handle in a registry beside its live
// one. Only a live handle seeds, from its own place in the registry.
TEST(LiveMatchBoardSeedTest, OnlyALiveHandleSeedsABlockThatCameBackFromThePool) {
    boardtest::BoardWorld w;
    w.Open(boardtest::StageDrawing(std::vector<std::string>(9, ".........")).Build());
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (GameBlock* b = w.Normal({x, y}))
                b->Setting(y == 4 && x >= 3 && x <= 5 ? EColor::RED : (x + y) % 2 ? EColor::YELLOW : EColor::GREEN, EID::NORMAL, 1, 0);
    GameBlock* middle = w.Normal({4, 4});
    ASSERT_NE(middle, nullptr);
    const engine::Ptr<GameBlock> dead(middle);
    engine::RenewLife(middle);          // as the pool does when it takes the block back
    w.Tile({4, 4})->AddBlock(middle);  // and the block comes back onto the same cell
    ASSERT_FALSE(dead);
    LiveMatchBoard view;
    auto search = [&](LiveMatchBoard::Registry registry) {
        w.scene.blocks->ClearPopCondition();
        view.Renew(w.scene.board.get(), &registry);
        return MatchFinder(view).PopCheck(false);
    };
    EXPECT_TRUE(search({dead}).empty()) << "a dead handle seeded";
    const auto found = search({dead, engine::Ptr<GameBlock>(w.Normal({3, 4})), engine::Ptr<GameBlock>(middle)});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().front(), (Pos{3, 4})) << "the group is seeded from the first live handle";
}
