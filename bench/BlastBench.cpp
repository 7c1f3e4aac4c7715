// Explosions on one open nine-by-nine window: building the rays, lists and waves of the widest blasts,
// and one blast played to its end in headless frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "blocks/AnimationManager.h"
#include "blocks/GameBlock.h"
#include "board/Explosion.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/StageMapData.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/testing/Harness.h"
#include "scenes/GameScene.h"

namespace {

// Ties the stage record, its slot in the data container and the stage number to open together.
constexpr int kStage = 9101;

// One screen of 81 plain cells, nine by nine to match the map size, with five block colours and no
// stage objects added.
StageMapData OpenWindow() {
    StageMapData d;
    d.stageNum = kStage;
    d.moveCount = 30;
    d.mapSize = stagedata::PackMapSize(1, 1);
    for (int c = 0; c < 5; ++c) d.basicBlocks.push_back(stagedata::PackKind(20, EID::NORMAL, static_cast<EColor>(c)));
    d.multimapOrder.push_back(stagedata::PackScreen(0, 0));
    d.tiles.assign(81, stagedata::PackTile(ETileKind::NORMAL, EDirection::DOWN));
    return d;
}

// A headless game scene with the window's board built and filled.
struct Board {
    engine::Harness harness;
    scenes::GameBoardScene objects;
    Board() {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        // These counters are static, so they would carry over from the board of an earlier
        // iteration or benchmark.
        AnimationManager::AnimCount = 0;
        AnimationManager::RainbowCount = 0;
        scenes::RegisterGameTemplates();
        objects = scenes::BuildGameBoardScene(false);
        auto* data = engine::GameObject::Create("Don'tDestroy")->AddComponent<DataContainer>();
        data->LoadObstacleData();
        *data->GetMapDataOrNULL(kStage) = OpenWindow();
        StageManager::StageNumber = kStage;
        objects.pool->Init();
        scenes::OpenStage();
        // The first frame after the build is spent here, outside the timed part of the benchmarks.
        harness.Step();
    }
    // Cells count from 0 to 8, so this one has four cells on every side.
    GameTile* Centre() const { return objects.board->GetTileOrNull({4, 4}); }
};

void BuildRays(benchmark::State& state, ECombine combine) {
    Board board;
    GameTile* centre = board.Centre();
    size_t cells = 0;
    for (auto _ : state) {
        Explosion blast = Explosion::OfCombine(*centre, combine, false);
        // Started again for each blast, so the counter reports the cells of one blast and not a
        // sum.
        cells = 0;
        for (const auto& wave : blast.Waves()) cells += wave.size();
        benchmark::DoNotOptimize(cells);
        // All iterations share one board, so the marks have to come off before the next blast is
        // built. This is part of the measured time.
        blast.ClearMarks();
    }
    state.counters["wave cells"] = double(cells);
}

void BM_BlastRaysBigCross(benchmark::State& state) { BuildRays(state, ECombine::BIG_CROSS); }
BENCHMARK(BM_BlastRaysBigCross);

void BM_BlastRaysTwoColourBombs(benchmark::State& state) { BuildRays(state, ECombine::RAINBOW_RAINBOW); }
BENCHMARK(BM_BlastRaysTwoColourBombs);

// A cross blast from the centre cell, played to its end: every frame it runs, with the rockets' visuals.
void BM_BlastCrossToItsEnd(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        // Each iteration needs a fresh board, as the blast changes it. Building it is kept off the
        // clock.
        state.PauseTiming();
        auto board = std::make_unique<Board>();
        GameTile* centre = board->Centre();
        state.ResumeTiming();
        centre->RegisterCombinePop(ECombine::CROSS, EColor::RED);
        // The loop below gives up at 1000 frames, so a blast that does not finish cannot hang the
        // benchmark.
        frames = 0;
        while (centre->IsBombing && frames < 1000) board->harness.Step(), ++frames;
        benchmark::DoNotOptimize(frames);
        state.PauseTiming();
        // Freed by hand while the clock is stopped. Left to the end of the loop body, the teardown
        // would be timed.
        board.reset();
        state.ResumeTiming();
    }
    // The frame count of the last iteration, not a total.
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_BlastCrossToItsEnd)->Unit(benchmark::kMillisecond);

}  // namespace
