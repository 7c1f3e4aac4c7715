#include <gtest/gtest.h>

#include <set>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "blocks/AnimationManager.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "match/StageManager.h"
#include "support/BlastFixture.h"

using namespace boardtest;
using engine::Vector2Int;

namespace {

using Drawing = std::vector<std::string>;

// A window of colours with a second screen to its right (green there too, out of reach).
const Drawing kColours = {
    "RYBGRYBPR" "GRGRGRGRG",
    "YBGRYBPRY" "RGRGRGRGR",
    "BPRYBPRYB" "GRGRGRGRG",
    "RYBPRYGPR" "RGRGRGRGR",
    "YBPRYBGRY" "GRGRGRGRG",
    "BGRYBPRYB" "RGRGRGRGR",
    "RYBPRGBPR" "GRGRGRGRG",
    "YBPRYBPRY" "RGRGRGRGR",
    "BPRYGPRYG" "GRGRGRGRG",
};

void OpenColours(BoardWorld& w) {
    w.Open(StageDrawing(Drawing(9, std::string(18, '.'))).Blocks(kColours).Build());
    auto* board = w.scene.board.get();
    w.harness.RunUntil([board] { return board->IsMultiCameraWorkEnd(); }, 2000);
}

std::set<GameBlock*> GreensInWindow(BoardWorld& w) {
    std::set<GameBlock*> out;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (GameBlock* b = w.Normal({x, y}); b && b->Color() == EColor::GREEN) out.insert(b);
    return out;
}

int Count(const Drawing& board, char c, int fromColumn, int toColumn) {
    int n = 0;
    for (const std::string& row : board)
        for (int x = fromColumn; x < toColumn; ++x) n += row[size_t(x)] == c;
    return n;
}

}  // namespace

TEST(CombineTest, TheSixteenCombinationsInBothOrdersAndThePairsThatDoNotCombine) {
    struct Case {
        EID a, b;
        ECombine made;
    };
    const std::vector<Case> cases = {
        {EID::HORIZONTAL, EID::HORIZONTAL, ECombine::CROSS},
        {EID::VERTICAL, EID::VERTICAL, ECombine::CROSS},
        {EID::HORIZONTAL, EID::VERTICAL, ECombine::CROSS},
        {EID::HORIZONTAL, EID::X, ECombine::ASTERISK},
        {EID::VERTICAL, EID::X, ECombine::ASTERISK},
        {EID::X, EID::X, ECombine::X_X},
        {EID::HORIZONTAL, EID::RHOMBUS, ECombine::BIG_CROSS},
        {EID::VERTICAL, EID::RHOMBUS, ECombine::BIG_CROSS},
        {EID::RHOMBUS, EID::X, ECombine::BIG_X},
        {EID::RHOMBUS, EID::RHOMBUS, ECombine::BIG_RHOMBUS},
        {EID::NORMAL, EID::COLOR_BOMB, ECombine::RAINBOW_NORMAL},
        {EID::VERTICAL, EID::COLOR_BOMB, ECombine::RAINBOW_DIRECTION},
        {EID::HORIZONTAL, EID::COLOR_BOMB, ECombine::RAINBOW_DIRECTION},
        {EID::X, EID::COLOR_BOMB, ECombine::RAINBOW_X},
        {EID::RHOMBUS, EID::COLOR_BOMB, ECombine::RAINBOW_RHOMBUS},
        {EID::COLOR_BOMB, EID::COLOR_BOMB, ECombine::RAINBOW_RAINBOW},
        // No combination: two plain blocks, a plain block and a line or area bomb, anything with a fish.
        {EID::NORMAL, EID::NORMAL, ECombine::NONE},
        {EID::NORMAL, EID::HORIZONTAL, ECombine::NONE},
        {EID::NORMAL, EID::RHOMBUS, ECombine::NONE},
        {EID::NORMAL, EID::X, ECombine::NONE},
        {EID::FISH, EID::NORMAL, ECombine::NONE},
        {EID::FISH, EID::VERTICAL, ECombine::NONE},
        {EID::FISH, EID::COLOR_BOMB, ECombine::NONE},
        {EID::FISH, EID::FISH, ECombine::NONE},
    };
    BoardWorld w;
    OpenPlainBoard(w);
    auto* manager = w.scene.blocks.get();
    for (const Case& c : cases)
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(EnumName(c.a)) + " with " + std::string(EnumName(c.b)) + (swapped ? ", swapped" : ""));
            GameBlock* a = MakeSpecial(w, {2, 2}, c.a);
            GameBlock* b = MakeSpecial(w, {3, 2}, c.b);
            if (swapped) std::swap(a, b);
            manager->InputSwapBlock(a, b);
            EXPECT_EQ(manager->IsCombineBlocks(), c.made != ECombine::NONE);
            if (c.made != ECombine::NONE) {
                EXPECT_EQ(manager->Combine(), c.made);
            }
            manager->ClearSwapBlock();
        }
}

