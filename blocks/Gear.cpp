#include "blocks/Gear.h"

#include <algorithm>

#include "blocks/GearCore.h"
#include "board/GameTile.h"

void Gear::AddTiles(const std::vector<GameTile*>& ring) {
    for (GameTile* t : ring) tiles.emplace_back(t);
}

std::vector<GameTile*> Gear::Tiles() const {
    std::vector<GameTile*> out;
    for (const auto& t : tiles) out.push_back(t.get());
    return out;
}

void Gear::Setting(GearCore* core, bool _isClockwise) {
    if (_isClockwise != isClockwise) std::reverse(tiles.begin(), tiles.end());
    isClockwise = _isClockwise;
    if (core) {
        directionSprite = core->Renderer();
        core->SettingGear(this);
    }
    ApplyGear();
}

void Gear::ApplyGear() {
    if (directionSprite) directionSprite->sprite = isClockwise ? clockwise : counterClockwise;
}

void Gear::ChangeDirection() {
    isClockwise = !isClockwise;
    std::reverse(tiles.begin(), tiles.end());
    ApplyGear();
}
