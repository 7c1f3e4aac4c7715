// The cascade's gravity on a settled board (the check every pop and drop hop makes), on one screen and on
// three by three screens, and the frame rate of a headless cascade that refills a whole window.
#include <benchmark/benchmark.h>

#include <memory>
#include "bench/BenchScene.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/StageMapData.h"
#include "match/StageManager.h"
#include "match/states/DropLogic.h"
#include "match/states/LogicManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/testing/Harness.h"
#include "scenes/GameScene.h"

namespace {

// Columns falling DOWN from a START row to an END row over screens across by down.
StageMapData Columns(int across, int down) {
    StageMapData d;
    d.stageNum = 9100 + across * 10 + down;
    d.moveCount = 30;
    d.mapSize = stagedata::PackMapSize(across, down);
    for (int c = 0; c < 5; ++c) d.basicBlocks.push_back(stagedata::PackKind(20, EID::NORMAL, static_cast<EColor>(c)));
    for (int r = 0; r < down; ++r)
        for (int c = 0; c < across; ++c) d.multimapOrder.push_back(stagedata::PackScreen(c, r));
    d.missions = {stagedata::PackKind(50, EID::NORMAL, EColor::RED)};
    const int w = across * 9, h = down * 9;
    d.tiles.assign(size_t(w * h), stagedata::PackTile(ETileKind::NORMAL, EDirection::DOWN));
    for (int x = 0; x < w; ++x) {
        d.tiles[size_t(stagedata::TileIndex(x, 0, d.mapSize))] = stagedata::PackTile(ETileKind::START, EDirection::DOWN);
        d.tiles[size_t(stagedata::TileIndex(x, h - 1, d.mapSize))] = stagedata::PackTile(ETileKind::END, EDirection::DOWN);
    }
    return d;
}

struct Scene : bench::BenchScene {
    explicit Scene(const StageMapData& stage) : BenchScene(stage) {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        engine::Random::InitState(1);
    }
    bool Settled() const {
        return objects.logic->GetStateName() == "WAITUSERINPUT" && objects.blocks->IsMovingEnd() &&
               !objects.blocks->IsDropMoving();
    }
    // Steps until the player's turn with nothing moving; the frames it took.
    int Settle() {
        int frames = 0;
        do {
            harness.Step();
            ++frames;
        } while (!Settled() && frames < 10000);
        return frames;
    }
};

void DropCheckAndDrop(benchmark::State& state, int across, int down) {
    Scene scene(Columns(across, down));
    scenes::OpenStage();
    TileManager& board = *scene.objects.board;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.DropCheck());
        board.Drop();
    }
    state.counters["cells"] = double(board.TileCount());
}

void BM_DropCheckAndDropOneScreen(benchmark::State& state) { DropCheckAndDrop(state, 1, 1); }
BENCHMARK(BM_DropCheckAndDropOneScreen);

void BM_DropCheckAndDropThreeByThreeScreens(benchmark::State& state) { DropCheckAndDrop(state, 3, 3); }
BENCHMARK(BM_DropCheckAndDropThreeByThreeScreens);

// Every block of the window leaves at once, as if one move had cleared it; the cascade refills it.
void BM_CascadeRefillOfTheWindow(benchmark::State& state) {
    Scene scene(Columns(1, 1));
    scene.objects.logic->Init();
    scene.Settle();
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (GameBlock* b : scene.objects.blocks->Blocks())
            if (GameTile* cell = b->Tile()) {
                cell->RemoveBlock(b);
                b->Clear();
            }
        state.ResumeTiming();
        scene.objects.logic->ChangeLogicState<DropLogic>();
        frames += scene.Settle();
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["framesPerRefill"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_CascadeRefillOfTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