TEST(CombineTest, APairThatDoesNotCombineIsSwappedBack) {
    BoardWorld w;
    OpenPlainBoard(w);
    auto* manager = w.scene.blocks.get();
    GameBlock* fish = MakeSpecial(w, {2, 2}, EID::FISH);
    GameBlock* plain = w.Normal({3, 2});
    // The player's swap as the cell makes it: both blocks move, then the pair is reported.
    plain->Swap(w.Tile({2, 2}));
    fish->Swap(w.Tile({3, 2}));
    manager->InputSwapBlock(fish, plain);
    EXPECT_FALSE(manager->IsSwapEnd());
    ASSERT_TRUE(w.harness.RunUntil([manager] { return manager->IsSwapEnd(); }, 120));
    EXPECT_FALSE(manager->IsCombineBlocks());
    manager->ReverseSwap();
    EXPECT_EQ(manager->FirstBlock(), nullptr);
    w.Step(30);
    EXPECT_EQ(w.Normal({2, 2}), fish);
    EXPECT_EQ(w.Normal({3, 2}), plain);
    EXPECT_EQ(manager->SwapCount(), 0);
}

// Line and area combinations pass on the first block's colour (its rockets show it); a colour bomb
// strikes its partner's colour.
TEST(CombineTest, TheColourPassedOn) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "vertical first" : "horizontal first");
        BoardWorld w;
        OpenPlainBoard(w);
        GameBlock* red = MakeSpecial(w, {2, 2}, EID::HORIZONTAL, EColor::RED);
        GameBlock* blue = MakeSpecial(w, {3, 2}, EID::VERTICAL, EColor::BLUE);
        w.scene.blocks->InputSwapBlock(swapped ? blue : red, swapped ? red : blue);
        ASSERT_TRUE(w.scene.blocks->IsCombineBlocks());
        w.scene.blocks->ActiveCombine();
        const EColor first = swapped ? EColor::BLUE : EColor::RED, other = swapped ? EColor::RED : EColor::BLUE;
        EXPECT_TRUE(engine::GameObject::Find(AnimationManager::RocketName(first)));
        EXPECT_FALSE(engine::GameObject::Find(AnimationManager::RocketName(other)));
    }
    for (bool bombFirst : {true, false}) {
        SCOPED_TRACE(bombFirst ? "bomb first" : "plain first");
        BoardWorld w;
        OpenColours(w);
        const std::set<GameBlock*> greens = GreensInWindow(w);
        MakeSpecial(w, {5, 4}, EID::COLOR_BOMB);  // beside the green at (6, 4)
        ASSERT_TRUE(bombFirst ? Combine(w, {5, 4}, {6, 4}) : Combine(w, {6, 4}, {5, 4}));
        ASSERT_TRUE(RunBlasts(w));
        EXPECT_EQ(GreensInWindow(w), std::set<GameBlock*>{});
        EXPECT_EQ(w.Normal({5, 4}), nullptr);  // the bomb went at the end of its sequence
        const Drawing after = w.Colours();
        EXPECT_EQ(Count(after, 'G', 9, 18), 41);  // nothing beyond the window was struck
        EXPECT_EQ(Count(after, '.', 0, 9), int(greens.size()) + 1);
    }
}

