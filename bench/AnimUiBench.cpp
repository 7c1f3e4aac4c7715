// Frame costs of the presentation helpers at the sizes the game reaches: the tween pool at its capacities,
// a board's worth of animators, and pointer raycasts over a long list.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/testing/Harness.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {

// 200 sequences of two moves each and 2600 tweens more (3000 tweens and 200 sequences in all), looping,
// advanced one frame at a time.
void BM_TweensAtCapacity(benchmark::State& state) {
    Harness h;
    for (int i = 0; i < 2600; ++i) {
        auto* g = GameObject::Create("t");
        Tweens::LocalMove(g->transform(), {float(i % 9), float(i / 9), 0}, 1.f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 200; ++i) {
        auto* g = GameObject::Create("s");
        Tweens::NewSequence()
            .Append(Tweens::LocalMove(g->transform(), {1, 0, 0}, 0.3f))
            .Append(Tweens::LocalMove(g->transform(), {0, 0, 0}, 0.2f))
            .SetLoops(-1);
    }
    for (auto _ : state) h.Step(1);
    state.SetItemsProcessed(state.iterations() * 3200);
}
BENCHMARK(BM_TweensAtCapacity)->Unit(benchmark::kMicrosecond);

// 81 blocks of a nine-by-nine board, each with a looping animator driving three tracks and an event.
void BM_BoardOfAnimators(benchmark::State& state) {
    Harness h;
    AnimatorController c{.name = "Bench_Block",
                         .parameters = {Trigger("Pop")},
                         .states = {{.name = "Idle",
                                     .loop = true,
                                     .length = 0.8f,
                                     .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {0.4f, {1.1f, 1.1f, 1}}, {0.8f, {1, 1, 1}}}),
                                                Track::Rotation("", {{0, 0}, {0.8f, 10}}),
                                                Track::Alpha("", {{0, 1}, {0.8f, 0.8f}})},
                                     .events = {{0.4f, "Tick"}}},
                                    {.name = "Pop", .length = 0.3f}},
                         .transitions = {{.from = kAnyState, .to = "Pop", .conditions = {If("Pop")}}}};
    auto compiled = RuntimeAnimatorController::Compile(c);
    for (int i = 0; i < 81; ++i) {
        auto* g = GameObject::Create("block");
        g->AddComponent<SpriteRenderer>();
        g->AddComponent<Animator>()->SetController(compiled);
    }
    for (auto _ : state) h.Step(1);
    state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_BoardOfAnimators)->Unit(benchmark::kMicrosecond);

// The topmost raycast target under the pointer, over a 200-row list of three graphics a row.
void BM_RaycastOverLongList(benchmark::State& state) {
    Harness h;
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    ui::ScrollRect* list = ui::CreateScrollView(canvas->transform(), "List", {600, 900});
    Transform* content = list->transform()->Find("Viewport/Content");
    for (int i = 0; i < 200; ++i) {
        ui::Image* row = ui::CreateImage(content, "Row" + std::to_string(i), {560, 60});
        ui::CreateText(row->transform(), "Label", "Row", 28, {300, 60});
        ui::CreateButton(row->transform(), "Pick", {120, 40}, "Pick");
    }
    ui::UiSystem& ui = ui::UiSystem::Current();
    for (auto _ : state) benchmark::DoNotOptimize(ui.RaycastTop({360, 640}));
}
BENCHMARK(BM_RaycastOverLongList)->Unit(benchmark::kMicrosecond);

}  // namespace
