// Shuffles: the plain blocks of the on-screen window are dealt at random over the same cells until the
// board offers a move and holds no ready match; in play the blocks then slide to their new cells.
#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/StagePort.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"

namespace {
constexpr int kMaxArrangements = 1002;
}  // namespace

bool TileManager::IsShuffledCell(const GameTile* cell) const {
    if (!cell || !IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE)) return false;
    const GameBlock* b = cell->NormalBlock();
    return b && b->ID() == EID::NORMAL;
}

bool TileManager::Arrange(std::vector<Placement>& destinations) {
    std::vector<GameBlock*> dealt;
    std::vector<GameTile*> free;
    for (const TileRef& ref : boardOrder) {
        GameTile* cell = ref.get();
        if (!IsShuffledCell(cell) || !cell->IsPopAble()) continue;
        dealt.push_back(cell->NormalBlock());
        free.push_back(cell);
    }
    destinations.clear();
    for (GameBlock* b : dealt) {
        const int pick = engine::Random::Range(0, int(free.size()));
        GameTile* to = free[size_t(pick)];
        b->SetTile(to);
        destinations.emplace_back(b, to);
        free.erase(free.begin() + pick);
    }
    auto* manager = BlockManager::GetInstance();
    // Marks left by an earlier search would hide a match.
    if (manager) manager->ClearPopCondition();
    const bool works = manager && IsAbleToMatchWhenSwap() && !manager->PopCheck(false);
    if (manager) manager->ClearPopCondition();
    return works;
}

void TileManager::ShuffleOnBuild() {
    engine::Debug::Log("the new board offers no move: its plain blocks are dealt again");
    std::vector<Placement> starting, placed;
    for (const TileRef& ref : boardOrder)
        if (IsShuffledCell(ref.get()) && ref->IsPopAble()) starting.emplace_back(ref->NormalBlock(), ref);
    bool works = false;
    for (int attempt = 0; attempt < kMaxArrangements && !works; ++attempt) works = Arrange(placed);
    // A board that no arrangement fixes keeps its fill, which holds no ready match; play shuffles it again.
    for (auto& [b, to] : works ? placed : starting)
        if (b && to) {
            b->SetTile(to.get());
            b->SetPosition();
        }
}

void TileManager::SetShuffleTile() { StartBoardRoutine(ShuffleRoutine()); }

void TileManager::ShuffleTest() { SetShuffleTile(); }

engine::Routine TileManager::ShuffleRoutine() {
    ShuffleOn = true;
    co_await engine::WaitForSeconds(0.6f);
    std::vector<Placement> starting;
    for (const TileRef& ref : boardOrder)
        if (IsShuffledCell(ref.get())) starting.emplace_back(ref->NormalBlock(), ref);

    std::vector<Placement> destinations;
    bool works = false;
    for (int attempt = 0; attempt < kMaxArrangements && !works; ++attempt) works = Arrange(destinations);
    // Only a board that no arrangement made playable ends the stage.
    if (!works) {
        engine::Debug::Log("no arrangement of the window offers a move: game over");
        if (auto* stage = StagePort::GetInstance()) stage->GameOver();
        co_await engine::NextFrame();
    }

    for (auto& [b, from] : starting)
        if (b && from) b->SetTile(from.get());
    co_await engine::WaitForSeconds(0.3f);
    for (auto& [b, to] : destinations)
        if (b && to) b->MoveShuffle(to.get());
    co_await engine::WaitUntil([] {
        auto* manager = BlockManager::GetInstance();
        return !manager || manager->IsMovingEnd();
    });
    for (auto& [b, to] : destinations)
        if (b && to) b->SetTile(to.get());
    ShuffleOn = false;
}
