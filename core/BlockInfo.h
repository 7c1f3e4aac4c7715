#pragma once
// A block to create. Tables that key by a BlockInfo key by the record itself (its address), not its values.
#include "core/Enums.h"

struct BlockInfo {
    EID ID = EID::NONE;
    EColor color = EColor::NONE;
    int HP = 1;
    int ETC = 0;  // for a time bomb the turns left

    BlockInfo() = default;
    BlockInfo(EID id, EColor c, int hp, int etc) : ID(id), color(c), HP(hp), ETC(etc) {}
};
