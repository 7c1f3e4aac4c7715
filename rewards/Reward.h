#pragma once
// Paying one reward into the saved state.
#include "core/RewardItem.h"

class PlayerData;

namespace rewards {

// Adds the amount to the gold or to the booster it names, held to the range of an int.
void Pay(PlayerData& player, const RewardItem& item);

}  // namespace rewards
