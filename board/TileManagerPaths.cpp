// Look-ups along the drop paths and the barrier test, which the cell rules and the block fall use.
#include "board/GameTile.h"
#include "board/TileManager.h"

// Stores a path whose index 0 is the end of the drop and whose last index is the start, and notes
// each cell's path and position in pathSlots. The first path to claim a cell keeps it, so a cell
// shared with a later path is still looked up on the earlier one.
void TileManager::AddEndToStartPath(std::vector<TileRef> path) {
    const int index = int(endToStartTiles.size());
    pathSlots.resize(tileDictionary.size(), {-1, -1});
    for (int i = 0; i < int(path.size()); ++i)
        if (const int cell = CellIndex(path[size_t(i)].get()); cell >= 0 && pathSlots[size_t(cell)].first < 0)
            pathSlots[size_t(cell)] = {index, i};
    endToStartTiles.push_back(std::move(path));
    // Kept in step with endToStartTiles, one entry per path; it is empty until a merge target is
    // set.
    pathMergeTargets.emplace_back();
    dropOrderDirty = true;
}

// Row-by-row index of a tile, or -1. With 18 columns, cell (3, 2) is 3 + 2 * 18 = 39. The column
// test stops a large x from wrapping into the next row, and the final comparison rejects a tile
// that is not the one stored there.
int TileManager::CellIndex(const GameTile* tile) const {
    if (!tile) return -1;
    const Matrix m = tile->Matrix();
    const int columns = map99Matrix.x * stagedata::kScreenCells;
    if (m.x < 0 || m.y < 0 || m.x >= columns) return -1;
    const size_t i = size_t(m.x + m.y * columns);
    return i < tileDictionary.size() && tileDictionary[i].get() == tile ? int(i) : -1;
}

const std::pair<int, int>* TileManager::PathSlot(const GameTile* tile) const {
    const int cell = CellIndex(tile);
    if (cell < 0 || size_t(cell) >= pathSlots.size() || pathSlots[size_t(cell)].first < 0) return nullptr;
    return &pathSlots[size_t(cell)];
}

bool TileManager::IsExistEndToStartTile(const GameTile* tile) const { return tile && PathSlot(tile); }

// Next means towards the end, so one index lower. At index 0 the path is over and the answer is
// the tile it merges into, or null.
GameTile* TileManager::GetNextTileOrNull(const GameTile* tile) const {
    const auto* slot = PathSlot(tile);
    if (!slot) return nullptr;
    if (slot->second == 0) return pathMergeTargets[size_t(slot->first)].get();
    return endToStartTiles[size_t(slot->first)][size_t(slot->second - 1)].get();
}

// The reverse step, one index higher; the start of the path has no previous tile.
GameTile* TileManager::GetPreviousTileOrNull(const GameTile* _tile) const {
    const auto* slot = PathSlot(_tile);
    if (!slot) return nullptr;
    const auto& path = endToStartTiles[size_t(slot->first)];
    return size_t(slot->second + 1) < path.size() ? path[size_t(slot->second + 1)].get() : nullptr;
}

// Barriers are stored by top and left edge only, so DOWN asks for the top edge of the cell below
// and RIGHT for the left edge of the cell to the right. Anything else is treated as left.
bool TileManager::CheckBarricade(Matrix matrix, EDirection direction) const {
    auto has = [](const auto& barriers, Matrix at) {
        auto it = barriers.find(at);
        return it != barriers.end() && bool(it->second);
    };
    switch (direction) {
        case EDirection::UP: return has(barricadesHorizontalObjs, matrix);
        case EDirection::DOWN: return has(barricadesHorizontalObjs, matrix + Matrix{0, 1});
        case EDirection::RIGHT: return has(barricadesVerticalObjs, matrix + Matrix{1, 0});
        default: return has(barricadesVerticalObjs, matrix);
    }
}
