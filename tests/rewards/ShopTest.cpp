/*
 * Opens the shop from both of its entry points and buys from it through a fake store that approves
 * purchases. A purchase goes from the popup's button to the store, comes back in a later frame,
 * and changes the player data, from which the gold label and the ad-free button are updated. The
 * tests also check that the shop's gold label is listed with the host only while the shop is open,
 * and that owning the ad-free pack keeps the advert controller from showing a banner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Advertising.h"
#include "platform/services/Purchasing.h"
#include "platform/ui/Text.h"
#include "rewards/Purchaser.h"
#include "rewards/RewardAdsButton.h"
#include "rewards/ShopPopup.h"
#include "rewards/UserGold.h"
#include "scenes/PopupScene.h"
#include "scenes/RewardTemplates.h"

namespace {

using engine::GameObject;
using namespace engine::purchasing;

// The map's host with every reward template, the saved state and a store that says yes at once.
struct ShopWorld : popuptest::Host {
    PlayerData* player = nullptr;

    ShopWorld() {
        // The store is reset and configured before Purchaser exists, and old preferences are
        // deleted before LoadData, so neither starts from what another test left behind.
        PurchaseService::Reset();
        PurchaseService::SetSettings({.answer = PurchaseAnswer::Success, .answerDelay = 0});
        engine::PlayerPrefs::DeleteAll();
        scenes::RegisterRewardTemplates();
        scenes::FillPopupList(*list);
        GameObject* kept = GameObject::Create("Don'tDestroy");
        player = kept->AddComponent<PlayerData>();
        kept->AddComponent<Purchaser>();
        harness.Step();
        player->LoadData();
        harness.Step(2);
    }
    // The store service is static, so the settings made here would otherwise carry over into later
    // tests.
    ~ShopWorld() { PurchaseService::Reset(); }
    ShopPopup* Shop() const {
        auto shops = engine::FindObjectsOfType<ShopPopup>();
        return shops.empty() ? nullptr : shops.front();
    }
    bool Registered(GoldLabel* label) const {
        // The host holds engine pointers, so the raw label is wrapped before it is compared.
        return std::find(host->golds.begin(), host->golds.end(), engine::Ptr<GoldLabel>(label)) != host->golds.end();
    }
};

}  // namespace

TEST(ShopTest, BothShopsLandOnTheShopWithItsPacksAndNoRestoreButton) {
    ShopWorld w;
    // Both ways in run through the same checks on one host. The first shop must be fully gone
    // before the second opens, or Shop() could return the old one.
    for (void (PopupManager::*open)() : {&PopupManager::OnClickShopMainButton, &PopupManager::OnClickShopPlayButton}) {
        (w.host->*open)();
        w.harness.Step();
        ShopPopup* shop = w.Shop();
        ASSERT_NE(shop, nullptr);
        ASSERT_EQ(shop->TotalGoldValue.size(), 6u);
        EXPECT_EQ(shop->TotalGoldValue[0]->text, "430,000");
        EXPECT_EQ(shop->TotalGoldValue[5]->text, "2,000");
        // One entry fewer than the totals: there are six packs but only five bonus labels.
        ASSERT_EQ(shop->BonusGoldValue.size(), 5u);
        EXPECT_EQ(shop->BonusGoldValue[0]->text, "200,000 Bonus");
        EXPECT_EQ(shop->BonusGoldValue[4]->text, "1,000 Bonus");
        EXPECT_FALSE(shop->Restory->activeSelf());
        EXPECT_TRUE(shop->rewardAdsButton->gameObject()->activeSelf());
        EXPECT_TRUE(shop->adsFreeNormalButton->activeSelf());
        EXPECT_FALSE(shop->adsFreeGrayButton->activeSelf());
        EXPECT_TRUE(w.Registered(shop->Gold.get()));
        engine::Ptr<GameObject> alive(shop->gameObject());
        shop->PressedBackKey();
        // The label leaves the host's list as the back key is pressed, while the popup itself
        // still needs some frames to disappear.
        EXPECT_FALSE(w.Registered(shop->Gold.get()));
        EXPECT_TRUE(w.harness.RunUntil([&] { return !alive; }, 120));
    }
}

TEST(ShopTest, APackBoughtInTheShopRollsItsLabelAndTheAdFreePackGreysItsButton) {
    ShopWorld w;
    w.host->OnClickShopMainButton();
    w.harness.Step();
    ShopPopup* shop = w.Shop();
    ASSERT_NE(shop, nullptr);
    shop->Purchurs_0();
    w.harness.Step(2);
    // The balance is credited in full within two frames, while the label only counts up towards
    // it, so the two are checked separately.
    EXPECT_EQ(w.player->Gold(), 430000);
    EXPECT_TRUE(w.harness.RunUntil([&] { return shop->Gold->MyGold == 430000; }, 200));

    shop->Purchurs_Ads();
    // Even with a delay of zero the answer does not arrive inside the call, so the button must not
    // grey before a frame has run.
    EXPECT_TRUE(shop->adsFreeNormalButton->activeSelf());  // the store has not answered yet
    w.harness.Step(2);
    EXPECT_TRUE(w.player->IsAdsFree());
    EXPECT_FALSE(shop->adsFreeNormalButton->activeSelf());
    EXPECT_TRUE(shop->adsFreeGrayButton->activeSelf());
    // The ad-free pack brings no gold; the balance is still that of the first pack.
    EXPECT_EQ(w.player->Gold(), 430000);
    // From now on the advert controller shows no banner and no full-screen advert.
    auto* ads = GameObject::Create("Adverts")->AddComponent<AdsManager>();
    // One frame lets the new component start before InitAds is called on it.
    w.harness.Step();
    ads->InitAds();
    ads->ShowBanner();
    EXPECT_FALSE(ads->isBannerWanted());
    EXPECT_EQ(ads->_admobBanner, nullptr);
    // InitAds touched the static advert service, which this world's destructor does not reset.
    engine::ads::AdService::Reset();
}
