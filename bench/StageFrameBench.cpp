// A whole authored stage in play, headless: the cost of one settled frame (the board built, the opening run
// over and nothing moving), and the heap blocks such a frame asks for.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/AllocationCounter.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/services/Resources.h"
#include "platform/testing/Harness.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kSettleFrames = 600;  // the opening camera run and the first fall end well before this

void UseResources() {
    const char* env = std::getenv("PQ_RESOURCES");
    engine::Resources::SetRoot(env && *env ? env : PQ_SOURCE_DIR "/resources");
}

struct SettledStage {
    engine::Harness harness;
    explicit SettledStage(int stage) {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        UseResources();
        scenes::RegisterAll();
        StageManager::StageNumber = stage;
        harness.LoadScene(scenes::kGameScene);
        harness.Step(kSettleFrames);
    }
};

void SettledFrame(benchmark::State& state, int stage) {
    SettledStage s(stage);
    for (auto _ : state) s.harness.Step();
    state.counters["objects"] = double(s.harness.world().objectCount());
}

// Every frame counts, the idle gravity hint's too: every seven seconds it takes fresh arrows from the pool
// for a few seconds. allocating_frames is the share of frames that asked for any block.
void SettledFrameAllocations(benchmark::State& state, int stage) {
    SettledStage s(stage);
    uint64_t blocks = 0;
    int64_t frames = 0, allocating = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        s.harness.Step();
        const uint64_t asked = bench::AllocationCount() - before;
        blocks += asked;
        allocating += asked > 0;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(blocks) / double(frames) : 0;
    state.counters["allocating_frames"] = frames ? double(allocating) / double(frames) : 0;
}

void BM_SettledFrame_Stage697(benchmark::State& state) { SettledFrame(state, 697); }
void BM_SettledFrame_Stage444(benchmark::State& state) { SettledFrame(state, 444); }
void BM_SettledFrameAllocations_Stage697(benchmark::State& state) { SettledFrameAllocations(state, 697); }
void BM_SettledFrameAllocations_Stage444(benchmark::State& state) { SettledFrameAllocations(state, 444); }

}  // namespace

BENCHMARK(BM_SettledFrame_Stage697)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettledFrame_Stage444)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettledFrameAllocations_Stage697)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettledFrameAllocations_Stage444)->Unit(benchmark::kMicrosecond);
