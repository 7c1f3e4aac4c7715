// One end-of-turn obstacle step on a screen that holds every living obstacle: lava, bandages, both time
// bombs (one about to go off), chameleons, turn boxes, a rail loop, a rail line and two gears.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchScene.h"
#include "blocks/BlockManager.h"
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

// Builds the stage in memory, so no stage file is needed: plain tiles and block kinds first, then
// single-cell objects from a table, then the two rail tracks.
StageMapData BusiestStage() {
    StageMapData d;
    d.stageNum = 9002;
    d.moveCount = 30;
    d.mapSize = stagedata::PackMapSize(1, 1);
    for (int c = 0; c < 5; ++c) d.basicBlocks.push_back(stagedata::PackKind(20, EID::NORMAL, static_cast<EColor>(c)));
    d.multimapOrder = {stagedata::PackScreen(0, 0)};
    d.missions = {stagedata::PackKind(50, EID::LAVA, EColor::NONE)};
    // One entry per cell of a single screen, 9 x 9 = 81.
    d.tiles.assign(81, stagedata::PackTile(ETileKind::NORMAL, EDirection::DOWN));
    struct Placed {
        int x, y;
        EID id;
        int etc;
        EColor color;
        int hp;
    };
    // No cell is listed twice, and none is a rail cell of the two tracks below.
    const Placed placed[] = {
        {0, 0, EID::LAVA, 0, EColor::NONE, 1},          {1, 0, EID::LAVA, 0, EColor::NONE, 2},
        {8, 0, EID::BANDAGE, 0, EColor::NONE, 1},       {8, 1, EID::BANDAGE, 0, EColor::NONE, 2},
        {4, 0, EID::TIMEBOMB_ICE, 1, EColor::RED, 1},   {6, 0, EID::TIMEBOMB_LAVA, 7, EColor::BLUE, 1},
        {2, 8, EID::TIMEBOMB_LAVA, 1, EColor::GREEN, 1}, {0, 4, EID::CHAMELEON, 0, EColor::YELLOW, 1},
        {8, 4, EID::CHAMELEON, 0, EColor::PURPLE, 1},   {4, 8, EID::TURN_BOX, 0, EColor::NONE, 1},
        {6, 8, EID::TURN_BOX, 0, EColor::RED, 1},       {1, 2, EID::GEAR, 0, EColor::NONE, 1},
        {5, 2, EID::GEAR, 1, EColor::NONE, 1},
    };
    for (const Placed& p : placed) stagedata::AddObject(d, {p.x, p.y}, p.id, p.etc, ToInt(p.color), p.hp);
    // Each row is x, y and a last value. The cells run round a two-by-two ring: (3,6), (4,6),
    // (4,7), (3,7). A rail passes 1 where other objects pass their colour, and the row's last
    // value where they pass hp.
    const int loop[][3] = {{3, 6, 7}, {4, 6, 8}, {4, 7, 12}, {3, 7, 11}};
    for (const auto& r : loop) stagedata::AddObject(d, {r[0], r[1]}, EID::RAIL, stagedata::PackRailEtc(1, false), 1, r[2]);
    // Four cells, x 5 to 8 in row 6, beginning right beside ring cell (4,6). The line passes 2 in
    // both places where the ring passes 1.
    for (int x = 5; x < 9; ++x) stagedata::AddObject(d, {x, 6}, EID::RAIL, stagedata::PackRailEtc(2, false), 2, 2);
    return d;
}

// The base takes the stage first, then the stage is opened and two frames run, so the first frames
// after opening stay out of the timing.
struct Scene : bench::BenchScene {
    explicit Scene(const StageMapData& stage) : BenchScene(stage) {
        scenes::OpenStage();
        harness.Step(2);
    }
};

// Frames from ActiveObstacle until the obstacle state may go on, and the CPU time they take.
void BM_EndOfTurnStepBusiestStage(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const StageMapData stage = BusiestStage();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The obstacle step changes the board, so every iteration gets a new scene, built while
        // the timer is paused.
        auto scene = std::make_unique<Scene>(stage);
        BlockManager* blocks = scene->objects.blocks.get();
        state.ResumeTiming();
        blocks->ActiveObstacle();
        // The flag is read before each Step, so frames counts the steps needed, and is 0 if the
        // flag is already up after ActiveObstacle. The limit of 10000 ends a run whose flag never
        // rises.
        for (frames = 0; !blocks->IsEndObstacleActive && frames < 10000; ++frames) scene->harness.Step();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    // This is the last iteration's count, not a sum or a mean; 10000 means the limit was reached.
    state.counters["frames"] = frames;
}
BENCHMARK(BM_EndOfTurnStepBusiestStage)->Unit(benchmark::kMillisecond);

}  // namespace
