#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

struct Waiter : Behaviour {
    float seconds = 0.1f;
    int64_t startFrame = -1, endFrame = -1;
    void Start() override { StartCoroutine(Run(seconds)); }
    Routine Run(float s) {
        startFrame = Time::frameCount();
        co_await WaitForSeconds(s);
        endFrame = Time::frameCount();
    }
};

}  // namespace

TEST(RoutineTest, WaitForSecondsEndsOnTheFirstFrameAtOrAfterItsEnd) {
    Harness h;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    h.Step(20);
    ASSERT_GE(w->startFrame, 1);
    const int64_t frames = w->endFrame - w->startFrame;
    EXPECT_TRUE(frames == 6 || frames == 7) << frames;
}

TEST(RoutineTest, RoutineEndsWithItsOwner) {
    Harness h;
    auto* g = GameObject::Create("w");
    auto* w = g->AddComponent<Waiter>();
    w->seconds = 1.f;
    h.Step(2);
    EXPECT_EQ(h.world().runningRoutineCount(), 1u);
    Destroy(g);
    h.Step(2);
    EXPECT_EQ(h.world().runningRoutineCount(), 0u);
}
