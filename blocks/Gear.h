#pragma once
// A three-by-three gear whose ring of eight cells turns one step after each move; a tap on its core
// reverses it.
#include <vector>

#include "blocks/BigObject.h"

class GameTile;
class GearCore;

class Gear : public BigObject {
public:
    using BigObject::Setting;

    engine::Ptr<engine::SpriteRenderer> directionSprite;
    const engine::Sprite* clockwise = nullptr;         // set on the template
    const engine::Sprite* counterClockwise = nullptr;  // set on the template

    void AddTiles(const std::vector<GameTile*>& ring);
    void Setting(GearCore* core, bool _isClockwise);
    void ApplyGear();
    void ChangeDirection();
    // One step of the ring: every cell's normal and top blocks move on to the next ring cell.
    void Moving();

    bool IsClockwise() const { return isClockwise; }
    std::vector<GameTile*> Tiles() const;

private:
    std::vector<engine::Ptr<GameTile>> tiles;
    bool isClockwise = true;
};
