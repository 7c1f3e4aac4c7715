#include <gtest/gtest.h>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/lightning/LightningLine.h"
#include "board/GameTile.h"
#include "support/BlastFixture.h"

using namespace boardtest;
using engine::Vector2Int;

namespace {

LightningLine* BoltOf(GameBlock* bomb) {
    return bomb->gameObject()->GetComponentInChildren<LightningLine>();
}

}  // namespace

// A bolt follows its target while it grows, and reports its end one frame after its width has run out.
TEST(ColourBombBoltTest, ABoltFollowsItsTargetAndEndsAFrameAfterItsWidthRunsOut) {
    BoardWorld w;
    OpenPlainBoard(w);
    GameBlock* bomb = MakeSpecial(w, {1, 1}, EID::COLOR_BOMB);
    GameBlock* target = w.Normal({6, 6});
    bomb->StartRainbow({target}, EID::NORMAL, false);
    EXPECT_EQ(AnimationManager::RainbowCount, 1);
    w.Step();
    LightningLine* bolt = BoltOf(bomb);
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bomb->RainbowLightningCount, 1);
    // The target falls a cell while the bolt is on its way.
    const engine::Vector3 fallen = target->transform()->position() + engine::Vector3{0, -0.8f, 0};
    target->transform()->SetPosition(fallen);
    ASSERT_TRUE(w.harness.RunUntil([bolt] { return bolt->mLineRenderer->endWidth <= 0; }, 120));
    // Within the board's shake (the bolt frame shakes it as it starts).
    EXPECT_NEAR(bolt->mLineRenderer->GetPosition(1).x, fallen.x, 0.1);
    EXPECT_NEAR(bolt->mLineRenderer->GetPosition(1).y, fallen.y, 0.1);
    EXPECT_EQ(bomb->RainbowLightningCount, 1);  // not in the frame the width ran out
    w.Step();
    EXPECT_EQ(bomb->RainbowLightningCount, 0);
    ASSERT_TRUE(RunBlasts(w));
    EXPECT_EQ(w.Normal({1, 1}), nullptr);
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
}

// Bombed on a window without a coloured block, a colour bomb finds no colour and no target: it sends no
// bolt, and leaves when its short sequence ends. A second start is ignored.
TEST(ColourBombBoltTest, AColourBombWithNothingToStrikeSendsNoBolt) {
    BoardWorld w;
    w.Open(StageDrawing(std::vector<std::string>(9, ".........")).Blocks(std::vector<std::string>(9, "---------")).Build());
    GameBlock* bomb = w.Put({4, 4}, EID::COLOR_BOMB, BlockProperty::PlainDefault());
    ASSERT_TRUE(bomb);
    EXPECT_EQ(w.scene.blocks->GetMostColor(), EColor::NONE);
    bomb->BombPop();
    EXPECT_TRUE(bomb->IsRainbowActive());
    bomb->StartRainbow({}, EID::NORMAL, false);
    EXPECT_EQ(AnimationManager::RainbowCount, 1);
    w.Step();
    EXPECT_EQ(BoltOf(bomb), nullptr);
    ASSERT_TRUE(RunBlasts(w));
    EXPECT_EQ(w.Normal({4, 4}), nullptr);
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
}
