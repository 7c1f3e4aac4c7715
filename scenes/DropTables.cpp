#include "scenes/DropTables.h"

#include "board/SpecialTileItemList.h"
#include "platform/core/GameObject.h"

namespace scenes {
namespace {

SpecialItemStatus Entry(EID id, int persent, EColor color = EColor::NONE, int hp = 1) {
    return {BlockInfo(id, color, hp, 0), persent};
}

}  // namespace

// Table number = the number a stage gives its special cell. 1 and 2 are the relic stages' tables: the
// DROP_RELIC3 chance there grows with every move without one. The others hand out specials now and then,
// in the colour the stage's mix drew unless the entry names one.
void AddDropTables(engine::GameObject& holder) {
    auto* tables = holder.AddComponent<SpecialTileItemList>();
    tables->specialItemLists = {
        // 0: rockets
        {{Entry(EID::HORIZONTAL, 8), Entry(EID::VERTICAL, 8)}},
        // 1: relics, now and then
        {{Entry(EID::DROP_RELIC3, 10)}},
        // 2: relics, more rarely, with a rocket
        {{Entry(EID::DROP_RELIC3, 5), Entry(EID::HORIZONTAL, 5)}},
        // 3: bombs
        {{Entry(EID::RHOMBUS, 6), Entry(EID::X, 4), Entry(EID::COLOR_BOMB, 2)}},
        // 4: green rockets
        {{Entry(EID::VERTICAL, 12, EColor::GREEN), Entry(EID::HORIZONTAL, 6, EColor::GREEN)}},
    };
}

}  // namespace scenes
