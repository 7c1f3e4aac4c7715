// The animation gate of the visuals: every raise is lowered exactly once.
#include <gtest/gtest.h>

#include <functional>

#include "blocks/AnimEventListener.h"
#include "blocks/AnimationManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "core/AnimationLightning.h"
#include "core/DynamicObjectPool.h"
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;

namespace {

// Looks only at the direct children of notShakingObj. Inactive children are returned too, while
// those already marked destroyed are left out, so a test can index the result right after a
// Destroy. The pointers are raw and should be fetched again once frames have run.
std::vector<engine::GameObject*> Visuals(BoardWorld& w, std::string_view name) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* c : w.scene.animation->notShakingObj->transform()->children())
        if (c->gameObject()->name == name && !c->gameObject()->IsDestroyed()) out.push_back(c->gameObject());
    return out;
}

// Opens a three by three board with nothing drawn on it, and Cell is its centre, (1, 1). AnimCount
// belongs to the class and not to a world, so the tests here rely on it standing at zero when they
// begin.
struct GateTest : ::testing::Test {
    void SetUp() override { w.Open(StageDrawing({"...", "...", "..."}).Build()); }
    GameTile* Cell() { return w.Tile({1, 1}); }
    BoardWorld w;
};

}  // namespace

TEST_F(GateTest, AVisualWithoutItsTemplateNeverRaisesTheGate) {
    // The loop takes the names by reference, so the pool's own list changes and the lookup of
    // "Bomb_Bomb" finds nothing. The visual then cannot be made, and a gate raised for it would
    // have nobody to lower it.
    for (auto& name : w.scene.pool->_objectPrefabs)
        if (name == "Bomb_Bomb") name = "Bomb_Bomb (missing)";
    w.scene.animation->ShowBomb(ECombine::BIG_RHOMBUS, EColor::RED, Cell());
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    // A second look after sixty frames catches a raise that comes late.
    w.Step(60);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
}

TEST_F(GateTest, EachVisualLowersTheGateOnceAtItsEnd) {
    w.scene.animation->ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::NONE, Cell());
    w.scene.animation->ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::NONE, Cell());
    EXPECT_EQ(AnimationManager::AnimCount, 2) << "two double colour bombs hold the gate twice";
    auto visuals = Visuals(w, "Rainbow_Rainbow");
    ASSERT_EQ(visuals.size(), 2u);
    // Both end events go to the same visual: the count falls from 2 to 1 and then stays, since the
    // second hold belongs to the other visual. That one is left to play out and brings the count
    // to zero.
    auto* listener = visuals[0]->GetComponent<AnimEventListener>();
    listener->EndAnim();
    listener->EndAnim();
    EXPECT_EQ(AnimationManager::AnimCount, 1) << "a second end event of one visual changes nothing";
    ASSERT_TRUE(w.harness.RunUntil([] { return AnimationManager::AnimCount == 0; }, 120));
    w.Step(5);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_TRUE(Visuals(w, "Rainbow_Rainbow").empty()) << "finished visuals remove themselves";
}

TEST_F(GateTest, AVisualDestroyedBeforeItsEndLowersTheGateOnce) {
    w.scene.animation->ShowBomb(ECombine::BIG_RHOMBUS, EColor::BLUE, Cell());
    ASSERT_EQ(AnimationManager::AnimCount, 1);
    engine::Destroy(Visuals(w, "Bomb_Bomb").at(0));
    // The count is read only after a frame, so the release may come with the actual destruction
    // and need not happen inside Destroy.
    w.Step();
    EXPECT_EQ(AnimationManager::AnimCount, 0) << "released when it goes away";

    // One that ends first is not released again when it goes.
    w.scene.animation->ShowBomb(ECombine::BIG_RHOMBUS, EColor::BLUE, Cell());
    engine::GameObject* visual = Visuals(w, "Bomb_Bomb").at(0);
    // The count goes 1 on showing, 0 on EndAnim, and 1 again through the extra raise. That raise
    // is what makes the check work: a second release on destruction would take it to 0, whereas at
    // zero the count could fall no further and the mistake would stay hidden.
    visual->GetComponent<AnimEventListener>()->EndAnim();
    AnimationManager::RaiseAnimCount();  // someone else's animation is running meanwhile
    engine::Destroy(visual);
    w.Step();
    EXPECT_EQ(AnimationManager::AnimCount, 1);
}

