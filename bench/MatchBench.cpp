// Cost of one match search: a full nine-by-nine window (random, or settled as after a fall), and a stage of
// three by three screens searched in play (window only) and at build time (the whole stage). Once over a
// plain grid (the search alone), once over the built game board (cells, blocks and drop rules as the game
// asks them).
#include <benchmark/benchmark.h>

#include <vector>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/LiveMatchBoard.h"
#include "blocks/MatchBoard.h"
#include "blocks/MatchFinder.h"
#include "blocks/ShapeRecognizer.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/StageMapData.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/testing/Harness.h"
#include "scenes/GameScene.h"

namespace {

class GridBoard : public MatchBoard {
public:
    // A settled grid has no line of three, as the board stands after a fall; groups of three or more
    // that hold no line remain.
    GridBoard(int width, int height, int colours, uint64_t seed, bool settled = false)
        : w_(width), cells_(size_t(width * height)) {
        engine::Random::InitState(seed);
        for (int i = 0; i < width * height; ++i) {
            do cells_[size_t(i)].color = EColor(engine::Random::Range(0, colours));
            while (settled && colours > 1 && EndsLine(i));
        }
        for (int i = 0; i < width * height; ++i) registry_.push_back({i % w_, i / w_});
        SetArea({0, 0}, width, height);
        SetPreViewWindow({0, 0});
    }
    // The registry holds the blocks in board order.
    int BlockCount() const override { return int(registry_.size()); }
    std::optional<Pos> NormalBlockTile(int i) const override { return registry_[size_t(i)]; }
    void ClearMarks() {
        for (auto& c : cells_) c.mark = false;
        Invalidate();
    }

private:
    struct Cell {
        EColor color = EColor::RED;
        bool mark = false;
    };
    void FillCell(Pos p, CellInfo& info) const override {
        const Cell& c = cells_[index(p)];
        info.tile = info.popAble = info.block = true;
        info.color = c.color;
        info.id = EID::NORMAL;
        info.dropAble = true;
        info.mark = c.mark;
    }
    void MarkWritten(Pos p) override { cells_[index(p)].mark = true; }
    void AppendSeeds(std::vector<Pos>& out, bool windowOnly) const override {
        for (Pos p : registry_)
            if (!windowOnly || IsPreViewTile(p)) out.push_back(p);
    }
    size_t index(Pos p) const { return size_t(p.y * w_ + p.x); }
    // Whether cell i is the third of a line with the two before it in its row or its column.
    bool EndsLine(int i) const {
        const EColor c = cells_[size_t(i)].color;
        const bool row = i % w_ >= 2 && cells_[size_t(i - 1)].color == c && cells_[size_t(i - 2)].color == c;
        const bool column = i >= 2 * w_ && cells_[size_t(i - w_)].color == c && cells_[size_t(i - 2 * w_)].color == c;
        return row || column;
    }
    int w_;
    std::vector<Cell> cells_;
    std::vector<Pos> registry_;
};

void Search(benchmark::State& state, int screens, bool isFirstSetting, bool settled = false) {
    GridBoard board(9 * screens, 9 * screens, int(state.range(0)), 7, settled);
    size_t groups = 0;
    for (auto _ : state) {
        board.ClearMarks();
        MatchFinder finder(board);
        auto found = finder.PopCheck(isFirstSetting);
        ShapeRecognizer shapes(board);
        for (const auto& g : found) benchmark::DoNotOptimize(shapes.ItemCreateCheck(g));
        groups = found.size();
    }
    state.counters["groups"] = double(groups);
}

void BM_MatchSearch_Window9x9(benchmark::State& state) { Search(state, 1, false); }
void BM_MatchSearch_Window9x9_Settled(benchmark::State& state) { Search(state, 1, false, true); }
void BM_MatchSearch_Stage3x3Screens_InPlay(benchmark::State& state) { Search(state, 3, false); }
void BM_MatchSearch_Stage3x3Screens_Build(benchmark::State& state) { Search(state, 3, true); }

// A built game board of screens x screens, every cell NORMAL, five colours.
struct GameBoard {
    engine::Harness harness;
    scenes::GameBoardScene scene;

