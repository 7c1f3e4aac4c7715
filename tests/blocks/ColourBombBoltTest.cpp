#include <gtest/gtest.h>

#include <cmath>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/lightning/LightningLine.h"
#include "blocks/lightning/RainbowHooks.h"
#include "core/DynamicObjectPool.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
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

namespace {

std::vector<engine::GameObject*> Named(std::string_view name, bool includeInactive) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(includeInactive))
        if (t->gameObject()->name == name && !t->gameObject()->IsDestroyed()) out.push_back(t->gameObject());
    return out;
}

}  // namespace

// Every bolt carries a trail that lands on its target and flashes there; trails go back to the pool whole,
// so the next colour bomb flies the same ones again.
TEST(ColourBombBoltTest, TrailsLandOnTheStruckBlocksAndAreFlownAgain) {
    BoardWorld w;
    OpenPlainBoard(w);
    GameBlock* bomb = MakeSpecial(w, {1, 1}, EID::COLOR_BOMB);
    const std::vector<GameBlock*> targets = {w.Normal({6, 6}), w.Normal({2, 7})};
    std::vector<engine::Vector3> ends;
    for (GameBlock* t : targets) ends.push_back(t->transform()->position());
    bomb->StartRainbow(targets, EID::NORMAL, false);
    w.Step(3);
    std::vector<engine::GameObject*> trails = Named("RainbowLine", false);
    ASSERT_EQ(trails.size(), 2u);
    for (size_t i = 0; i < trails.size(); ++i) {
        SCOPED_TRACE(i);
        auto* trail = trails[i]->GetComponent<LightningAnimScript>();
        ASSERT_TRUE(trail && trail->Particle);
        engine::GameObject* flash = trail->Particle.get();
        ASSERT_TRUE(w.harness.RunUntil([flash] { return flash->activeSelf(); }, 60)) << "the trail lands";
        const engine::Vector3 at = trails[i]->transform()->position();
        auto on = [at](engine::Vector3 end) { return std::abs(at.x - end.x) < 0.1f && std::abs(at.y - end.y) < 0.1f; };
        EXPECT_TRUE(on(ends[0]) || on(ends[1])) << at.x << ", " << at.y;
    }
    ASSERT_TRUE(RunBlasts(w));
    ASSERT_TRUE(w.harness.RunUntil([&w] { return w.scene.pool->IdleCount("RainbowLine") == 2; }, 120));

    GameBlock* second = MakeSpecial(w, {4, 4}, EID::COLOR_BOMB);
    second->StartRainbow({w.Normal({0, 0})}, EID::NORMAL, false);
    w.Step(3);
    ASSERT_EQ(Named("RainbowLine", false).size(), 1u);
    EXPECT_NE(Named("RainbowLine", false)[0]->GetComponent<LightningAnimScript>(), nullptr);
    EXPECT_EQ(Named("RainbowLine", true).size(), 2u) << "no new trail made while one waits in the pool";
    ASSERT_TRUE(RunBlasts(w));
}

// Two swapped colour bombs: both copies of their visual bring the partner's half over to the middle of the
// pair and burst once the halves have met, well before the fallback of a pair nobody started.
TEST(ColourBombBoltTest, TwoColourBombsSlideTogetherThenBurst) {
    BoardWorld w;
    OpenPlainBoard(w);
    MakeSpecial(w, {3, 4}, EID::COLOR_BOMB);
    MakeSpecial(w, {4, 4}, EID::COLOR_BOMB);
    const engine::Vector3 from = w.Tile({4, 4})->transform()->position();
    const engine::Vector3 to = w.Tile({3, 4})->transform()->position();
    ASSERT_TRUE(Combine(w, {3, 4}, {4, 4}));
    std::vector<engine::GameObject*> pairs = Named("Rainbow_Rainbow", false);
    ASSERT_EQ(pairs.size(), 2u);
    for (engine::GameObject* pair : pairs) {
        auto* halves = pair->GetComponent<DoubleRainbowControll>();
        ASSERT_TRUE(halves);
        EXPECT_NEAR(halves->rainbowPart_0->transform()->position().x, from.x, 0.01);
        EXPECT_NEAR(halves->midPosition.x, (from.x + to.x) / 2, 0.01);
        EXPECT_FALSE(halves->rainbowPart_1->activeSelf()) << "the burst waits for the meeting";
    }
    engine::GameObject* burst = pairs[0]->GetComponent<DoubleRainbowControll>()->rainbowPart_1.get();
    int frames = 0;
    while (!burst->activeSelf() && frames < 120) w.Step(), ++frames;
    EXPECT_NEAR(pairs[0]->GetComponent<DoubleRainbowControll>()->rainbowPart_0->transform()->position().x,
                (from.x + to.x) / 2, 0.05);
    EXPECT_LE(frames * engine::Time::deltaTime(), 0.3f) << "burst on meeting, not by the fallback";
    ASSERT_TRUE(RunBlasts(w));
    EXPECT_TRUE(Named("Rainbow_Rainbow", false).empty());
}
