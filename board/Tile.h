#pragma once
// The plain cell record, shared by the board's cells and the stage editor's model cells.
#include "core/Enums.h"
#include "platform/math/Vector.h"

class Tile {
public:
    void Setting(engine::Vector2Int _matrix, ETileKind _tileKind, EDirection _direction) {
        matrix = _matrix;
        tileKind = _tileKind;
        dropDirection = _direction;
    }
    void SetDropDirection(EDirection direction) { dropDirection = direction; }
    void SetTileKind(ETileKind kind) { tileKind = kind; }

    engine::Vector2Int Matrix() const { return matrix; }
    ETileKind TileKind() const { return tileKind; }
    EDirection DropDirection() const { return dropDirection; }

private:
    engine::Vector2Int matrix;
    ETileKind tileKind = ETileKind::NORMAL;
    EDirection dropDirection = EDirection::DOWN;
};
