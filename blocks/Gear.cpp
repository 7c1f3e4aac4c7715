/*
 * Carries the blocks of a ring of cells one step onward at each turn. The order of the tile list
 * is the direction of travel, so the direction flag and the list order must change together, as
 * Setting and ChangeDirection do. ApplyGear then shows the sprite that fits the flag.
 */
#include "blocks/Gear.h"

#include <algorithm>

#include "blocks/GearCore.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "platform/anim/Animator.h"

// The ring has to be added before a Setting that changes direction, as the reversal there acts
// only on cells already listed.
void Gear::AddTiles(const std::vector<GameTile*>& ring) {
    for (GameTile* t : ring) tiles.emplace_back(t);
}

std::vector<GameTile*> Gear::Tiles() const {
    std::vector<GameTile*> out;
    for (const auto& t : tiles) out.push_back(t.get());
    return out;
}

void Gear::Setting(GearCore* core, bool _isClockwise) {
    // Reversing only on a real change lets Setting be repeated with the same value without
    // upsetting the order.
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

namespace {

struct Carried {
    engine::Ptr<GameBlock> normal, top;
};

// Takes a cell's normal and top blocks off it.
Carried LiftOff(GameTile* cell) {
    Carried c;
    if (!cell) return c;
    c.normal = cell->NormalBlock();
    c.top = cell->GetTopBlockOrNull();
    if (c.normal) cell->RemoveBlock(c.normal.get());
    if (c.top) cell->RemoveBlock(c.top.get());
    return c;
}

// A block that cannot start its slide (still moving) is set on the cell directly, so none is lost.
void Place(GameBlock* block, GameTile* target, bool slides) {
    if (!block || !target) return;
    if (!(slides ? block->Move(target) : block->Drop(target))) {
        block->SetTile(target);
        block->SetPosition();
    }
}

}  // namespace

void Gear::Moving() {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger(isClockwise ? "TurnR" : "TurnL");
    if (tiles.empty()) return;
    Carried carried = LiftOff(tiles.front().get());
    // Each target is emptied before the carried blocks are put down, so nothing is overwritten.
    // With eight cells the targets are 1 to 7 and then 0, which was emptied before the loop and
    // takes the blocks of cell 7.
    for (size_t k = 1; k <= tiles.size(); ++k) {
        GameTile* target = tiles[k % tiles.size()].get();
        Carried next = LiftOff(target);
        Place(carried.normal.get(), target, false);
        Place(carried.top.get(), target, true);
        carried = next;
    }
}
