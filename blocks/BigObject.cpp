#include "blocks/BigObject.h"

bool BigObject::Covers(engine::Vector2Int matrix) const {
    const engine::Vector2Int d = matrix - leftTopPosition;
    return d.x >= 0 && d.y >= 0 && d.x < size.x && d.y < size.y;
}

void BigObject::Setting(EColor, engine::Vector2Int matrix, engine::Vector2Int _size) {
    size = _size;
    leftTopPosition = matrix;
    IsEndAnim = true;
}

void BigObject::SidePop(EColor, EDirection, engine::Vector2Int) {}
void BigObject::BombPop(engine::Vector2Int) {}
void BigObject::Damaged() {}
void BigObject::SetHighlight(bool) {}
void BigObject::Clear() {}
