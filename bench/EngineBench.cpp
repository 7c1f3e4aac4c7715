#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// Freeing objects in one frame: siblings under one parent and as many roots, each with a behaviour, all
// destroyed one by one. The argument is the number of each; linear freeing keeps the time per object flat.
void BM_FreeManyObjectsInOneFrame(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Error);
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto harness = std::make_unique<Harness>();
        Harness& h = *harness;
        std::vector<GameObject*> made;
        {
            World::ActivationScope scope(h.world());
            GameObject* parent = GameObject::Create("parent");
            for (int i = 0; i < 2 * n; ++i) {
                auto* g = GameObject::Create("object", i % 2 ? parent->transform() : nullptr);
                g->AddComponent<Ticker>();
                made.push_back(g);
            }
        }
        h.Step();
        state.ResumeTiming();
        for (GameObject* g : made) Destroy(g);
        h.Step();
        state.PauseTiming();
        harness.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_FreeManyObjectsInOneFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
