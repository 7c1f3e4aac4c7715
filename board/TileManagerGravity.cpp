// Drop paths and gravity: the paths are built once per stage from the cells' drop directions, ladders and
// tunnels; each drop step marks the blocks that will fall (straight along their path, or diagonally into
// a neighbouring path) and then starts those falls, downstream cells first.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DynamicObjectPool.h"
#include "platform/core/Routine.h"

namespace {

constexpr int kMaxBackwardCells = 1000;
constexpr float kGravityWaveDelay = 0.15f;

// The cell a fall from `cell` reaches in one step: its tunnel exit, else its neighbour in `direction`
// passed on through ladders.
GameTile* FallTarget(const GameTile& cell, EDirection direction) {
    if (GameTile* exit = cell.ExitTile()) return exit;
    return GameTile::PassLadders(cell.GetConnectTileOrNull(direction));
}

// The diagonal a pass of `side` (LEFT or RIGHT) aims at for a cell dropping in `drop`.
EDirection DiagonalOf(EDirection drop, EDirection side) {
    const bool right = side == EDirection::RIGHT;
    switch (drop) {
        case EDirection::UP: return right ? EDirection::UP_LEFT : EDirection::UP_RIGHT;
        case EDirection::LEFT: return right ? EDirection::DOWN_LEFT : EDirection::UP_LEFT;
        case EDirection::RIGHT: return right ? EDirection::UP_RIGHT : EDirection::DOWN_RIGHT;
        case EDirection::DOWN: return right ? EDirection::DOWN_RIGHT : EDirection::DOWN_LEFT;
        default: return right ? EDirection::RIGHT : EDirection::NONE;
    }
}

}  // namespace

// ---- building the paths ----

void TileManager::ConnectEndToStartTile() {
    // The walk that took each cell.
    std::unordered_map<const GameTile*, int> takenBy;
    for (const TileRef& startRef : startTiles) {
        GameTile* current = startRef.get();
        if (!current) continue;
        const int walk = int(endToStartTiles.size());
        std::vector<TileRef> path;
        GameTile* meeting = nullptr;
        while (current) {
            if (takenBy.try_emplace(current, walk).second) path.emplace_back(current);
            if (current->TileKind() == ETileKind::END) break;
            GameTile* next = FallTarget(*current, current->DropDirection());
            if (!next || next->TileKind() == ETileKind::VOID) break;
            if (auto it = takenBy.find(next); it != takenBy.end()) {
                // Ran into an earlier path: its blocks go on along that one.
                if (it->second != walk) meeting = next;
                break;
            }
            current = next;
        }
        std::reverse(path.begin(), path.end());
        AddEndToStartPath(std::move(path));
        if (meeting) pathMergeTargets.back() = meeting;
    }
    for (const TileRef& endRef : endTiles) {
        GameTile* current = endRef.get();
        if (!current || IsExistEndToStartTile(current)) continue;
        std::vector<TileRef> path;
        while (current && int(path.size()) < kMaxBackwardCells) {
            path.emplace_back(current);
            if (GameTile* entrance = current->EntranceTile()) {
                GameTile* exit = entrance->ExitTile();
                current = exit && exit->Matrix() == current->Matrix() ? entrance : nullptr;
                continue;
            }
            GameTile* upstream = current->GetConnectTileOrNull(current->ReverseDirection());
            GameTile* into = upstream ? upstream->GetConnectTileOrNull(upstream->DropDirection()) : nullptr;
            current = into && into->Matrix() == current->Matrix() ? upstream : nullptr;
        }
        AddEndToStartPath(std::move(path));
    }
}