// Green blocks under ice (a cell that cannot pop) and a green box (no colour pop) are not struck; a
// colour bomb with a rocket turns its targets into rockets before they pop.
TEST(CombineTest, AColourBombStrikesOnlyWhatMayTakeAColourPop) {
    BoardWorld w;
    OpenColours(w);
    auto* data = DataContainer::GetInstance();
    w.Put({6, 6}, EID::ICE, *data->GetObstacleDataOrNULL(ToInt(EID::ICE)), EColor::NONE, 1);
    GameTile* boxCell = w.Tile({8, 8});
    boxCell->RemoveBlock(boxCell->NormalBlock());
    GameBlock* box = w.Put({8, 8}, EID::BOX_COLOR, *data->GetObstacleDataOrNULL(ToInt(EID::BOX_COLOR)), EColor::GREEN);
    EXPECT_EQ(w.scene.blocks->GetMostColor(), EColor::RED);

    const std::vector<GameBlock*> targets = w.scene.blocks->GetBlocksToUsingColor(EColor::GREEN);
    EXPECT_EQ(targets.size(), GreensInWindow(w).size() - 1);  // the iced green stays out
    EXPECT_TRUE(std::find(targets.begin(), targets.end(), w.Normal({6, 6})) == targets.end());
    EXPECT_TRUE(std::find(targets.begin(), targets.end(), box) == targets.end());
    EXPECT_TRUE(w.scene.blocks->GetBlocksToUsingColor(EColor::NONE).empty());

    GameBlock* bomb = MakeSpecial(w, {5, 4}, EID::COLOR_BOMB);
    MakeSpecial(w, {6, 4}, EID::HORIZONTAL, EColor::GREEN);
    ASSERT_TRUE(Combine(w, {5, 4}, {6, 4}));
    std::vector<engine::Ptr<GameBlock>> struck(targets.begin(), targets.end());
    ASSERT_TRUE(w.harness.RunUntil([bomb] { return bomb->IsRainbowActive() && bomb->RainbowLightningCount == 0; }, 300));
    for (const auto& s : struck) {
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->ID() == EID::HORIZONTAL || s->ID() == EID::VERTICAL) << EnumName(s->ID());
    }
    EXPECT_EQ(box->ID(), EID::BOX_COLOR);  // no bolt changed it (the rockets may break it later)
    ASSERT_TRUE(RunBlasts(w));
}

// A struck block that a match took while the bolts flew, and whose pooled object became a new block, is
// left alone when the bomb's sequence ends.
TEST(CombineTest, StruckBlocksClearedMidFlightAreLeftAlone) {
    BoardWorld w;
    OpenColours(w);
    GameBlock* bomb = MakeSpecial(w, {5, 4}, EID::COLOR_BOMB);
    ASSERT_TRUE(Combine(w, {5, 4}, {6, 4}));
    ASSERT_TRUE(bomb->IsRainbowActive());
    w.Step(2);
    GameBlock* taken = w.Normal({3, 0});
    ASSERT_EQ(taken->Color(), EColor::GREEN);
    taken->Pop(true);
    ASSERT_EQ(w.Normal({3, 0}), nullptr);
    ASSERT_EQ(w.scene.pool->IdleCount("NormalBlock"), 1u);  // the next plain block is made from it
    GameBlock* reused = w.Put({3, 0}, EID::NORMAL, BlockProperty::PlainDefault(), EColor::GREEN);
    ASSERT_EQ(reused, taken);
    w.scene.board->TileBombEnd();  // the pop phase that took it is over
    ASSERT_TRUE(RunBlasts(w));
    EXPECT_EQ(w.Normal({3, 0}), reused);
    EXPECT_EQ(reused->ID(), EID::NORMAL);
}
