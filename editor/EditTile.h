#pragma once
// One cell of the editor's model: its kind, its drop direction and at most one object per layer.
#include <map>
#include <optional>

#include "core/BlockInfo.h"
#include "core/Enums.h"
#include "platform/math/Vector.h"

class EditTile {
public:
    void Setting(engine::Vector2Int matrix, ETileKind kind, EDirection drop) {
        matrix_ = matrix;
        kind_ = kind;
        drop_ = drop;
    }
    void SetTileKind(ETileKind kind) { kind_ = kind; }
    void SetDropDirection(EDirection drop) { drop_ = drop; }
    engine::Vector2Int Matrix() const { return matrix_; }
    ETileKind TileKind() const { return kind_; }
    EDirection DropDirection() const { return drop_; }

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
    engine::Vector2Int matrix_;
    ETileKind kind_ = ETileKind::VOID;
    EDirection drop_ = EDirection::DOWN;
};