// Every cell of every path, each once, downstream before upstream: from the END cells up every path that
// holds a cell, then up the paths that run into another path where they meet it, then whatever paths
// neither reaches from their own first cell.
void TileManager::BuildDropOrder() {
    dropOrder.clear();
    std::unordered_map<const GameTile*, std::vector<GameTile*>> upstream;
    for (size_t p = 0; p < endToStartTiles.size(); ++p) {
        const auto& path = endToStartTiles[p];
        for (size_t i = 1; i < path.size(); ++i)
            if (path[i - 1] && path[i]) upstream[path[i - 1].get()].push_back(path[i].get());
        if (GameTile* meeting = pathMergeTargets[p].get(); meeting && !path.empty() && path.front())
            upstream[meeting].push_back(path.front().get());
    }
    std::unordered_set<const GameTile*> seen;
    auto walkFrom = [&](GameTile* root) {
        if (!root || !seen.insert(root).second) return;
        size_t head = dropOrder.size();
        dropOrder.emplace_back(root);
        for (; head < dropOrder.size(); ++head) {
            auto it = upstream.find(dropOrder[head].get());
            if (it == upstream.end()) continue;
            for (GameTile* up : it->second)
                if (seen.insert(up).second) dropOrder.emplace_back(up);
        }
    };
    for (const TileRef& end : endTiles) walkFrom(end.get());
    for (const auto& path : endToStartTiles)
        if (!path.empty()) walkFrom(path.front().get());
    dropOrderDirty = false;
}

// ---- the gravity check ----

bool TileManager::DropCheck() {
    bool a = CheckDirectionDrop(EDirection::LEFT);
    if (!a) a = CheckDirectionDrop(EDirection::RIGHT);
    const bool b = CheckDrop();
    bool c = CheckDirectionDrop(EDirection::LEFT);
    if (!c) c = CheckDirectionDrop(EDirection::RIGHT);
    return a || b || c;
}

bool TileManager::CheckDrop() {
    bool marked = false;
    for (const auto& path : endToStartTiles)
        for (const TileRef& ref : path) {
            GameTile* cell = ref.get();
            // A path's END has no way on; the first cell of a path that runs into another does.
            if (!cell || !GetNextTileOrNull(cell) || !cell->IsDropAble(cell->DropDirection())) continue;
            GameTile* target = FallTarget(*cell, cell->DropDirection());
            if (!target || !target->IsDroppedAble()) continue;
            if (GameBlock* block = cell->NormalBlock()) {
                block->IsDropped = true;
                marked = true;
            }
        }
    return marked;
}

// Walking down from `cell`'s downstream neighbour over cells whose blocks may fall: does a cell that takes
// a fall come before one that holds its block? The answers for the cells passed are kept until the next
// mark, so a full column is walked once per pass, not once per cell.
bool TileManager::FallOpensBelow(GameTile* cell) {
    fallWalk.clear();
    bool opens = false;
    for (GameTile* n = GetNextTileOrNull(cell); n; n = GetNextTileOrNull(n)) {
        if (n->IsDroppedAble()) {
            opens = true;
            break;
        }
        if (!n->IsDropAble(EDirection::NONE)) break;
        const int i = CellIndex(n);
        if (i >= 0 && fallMemoStamp[size_t(i)] == fallMemoGeneration) {
            opens = fallMemo[size_t(i)];
            break;
        }
        if (i >= 0) fallWalk.push_back(i);
        if (fallWalk.size() > tileDictionary.size()) break;  // a loop of paths
    }
    for (int i : fallWalk) {
        fallMemoStamp[size_t(i)] = fallMemoGeneration;
        fallMemo[size_t(i)] = opens;
    }
    return opens;
}

