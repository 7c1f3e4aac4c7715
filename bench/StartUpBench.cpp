// Start-up: from the first scene to the stage map's first drawn frame, through the loader (saved state,
// every stage file) and the map's layout. Frames are stepped on the virtual clock without pacing, so the
// figure is the work itself; the "frames" counter says how many frames the way in takes (at 60 per second
// the windowed program adds frames / 60 seconds of pacing on top).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/presentation/Presentation.h"
#include "platform/sdl/SdlContext.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Resources.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFrameLimit = 2000;

void UseResources() {
    const char* env = std::getenv("PQ_RESOURCES");
    Resources::SetRoot(env && *env ? env : PQ_SOURCE_DIR "/resources");
    const auto dir = std::filesystem::temp_directory_path() / "pq-bench-startup";
    std::filesystem::create_directories(dir);
    PlayerPrefs::SetDataDir(dir.string());
}

// Steps the world from the first scene until the map has drawn once; the frames it took.
int RunToMap(World& world) {
    world.LoadSceneNow(scenes::kFirstScene);
    int frames = 0;
    while (SceneManager::GetActiveSceneName() != "MainScene" && frames < kFrameLimit) {
        world.Step(kFrame);
        ++frames;
    }
    world.Step(kFrame);  // the map's first drawn frame
    return frames + 1;
}

void StartUp(benchmark::State& state, bool windowed) {
    Log::SetMinLevel(LogLevel::Error);
    UseResources();
    scenes::RegisterAll();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayerPrefs::DeleteAll();
        std::unique_ptr<SdlContext> sdl;
        if (windowed) {
            sdl = SdlContext::CreateWindowed({});
            if (!sdl) {
                state.SkipWithError("no display for a window (run under xvfb-run)");
                return;
            }
        }
        auto world = std::make_unique<World>();
        World::SetCurrent(world.get());
        if (windowed) Presentation::Install(*world, sdl->MakeBackends());
        else Presentation::InstallNull(*world);
        state.ResumeTiming();

        frames = RunToMap(*world);

        state.PauseTiming();
        world.reset();
        sdl.reset();
        World::SetCurrent(nullptr);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}

void BM_StartUpToMapHeadless(benchmark::State& state) { StartUp(state, false); }
void BM_StartUpToMapWindowed(benchmark::State& state) { StartUp(state, true); }

}  // namespace

BENCHMARK(BM_StartUpToMapHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpToMapWindowed)->Unit(benchmark::kMillisecond)->Iterations(3);
