#include "scenes/RewardShowcases.h"

#include "core/PlayerData.h"
#include "frontend/PopupManager.h"
#include "platform/core/GameObject.h"
#include "rewards/Purchaser.h"
#include "rewards/StarChest.h"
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
    RegisterShowcase("Showcase_StarChest", [](PopupManager& h) {
        if (PlayerData* player = PlayerData::GetInstance()) player->SaveGameInt(starchest::kOfferKey, 1);
        h.OnClickStarChest();
    }, "MainScene");
    // The chest as it opens and shows what it paid.
    RegisterShowcase("Showcase_StarChestOpening", [](PopupManager& h) {
        if (PlayerData* player = PlayerData::GetInstance()) player->SaveGameInt(starchest::kOfferKey, 1);
        h.OnClickStarChest();
        if (engine::GameObject* top = h.TopPopup())
            if (auto* chest = top->GetComponentInChildren<StarChestScript>()) chest->StartAnim();
    }, "MainScene");
    // A pack bought from the shop: the store's dialog in a window, or with --purchase-answer success the
    // coins flying in and the labels rolling.
    RegisterShowcase("Showcase_ShopPurchase", [](PopupManager& h) {
        h.OnClickShopMainButton();
        if (Purchaser* purchaser = Purchaser::GetInstance()) purchaser->BuyProductId(2);
    }, "MainScene");
    RegisterShowcase("Showcase_DailyGift", [](PopupManager& h) { h.OnClickDailyBonus(); }, "MainScene");
}

}  // namespace scenes