bool TileManager::CheckDirectionDrop(EDirection direction) {
    bool marked = false;
    fallMemo.resize(tileDictionary.size());
    fallMemoStamp.resize(tileDictionary.size(), 0);
    ++fallMemoGeneration;
    for (const auto& path : endToStartTiles)
        for (const TileRef& ref : path) {
            GameTile* cell = ref.get();
            if (!cell || !cell->IsDropAble(EDirection::NONE)) continue;
            if (FallOpensBelow(cell)) continue;  // it falls straight, now or once the cells below move
            const EDirection t = DiagonalOf(cell->DropDirection(), direction);
            GameTile* target = cell->GetConnectTileOrNull(t);
            if (!target || !target->IsDroppedAble() || !CheckNotBlockState(target, cell, direction)) continue;
            GameBlock* waiting = target->NormalBlock();
            if (waiting && !waiting->IsDropped) continue;
            cell->SideDropDirection = t;
            cell->IsSideDrop = true;
            if (GameBlock* block = cell->NormalBlock()) block->IsDropped = true;
            target->IsDroppedBlock = true;
            marked = true;
            ++fallMemoGeneration;  // the cell now takes a fall: walks that passed it read otherwise
        }
    return marked;
}

bool TileManager::CheckNotBlockState(GameTile* targetTile, GameTile* basicTile, EDirection direction) const {
    if (!targetTile || !basicTile) return false;
    if (!targetTile->IsDroppedAble() || targetTile->TileKind() == ETileKind::START) return false;
    GameTile* prev = GetPreviousTileOrNull(targetTile);
    if (!prev) return true;
    const Matrix basic = basicTile->Matrix();
    if (GameTile* next = GetNextTileOrNull(basicTile)) {
        const bool besideNext = CheckBarricade(next->Matrix(), direction);
        if (CheckBarricade(basic, direction) && besideNext) return false;
        if (CheckBarricade(prev->Matrix(), prev->DropDirection()) && besideNext) return false;
    }
    if (prev->TileKind() == ETileKind::VOID) return true;
    const bool belowBasic = CheckBarricade(basic, basicTile->DropDirection());
    if (belowBasic && CheckBarricade(prev->Matrix(), prev->DropDirection())) return false;
    if (belowBasic && CheckBarricade(basic, direction)) return false;
    // A block above the target that will fall straight in, or a START that will feed it, keeps it. An
    // empty cell that lets nothing in (a box over it) feeds nothing either.
    GameTile* current = prev;
    for (size_t guard = TileCount() + 1; current->TileKind() != ETileKind::START; --guard) {
        if (current->IsDropAble(current->DropDirection())) return false;
        if (current->NormalBlock() || !current->IsDroppedAble()) return true;
        current = GetPreviousTileOrNull(current);
        if (!current || guard == 0) return true;
    }
    if (GameBlock* block = current->NormalBlock())
        if (!block->IsDropAble() || !current->IsDropAble(EDirection::NONE)) return true;
    if (GameBlock* top = current->GetTopBlockOrNull(); top && !top->Property().moveProperty.AnotherDrop) return true;
    return false;
}

// ---- falling ----

void TileManager::Drop() {
    if (dropOrderDirty) BuildDropOrder();
    for (const TileRef& ref : dropOrder)
        if (GameTile* cell = ref.get()) cell->Drop();
}

void TileManager::DropTest() {
    if (CheckDrop()) Drop();
}

// ---- the drop-direction arrows ----

void TileManager::ShowGravity() { StartBoardRoutine(GravityWaves()); }

engine::Routine TileManager::GravityWaves() {
    std::vector<TileRef> wave = startTiles;
    std::vector<TileRef> nextWave;
    auto* pool = DynamicObjectPool::GetInstance();
    while (!wave.empty()) {
        nextWave.clear();
        for (const TileRef& ref : wave) {
            GameTile* cell = ref.get();
            if (!cell) continue;
            if (engine::GameObject* arrow = pool ? pool->GetObjectForType("GravityObj", false) : nullptr) {
                arrow->transform()->SetLocalPosition(cell->GetPosition());
                arrow->transform()->SetLocalRotation(FacingAngle(cell->DropDirection()));
            }
            if (GameTile* next = GetNextTileOrNull(cell)) {
                next = GameTile::PassCells(next, ETileKind::VOID);
                if (next) nextWave.emplace_back(next);
            }
        }
        std::swap(wave, nextWave);
        co_await engine::WaitForSeconds(kGravityWaveDelay);
    }
}
