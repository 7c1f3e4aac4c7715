#include "scenes/RewardShowcases.h"

#include "frontend/PopupManager.h"
#include "scenes/PopupScene.h"

namespace scenes {

void RegisterRewardShowcases() {
    RegisterShowcase("Showcase_Shop", [](PopupManager& h) { h.OnClickShopMainButton(); }, "MainScene");
    RegisterShowcase("Showcase_ShopInStage", [](PopupManager& h) { h.OnClickShopPlayButton(); });
    RegisterShowcase("Showcase_DailyGift", [](PopupManager& h) { h.OnClickDailyBonus(); }, "MainScene");
}

}  // namespace scenes