TEST_F(GateTest, BoosterVisualsHoldTheGateOnlyWhenTheyStart) {
    AnimationManager& a = *w.scene.animation;
    // Without a block the booster reports false and must leave the gate alone, as no visual will
    // run to lower it.
    EXPECT_FALSE(a.ShowHammer(nullptr));
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    GameBlock* block = w.Normal({1, 1});
    ASSERT_TRUE(a.ShowHammer(block));
    EXPECT_TRUE(a.hammerObj->activeSelf());
    EXPECT_EQ(a.hammerObj->transform()->localPosition(), Cell()->GetPosition());
    EXPECT_EQ(AnimationManager::AnimCount, 1);
    // No frame runs between switching off and the check, so the hold must end at once.
    a.hammerObj->SetActive(false);
    EXPECT_EQ(AnimationManager::AnimCount, 0) << "a booster visual switched off ends its hold";

    // Nobody switches the cross off: it has to reach its own end, lower the gate and go inactive
    // by itself.
    ASSERT_TRUE(a.ShowCross(block));
    ASSERT_TRUE(w.harness.RunUntil([] { return AnimationManager::AnimCount == 0; }, 120));
    EXPECT_FALSE(a.crossObj->activeSelf());
}

TEST_F(GateTest, TheCountNeverGoesBelowZero) {
    // The capture has to exist before the count is lowered, or the warning would be missed.
    engine::LogCapture log;
    AnimationManager::LowerAnimCount();
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_TRUE(log.Contains("below zero", engine::LogLevel::Warning));
}

TEST_F(GateTest, RocketsFollowTheBombAndItsCombinations) {
    struct Case {
        std::function<void(AnimationManager&, GameTile*)> show;
        const char* rocket;
        size_t count;
    };
    // In these rows the digit of the rocket's name goes with the colour: red 0, green 2, blue 3,
    // purple 4 and no colour 5.
    const Case cases[] = {
        {[](AnimationManager& a, GameTile* t) { a.ShowBomb(EID::HORIZONTAL, EColor::GREEN, t); }, "RocketH2", 1},
        {[](AnimationManager& a, GameTile* t) { a.ShowBomb(EID::X, EColor::BLUE, t); }, "RocketH3", 2},
        {[](AnimationManager& a, GameTile* t) { a.ShowBomb(ECombine::CROSS, EColor::NONE, t); }, "RocketH5", 2},
        {[](AnimationManager& a, GameTile* t) { a.ShowBomb(ECombine::ASTERISK, EColor::RED, t); }, "RocketH0", 4},
        {[](AnimationManager& a, GameTile* t) { a.ShowBomb(ECombine::BIG_CROSS, EColor::RED, t); }, "RocketH0", 6},
        {[](AnimationManager& a, GameTile* t) { a.ShowBomb(ECombine::BIG_X, EColor::PURPLE, t); }, "RocketH4", 10},
    };
    for (const Case& c : cases) {
        // Counted as a difference because rows share names: ASTERISK and BIG_CROSS both send
        // "RocketH0", and a rocket still in flight would otherwise be added to the next row.
        const size_t before = Visuals(w, c.rocket).size();
        c.show(*w.scene.animation, Cell());
        EXPECT_EQ(Visuals(w, c.rocket).size() - before, c.count) << c.rocket;
        EXPECT_EQ(AnimationManager::AnimCount, 0) << "rockets never hold the gate";
        w.Step(60);
    }
    w.scene.animation->ShowBomb(EID::VERTICAL, EColor::RED, Cell());
    auto rockets = Visuals(w, "RocketH0");
    // An absolute count this time, so the red rockets of the earlier rows must be gone. A vertical
    // rocket is the "RocketH0" object turned by 90 degrees.
    ASSERT_EQ(rockets.size(), 1u);
    EXPECT_FLOAT_EQ(rockets[0]->transform()->localRotation(), 90.f);
    EXPECT_EQ(rockets[0]->transform()->localPosition(), Cell()->transform()->position());
    w.Step(40);
    EXPECT_TRUE(Visuals(w, "RocketH0").empty()) << "a rocket removes itself when it has flown";
}

TEST(LightningTest, TheHeadRunsOutThenTheTailFollowsAndTheEffectEnds) {
    engine::Harness h;
    auto* g = engine::GameObject::Create("Lightning");
    g->AddComponent<engine::LineRenderer>();
    auto* particle = engine::GameObject::Create("Spark");
    particle->SetActive(false);
    auto* l = g->AddComponent<AnimationLightning>();
    l->mStartPosition = {0, 0, 0};
    l->mEndPosition = {3, 4, 0};
    l->Speed = 10;
    l->ParticleEndTime = 1;
    l->Particle = particle;
    l->StartLightningAnimation();
    h.Step(40);  // 5 units at 10 per second: the head arrives in half a second
    // Point 1 of the line is the head and point 0 the tail. Forty frames at sixty per second are
    // about 0.67 seconds: past the head's arrival at 0.5, but short of the one second in
    // ParticleEndTime.
    EXPECT_EQ(l->mLineRenderer->GetPosition(1), (engine::Vector3{3, 4, 0}));
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_NE(l->mLineRenderer->GetPosition(0), (engine::Vector3{3, 4, 0})) << "the tail waits for the particle time";
    h.Step(60);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_FALSE(particle->activeSelf());
}
