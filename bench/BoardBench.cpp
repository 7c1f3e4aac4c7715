// Building a stage's board: cells, links, borders, stage objects and the fill, on the largest board a
// stage can have (three by three screens) and on the largest authored stage.
#include <benchmark/benchmark.h>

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

constexpr int kSide = 27;  // three screens of nine

// Three by three screens: START cells along the top, END cells along the bottom, every fourth row of
// obstacles, barriers, two tunnels, a rail loop, boxes and a gear.
StageMapData LargestStage() {
    StageMapData d;
    d.stageNum = 9001;
    d.moveCount = 30;
    d.mapSize = stagedata::PackMapSize(3, 3);
    for (int c = 0; c < 5; ++c) d.basicBlocks.push_back(stagedata::PackKind(20, EID::NORMAL, static_cast<EColor>(c)));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) d.multimapOrder.push_back(stagedata::PackScreen(c, r));
    d.missions = {stagedata::PackKind(50, EID::ICE, EColor::NONE)};
    d.tiles.assign(size_t(kSide * kSide), stagedata::PackTile(ETileKind::NORMAL, EDirection::DOWN));
    for (int x = 0; x < kSide; ++x) {
        d.tiles[size_t(stagedata::TileIndex(x, 0, d.mapSize))] = stagedata::PackTile(ETileKind::START, EDirection::DOWN);
        d.tiles[size_t(stagedata::TileIndex(x, kSide - 1, d.mapSize))] =
            stagedata::PackTile(ETileKind::END, EDirection::DOWN);
    }
    for (int y = 3; y < kSide - 3; y += 4)
        for (int x = 0; x < kSide; ++x) {
            const EID id = (x % 3 == 0) ? EID::ICE : (x % 3 == 1) ? EID::JAM : EID::BOX;
            stagedata::AddObject(d, {x, y}, id, 0, ToInt(EColor::NONE), 2);
        }
    for (int x = 0; x < kSide; x += 2) stagedata::AddObject(d, {x, 2}, EID::BARRICADE, 0, ToInt(EColor::NONE), 1);
    stagedata::AddObject(d, {1, 5}, EID::BIG_SIDE, 0, ToInt(EColor::NONE), 1);
    stagedata::AddObject(d, {10, 9}, EID::GEAR, 0, ToInt(EColor::NONE), 1);
    stagedata::AddObject(d, {20, 20}, EID::TABLET, 0, ToInt(EColor::NONE), 2);
    stagedata::AddObject(d, {4, 8}, EID::TUNNEL_ENTRANCE, stagedata::PackCell(22, 16), ToInt(EColor::RED), 1);
    stagedata::AddObject(d, {22, 16}, EID::TUNNEL_EXIT, stagedata::PackCell(4, 8), ToInt(EColor::NONE), 1);
    const int rail[][3] = {{14, 13, 7}, {15, 13, 8}, {15, 14, 12}, {14, 14, 11}};
    for (const auto& r : rail) stagedata::AddObject(d, {r[0], r[1]}, EID::RAIL, stagedata::PackRailEtc(1, false), 1, r[2]);
    return d;
}

// One headless game scene with the stage filed in its data container; the board is not built yet.
struct Scene {
    engine::Harness harness;
    scenes::GameBoardScene objects;
    explicit Scene(const StageMapData* stage, int stageNumber) {
        scenes::RegisterGameTemplates();
        objects = scenes::BuildGameBoardScene(false);
        auto* data = engine::GameObject::Create("Don'tDestroy")->AddComponent<DataContainer>();
        data->LoadObstacleData();
        if (stage)
            *data->GetMapDataOrNULL(stage->stageNum) = *stage;
        else
            data->LoadMapData(stageNumber);
        StageManager::StageNumber = stageNumber;
        objects.pool->Init();
    }
};

// frames: how many frames the world steps after the build (the first frame frees what the build let go).
void BuildBoard(benchmark::State& state, const StageMapData* stage, int stageNumber, int frames = 0) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(stage, stageNumber);
        state.ResumeTiming();
        scenes::OpenStage();
        scene->harness.Step(frames);
        cells = scene->objects.board->TileCount();
        benchmark::DoNotOptimize(cells);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = double(cells);
}

void BM_BuildBoardThreeByThreeScreens(benchmark::State& state) {
    const StageMapData stage = LargestStage();
    BuildBoard(state, &stage, stage.stageNum);
}
BENCHMARK(BM_BuildBoardThreeByThreeScreens)->Unit(benchmark::kMillisecond);

// The authored stage with the most objects on two by two screens.
void BM_BuildBoardStage697(benchmark::State& state) { BuildBoard(state, nullptr, 697); }
BENCHMARK(BM_BuildBoardStage697)->Unit(benchmark::kMillisecond);

void BM_BuildBoardStage697AndFirstFrame(benchmark::State& state) { BuildBoard(state, nullptr, 697, 1); }
BENCHMARK(BM_BuildBoardStage697AndFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
