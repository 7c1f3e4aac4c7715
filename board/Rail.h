#pragma once
// One rail piece on a cell: where blocks come from and where they go, and the links to its neighbours.
#include "board/RailOnMatrix.h"
#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Renderer.h"

class GameTile;

class Rail : public engine::Behaviour {
public:
    engine::Ptr<engine::SpriteRenderer> railRenderer;  // set in the template

    const RailOnMatrix& RailProperty() const { return railOnMatrix; }
    Rail* NextRail() const { return nextRail.get(); }
    Rail* PreRail() const { return preRail.get(); }
    GameTile* Tile() const;
    EDirection NextDirection() const { return nextDirection; }
    EDirection PreDirection() const { return preDirection; }

    void Setting(GameTile* _tile, const RailOnMatrix& _railOnMatrix);
    void SetNextRail(Rail* rail) { nextRail = rail; }
    void SetPreRail(Rail* rail) { preRail = rail; }
    void SetHighlight(bool value);

    // The sides a kind leads to and comes from; NONE for a kind outside 1 to 12.
    static EDirection NextDirectionOf(int railKind);
    static EDirection PreDirectionOf(int railKind);

private:
    engine::Ptr<GameTile> tile;
    RailOnMatrix railOnMatrix;
    engine::Ptr<Rail> nextRail;
    engine::Ptr<Rail> preRail;
    EDirection nextDirection = EDirection::NONE;
    EDirection preDirection = EDirection::NONE;
};
