/*
 * Turns a stage's rail number into the two sides of the piece and its picture, and keeps the cell
 * it lies on. Setting has to come before RailUnion::ConnectRail, which finds a piece's neighbours
 * from the matrix and sides stored here.
 */
#include "board/Rail.h"

#include <array>

#include "blocks/BlockManager.h"
#include "board/GameTile.h"
#include "core/Highlight.h"

namespace {

struct RailSides {
    EDirection next, pre;
};

// By kind 1 to 12: the side the piece leads to and the side it comes from.
constexpr std::array<RailSides, 12> kRailSides{{
    {EDirection::LEFT, EDirection::RIGHT},
    {EDirection::RIGHT, EDirection::LEFT},
    {EDirection::UP, EDirection::DOWN},
    {EDirection::DOWN, EDirection::UP},
    {EDirection::DOWN, EDirection::RIGHT},
    {EDirection::LEFT, EDirection::DOWN},
    {EDirection::RIGHT, EDirection::DOWN},
    {EDirection::DOWN, EDirection::LEFT},
    {EDirection::RIGHT, EDirection::UP},
    {EDirection::UP, EDirection::LEFT},
    {EDirection::UP, EDirection::RIGHT},
    {EDirection::LEFT, EDirection::UP},
}};

bool IsRailKind(int kind) { return kind >= 1 && kind <= 12; }

}  // namespace

EDirection Rail::NextDirectionOf(int railKind) {
    // Kinds count from 1 and the table from 0: kind 5 reads entry 4, so it leads DOWN and comes
    // from RIGHT.
    return IsRailKind(railKind) ? kRailSides[size_t(railKind - 1)].next : EDirection::NONE;
}

EDirection Rail::PreDirectionOf(int railKind) {
    return IsRailKind(railKind) ? kRailSides[size_t(railKind - 1)].pre : EDirection::NONE;
}

GameTile* Rail::Tile() const { return tile.get(); }

void Rail::Setting(GameTile* _tile, const RailOnMatrix& _railOnMatrix) {
    tile = _tile;
    railOnMatrix = _railOnMatrix;
    const int kind = railOnMatrix.property.railKind;
    // An unknown kind keeps the cell and record just stored, but a fresh piece stays at NONE on
    // both sides and so gets no links of its own.
    if (!IsRailKind(kind)) return;
    nextDirection = NextDirectionOf(kind);
    preDirection = PreDirectionOf(kind);
    auto* manager = BlockManager::GetInstance();
    if (railRenderer && manager) railRenderer->sprite = manager->GetBlockSprite(EID::RAIL, EColor::NONE, kind);
}

void Rail::SetHighlight(bool value) {
    if (!railRenderer) return;
    LiftAboveMask(railRenderer.get(), value, 300);
    SetHighlightLayer(gameObject(), value);
}
