#include "scenes/RewardShowcases.h"

#include "frontend/PopupManager.h"
#include "platform/core/GameObject.h"
#include "scenes/PopupScene.h"

namespace scenes {

void RegisterRewardShowcases() {
    RegisterShowcase("Showcase_Shop", [](PopupManager& h) { h.OnClickShopMainButton(); }, "MainScene");
    RegisterShowcase("Showcase_ShopInStage", [](PopupManager& h) { h.OnClickShopPlayButton(); });
    RegisterShowcase("Showcase_Roulette", [](PopupManager& h) { h.OnClickRoulette(false); }, "MainScene");
    // The wheel as it turns.
    RegisterShowcase("Showcase_RouletteSpin", [](PopupManager& h) {
        h.OnClickRoulette(false);
        if (engine::GameObject* top = h.TopPopup()) top->SendMessage("OnClickButtonSpin");
    }, "MainScene");
    RegisterShowcase("Showcase_DailyGift", [](PopupManager& h) { h.OnClickDailyBonus(); }, "MainScene");
}

}  // namespace scenes