    explicit GameBoard(int screens) {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        engine::Random::InitState(11);
        scenes::RegisterGameTemplates();
        scene = scenes::BuildGameBoardScene(false);
        engine::GameObject::Create("DataContainer")->AddComponent<DataContainer>();
        scene.pool->Init();
        StageMapData d;
        d.stageNum = 1;
        d.moveCount = 20;
        d.mapSize = stagedata::PackMapSize(screens, screens);
        for (EColor c : {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE})
            d.basicBlocks.push_back(stagedata::PackKind(20, EID::NORMAL, c));
        d.missions = {stagedata::kNoMission};
        d.tiles.assign(size_t(81 * screens * screens), stagedata::PackTile(ETileKind::NORMAL, EDirection::DOWN));
        d.multimapOrder = {0};
        *DataContainer::GetInstance()->GetMapDataOrNULL(1) = d;
        StageManager::StageNumber = 1;
        scenes::OpenStage();
    }
    // Paints a few lines into the window so the search has groups to find.
    void PaintLines() {
        for (int y = 0; y < 9; y += 3)
            for (int x = 0; x < 3; ++x)
                if (GameBlock* b = scene.board->GetTileOrNull({x + y % 6, y})->NormalBlock())
                    b->Setting(EColor::ORANGE, EID::NORMAL, 1, 0);
    }
};

void BoardSearch(benchmark::State& state, int screens, bool isFirstSetting, bool withLines) {
    GameBoard board(screens);
    if (withLines) board.PaintLines();
    BlockManager& blocks = *board.scene.blocks;
    size_t groups = 0;
    for (auto _ : state) {
        blocks.ClearPopCondition();
        blocks.PopCheck(isFirstSetting);
        groups = blocks.PopList().size();
    }
    blocks.ClearPopCondition();
    state.counters["groups"] = double(groups);
}

// The live board's share of a pop check: the window's cells read into a view, no search.
void BM_BoardFill_Window9x9(benchmark::State& state) {
    GameBoard board(1);
    const std::vector<GameBlock*> blocks = board.scene.blocks->Blocks();
    const LiveMatchBoard::Registry registry(blocks.begin(), blocks.end());
    LiveMatchBoard view;
    for (auto _ : state) {
        view.Renew(board.scene.board.get(), &registry);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) benchmark::DoNotOptimize(view.Cell({x, y}).flags);
    }
}

void BM_BoardPopCheck_Window9x9(benchmark::State& state) { BoardSearch(state, 1, false, state.range(0) != 0); }
void BM_BoardPopCheck_Stage3x3Screens_InPlay(benchmark::State& state) { BoardSearch(state, 3, false, state.range(0) != 0); }
void BM_BoardPopCheck_Stage3x3Screens_Build(benchmark::State& state) { BoardSearch(state, 3, true, false); }

}  // namespace

// The argument: 0 a settled board with no match, 1 three lines painted into the window.
BENCHMARK(BM_BoardPopCheck_Window9x9)->Arg(0)->Arg(1);
BENCHMARK(BM_BoardPopCheck_Stage3x3Screens_InPlay)->Arg(0)->Arg(1);
BENCHMARK(BM_BoardPopCheck_Stage3x3Screens_Build);
BENCHMARK(BM_BoardFill_Window9x9);

// The argument is the number of colours: fewer colours make bigger groups.
BENCHMARK(BM_MatchSearch_Window9x9)->Arg(3)->Arg(5)->Arg(6);
BENCHMARK(BM_MatchSearch_Window9x9_Settled)->Arg(5);
BENCHMARK(BM_MatchSearch_Stage3x3Screens_InPlay)->Arg(5);
BENCHMARK(BM_MatchSearch_Stage3x3Screens_Build)->Arg(3)->Arg(5);
