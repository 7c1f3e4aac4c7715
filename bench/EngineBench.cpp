#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

struct Ticker : Behaviour {
    float phase = 0;
    void Update() override { phase += 0.5f; }
};

struct Looper : Behaviour {
    int laps = 0;
    void Start() override { StartCoroutine(Loop(this)); }
    static Routine Loop(Looper* self) {
        for (;;) {
            ++self->laps;
            co_await NextFrame();
        }
    }
};

// One frame of a busy scene: 10,000 active behaviours, 1,000 of them running a routine each frame.
void BM_FrameWithManyBehaviours(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Error);
    Harness h;
    {
        World::ActivationScope scope(h.world());
        for (int i = 0; i < 10000; ++i) {
            auto* g = GameObject::Create("object");
            if (i % 10 == 0)
                g->AddComponent<Looper>();
            else
                g->AddComponent<Ticker>();
        }
    }
    h.Step();  // Starts run and the routines begin
    if (h.world().runningRoutineCount() != 1000) state.SkipWithError("routines did not start");
    for (auto _ : state) h.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWithManyBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
