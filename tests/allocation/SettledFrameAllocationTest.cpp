// A whole stage in play, settled, draws frame after frame without asking the heap for a block: its HUD
// texts, images, sprites and board all reuse what earlier frames made. This program counts every block
// through the replaced global allocator of bench/AllocationCounter.cpp.
#include <gtest/gtest.h>

#include "bench/AllocationCounter.h"
#include "match/StageManager.h"
#include "platform/core/World.h"
#include "platform/testing/Harness.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kSettleFrames = 600;   // the opening camera run and the first fall end well before this
constexpr int kCountedFrames = 180;  // three seconds, well inside the gap between gravity hints
constexpr int kHintWithin = 900;     // the gravity hint comes back every seven seconds of waiting

class SettledFrameAllocation : public ::testing::TestWithParam<int> {};

TEST_P(SettledFrameAllocation, SettledFramesAskTheHeapForNothing) {
    scenes::RegisterAll();
    StageManager::StageNumber = GetParam();
    engine::Harness harness;
    harness.LoadScene(scenes::kGameScene);
    harness.Step(kSettleFrames);
    // The idle gravity hint makes fresh arrows through the pool; the frames counted come after one has run.
    auto arrows = [&] { return harness.world().FindActiveByName("GravityObj") != nullptr; };
    ASSERT_TRUE(harness.RunUntil(arrows, kHintWithin));
    ASSERT_TRUE(harness.RunUntil([&] { return !arrows(); }, kHintWithin));
    harness.Step(2);  // the last arrows are freed at the end of the frame after

    const uint64_t before = bench::AllocationCount();
    harness.Step(kCountedFrames);
    EXPECT_EQ(bench::AllocationCount() - before, 0u) << "heap blocks over " << kCountedFrames << " settled frames";
}

// 444: a one-screen stage; 697: a tall stage with the most objects.
INSTANTIATE_TEST_SUITE_P(Stages, SettledFrameAllocation, ::testing::Values(444, 697));

}  // namespace
