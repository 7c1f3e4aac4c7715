/*
 * Turns a reward item into a change of one saved balance: NONE stands for gold, the other values
 * for their booster's count.
 */
#include "rewards/Reward.h"

#include <cstdint>

#include "core/PlayerData.h"
#include "rewards/UserGold.h"

namespace rewards {

void Pay(PlayerData& player, const RewardItem& item) {
    // The sum saturates, so a nearly full balance stops at the int limit instead of wrapping
    // negative.
    auto sum = [&](int have) { return UserGold::SaturatingAdd(have, int64_t{item.intValue}); };
    switch (item.useItem) {
        case EUseItem::NONE: player.SetGold(sum(player.Gold())); break;
        case EUseItem::HAMMER: player.SetItemHammer(sum(player.ItemHammer())); break;
        case EUseItem::CROSS: player.SetItemCross(sum(player.ItemCross())); break;
        case EUseItem::BOMB: player.SetItemBomb(sum(player.ItemBomb())); break;
        case EUseItem::COLOR: player.SetItemColor(sum(player.ItemColor())); break;
    }
}

}  // namespace rewards
