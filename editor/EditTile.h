#pragma once
// One cell of the editor's model: its kind, its drop direction and at most one object per layer.
#include <map>
#include <optional>

#include "board/Tile.h"
#include "core/BlockInfo.h"
#include "core/Enums.h"
#include "platform/math/Vector.h"

class EditTile {
public:
    // A model cell starts as no cell at all until the stage says otherwise.
    EditTile() { tile.Setting({}, ETileKind::VOID, EDirection::DOWN); }

    void Setting(engine::Vector2Int matrix, ETileKind kind, EDirection drop) { tile.Setting(matrix, kind, drop); }
    void SetTileKind(ETileKind kind) { tile.SetTileKind(kind); }
    void SetDropDirection(EDirection drop) { tile.SetDropDirection(drop); }
    engine::Vector2Int Matrix() const { return tile.Matrix(); }
    ETileKind TileKind() const { return tile.TileKind(); }
    EDirection DropDirection() const { return tile.DropDirection(); }

    bool IsExistBlock(EDepth layer) const { return blockDictionary.count(layer) != 0; }
    const BlockInfo* GetObjectOrNull(EDepth layer) const {
        auto it = blockDictionary.find(layer);
        return it == blockDictionary.end() ? nullptr : &it->second;
    }
    // Ordered by layer: the order in which a cell's objects are written.
    const std::map<EDepth, BlockInfo>& GetObjectDictionary() const { return blockDictionary; }

    // False, and nothing changes, when the layer is taken.
    bool InputBlock(EDepth layer, const BlockInfo& info) { return blockDictionary.emplace(layer, info).second; }
    std::optional<BlockInfo> PopBlockOrNull(EDepth layer) {
        auto it = blockDictionary.find(layer);
        if (it == blockDictionary.end()) return std::nullopt;
        BlockInfo info = it->second;
        blockDictionary.erase(it);
        return info;
    }
    void Clear() { blockDictionary.clear(); }
    void Clone(const EditTile& source) { *this = source; }

private:
    std::map<EDepth, BlockInfo> blockDictionary;
    Tile tile;  // the same cell record the board uses
};
