// Start-up cost of the stage data: every stage file, the block table and the tutorials, read and cached.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/DataContainer.h"
#include "core/StageFile.h"
#include "platform/core/GameObject.h"
#include "platform/services/Resources.h"
#include "platform/testing/Harness.h"

namespace {

// The resources folder: PQ_RESOURCES, else the nearest "resources" above the working directory.
void FindResources() {
    // A set, non-empty variable ends the search before SetRoot is called, so the root stays as
    // Resources already has it. An empty value counts as unset.
    if (const char* env = std::getenv("PQ_RESOURCES"); env && *env) return;
    for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "resources" / "MapData" / "Base_Mapdata.json")) {
            engine::Resources::SetRoot((dir / "resources").string());
            return;
        }
        // The parent of a root path is the root itself, so dir never becomes empty there; without
        // this break the loop would not end.
        if (dir == dir.parent_path()) break;
    }
}

void BM_DataContainerInitData(benchmark::State& state) {
    FindResources();
    for (auto _ : state) {
        // Harness and container are made inside the timed loop, so each load starts on a new
        // container and their own set-up and teardown count in the result.
        engine::Harness harness;
        auto* container = engine::GameObject::Create("Don'tDestroy")->AddComponent<DataContainer>();
        container->InitData(1);
        benchmark::DoNotOptimize(container->missionID.data());
        // Marks the run as failed when a known stage file is absent, so a load that found nothing
        // isn't reported as a fast one.
        if (!engine::Resources::Exists("MapData/0701")) state.SkipWithError("stage files not found");
    }
    state.SetItemsProcessed(state.iterations() * DataContainer::kStageCount);
}
BENCHMARK(BM_DataContainerInitData)->Unit(benchmark::kMillisecond);

void BM_StageValidation(benchmark::State& state) {
    FindResources();
    engine::Harness harness;
    auto* container = engine::GameObject::Create("Don'tDestroy")->AddComponent<DataContainer>();
    container->InitData();
    std::vector<StageMapData> stages;
    // Stage numbers start at 1 and include kStageCount. Each stage is copied, so the timed loop
    // does no lookups in the container.
    for (int n = 1; n <= DataContainer::kStageCount; ++n) stages.push_back(*container->GetMapDataOrNULL(n));
    for (auto _ : state)
        for (auto& s : stages) benchmark::DoNotOptimize(ValidateStageMapData(s, "bench", s.stageNum));
    state.SetItemsProcessed(state.iterations() * DataContainer::kStageCount);
}
BENCHMARK(BM_StageValidation)->Unit(benchmark::kMicrosecond);

}  // namespace
