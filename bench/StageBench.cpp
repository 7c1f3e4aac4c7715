// The player's turn: the hint search on a settled nine-by-nine window with moves and on one without (where
// every swap of the window is tried as well), and whole stages played by the automatic turn, headless.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/StageMapData.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/services/Resources.h"
#include "platform/testing/Harness.h"
#include "scenes/GameScene.h"

namespace {

// The harness is declared first, so it exists before the board scene and the objects made in the
// constructor, and is destroyed last.
struct Scene {
    engine::Harness harness;
    scenes::GameBoardScene scene;

    Scene() {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        if (!std::getenv("PQ_RESOURCES")) engine::Resources::SetRoot(std::string(PQ_SOURCE_DIR) + "/resources");
        scenes::RegisterGameTemplates();
        scene = scenes::BuildGameBoardScene(false);
        auto* data = engine::GameObject::Create("DataContainer")->AddComponent<DataContainer>();
        // Only obstacle data is loaded here. Stage data is left to the user of the scene:
        // HintBoard writes its own, AutoPlay reads one stage from file.
        data->LoadObstacleData();
        scene.pool->Init();
    }
};

// A one-screen board of plain blocks in five colours.
struct HintBoard : Scene {
    // With withMoves the dealt board stays. Otherwise it is repainted so that row 0 reads 0 1 2 3
    // 4 and row 1 reads 2 3 4 0 1. Cells one or two apart differ by 1 or 2 along a row and by 2 or
    // 4 down a column, never by a multiple of 5, so no two equal colours stand ready for a third.
    explicit HintBoard(bool withMoves) {
        // Seeded before the stage opens, so every run gets the same deal.
        engine::Random::InitState(5);
        StageMapData d;
        d.stageNum = 1;
        d.moveCount = 20;
        d.mapSize = stagedata::PackMapSize(1, 1);
        for (EColor c : {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE})
            d.basicBlocks.push_back(stagedata::PackKind(20, EID::NORMAL, c));
        d.missions = {stagedata::kNoMission};
        d.tiles.assign(81, stagedata::PackTile(ETileKind::NORMAL, EDirection::DOWN));
        d.multimapOrder = {0};
        *DataContainer::GetInstance()->GetMapDataOrNULL(1) = d;
        // Must name the slot filled just above, and be set before OpenStage.
        StageManager::StageNumber = 1;
        scenes::OpenStage();
        if (withMoves) return;
        // Colours on a diagonal two apart: no swap lines three up anywhere.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (GameBlock* b = scene.board->GetTileOrNull({x, y})->NormalBlock())
                    b->Setting(EColor((x + 2 * y) % 5), EID::NORMAL, 1, 0);
    }
};

void BM_HintCheck_Settled9x9(benchmark::State& state) {
    HintBoard board(true);
    bool found = false;
    // No frame is stepped between calls, so the timing holds the search alone.
    for (auto _ : state) found = board.scene.blocks->HintCheck().has_value();
    state.counters["found"] = found;
}

void BM_HintCheck_NoMove9x9(benchmark::State& state) {
    HintBoard board(false);
    // Starts at the opposite of the result expected on this board, so a 0 in the counter can only
    // come from a real search.
    bool found = true;
    for (auto _ : state) found = board.scene.blocks->HintCheck().has_value();
    state.counters["found"] = found;
}

// One authored stage played to its end by the automatic turn, each iteration on a fresh scene.
void AutoPlay(benchmark::State& state, int stage) {
    // Frames, moves and seconds add up over all iterations; ended keeps the last one only.
    int64_t frames = 0, moves = 0;
    double seconds = 0;
    bool ended = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Reseeding per iteration, before the scene is built, gives each play the same random
        // sequence.
        engine::Random::InitState(1);
        auto world = std::make_unique<Scene>();
        auto* data = DataContainer::GetInstance();
        data->LoadBaseMapData();
        data->LoadMapData(stage);
        StageManager::StageNumber = stage;
        // This flag and the handler below are static and outlive the scene, so both are reset
        // after the play.
        EditorAutoModeControll::_isAutoMode = true;
        std::optional<StageManager::StageResult> result;
        // The handler writes to the local result by reference, so it must be removed before result
        // goes out of scope at the end of the iteration.
        StageManager::onStageEnd = [&result](const StageManager::StageResult& r) { result = r; };
        state.ResumeTiming();
        // A separate clock, because the counters below need the play time as a number. It covers
        // Init as well as the frames.
        const auto start = std::chrono::steady_clock::now();
        world->scene.logic->Init();
        int64_t n = 0;
        // Stops on the frame that delivers a result, or after 60000 frames if none comes.
        for (; n < 60000 && !result; ++n) world->harness.Step(1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        frames += n;
        // Moves are known only from a result; a play cut off by the limit adds its frames and
        // seconds but no moves.
        moves += result ? result->movesPlayed : 0;
        ended = result.has_value();
        StageManager::onStageEnd = nullptr;
        EditorAutoModeControll::_isAutoMode = false;
        // Freed while the timer is paused, after the handler is cleared, so teardown can't report
        // a stage end.
        world.reset();
        state.ResumeTiming();
    }
    // Each ratio falls back to 0 when its divisor is 0. For example, 1200 frames, 40 moves and 0.6
    // seconds give 30 frames per move and 500 microseconds per frame.
    state.counters["frames_per_move"] = moves ? double(frames) / double(moves) : 0;
    state.counters["moves_per_s"] = seconds > 0 ? double(moves) / seconds : 0;
    state.counters["us_per_frame"] = frames ? seconds * 1e6 / double(frames) : 0;
    state.counters["ended"] = ended;
}

void BM_AutoPlay_OneScreenStage(benchmark::State& state) { AutoPlay(state, 1); }
void BM_AutoPlay_MultiScreenStage(benchmark::State& state) { AutoPlay(state, 98); }

}  // namespace

BENCHMARK(BM_HintCheck_Settled9x9);
BENCHMARK(BM_HintCheck_NoMove9x9);
// One iteration is a whole stage, so the count is fixed at 3 and not left to the library to
// choose.
BENCHMARK(BM_AutoPlay_OneScreenStage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AutoPlay_MultiScreenStage)->Unit(benchmark::kMillisecond)->Iterations(3);
