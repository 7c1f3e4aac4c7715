#pragma once
// One entry of a reward table: what it grants and how much.
#include "core/Enums.h"

struct RewardItem {
    EUseItem useItem = EUseItem::NONE;  // NONE is gold
    int intValue = 0;
};
