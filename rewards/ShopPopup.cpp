/*
 * Connects the shop's buttons to the purchase controller and the advert button. Opening fills in
 * the price-pack texts and registers the shop's gold label with the popup host; closing takes that
 * label out again. AdsFree also runs from Update, so a pack bought while the shop is open changes
 * its button without reopening.
 */
#include "rewards/ShopPopup.h"

#include <string>

#include "core/PlayerData.h"
#include "frontend/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "rewards/Purchaser.h"
#include "rewards/RewardAdsButton.h"
#include "rewards/UserGold.h"

void ShopPopup::Awake() {
    for (int pack = 0; pack < 6; ++pack)
        RegisterOperation("Purchurs_" + std::to_string(pack), [this, pack] { Purchurs(pack); });
    RegisterOperation("Purchurs_Ads", [this] { Purchurs_Ads(); });
    RegisterOperation("RestorePurchases", [this] { RestorePurchases(); });
    RegisterOperation("OnClickAdMob", [this] { OnClickAdMob(); });
    RegisterOperation("OnButtonClick", [this] { OnButtonClick(); });
}

void ShopPopup::OnPopupSetting() {
    PlaySound(&SoundManager::PopupShop);
    if (Gold)
        if (PopupManager* host = PopupManager::Find()) host->GoldAdd(Gold.get());
    // Both loops stop at the shorter of the text table and the label list, so a layout with fewer
    // labels is filled as far as it goes.
    for (size_t k = 0; k < 6 && k < TotalGoldValue.size(); ++k)
        if (TotalGoldValue[k]) TotalGoldValue[k]->text = Purchaser::kAmountText[k];
    for (size_t k = 0; k < 5 && k < BonusGoldValue.size(); ++k)
        if (BonusGoldValue[k]) BonusGoldValue[k]->text = std::string(Purchaser::kBonusText[k]) + " Bonus";
    if (Restory) Restory->SetActive(false);
    // A button that has already paid ignores this and stays hidden.
    if (rewardAdsButton) rewardAdsButton->SetActiveMode(true);
    AdsFree();
}

void ShopPopup::AdsFree() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player || !player->IsAdsFree()) return;
    // Called each frame, so the state is checked first and SetActive runs only on a real change.
    if (adsFreeNormalButton && adsFreeNormalButton->activeSelf()) adsFreeNormalButton->SetActive(false);
    if (adsFreeGrayButton && !adsFreeGrayButton->activeSelf()) adsFreeGrayButton->SetActive(true);
}

void ShopPopup::OffPopupSetting() {
    // A second close request, such as the back key during the closing animation, must not remove
    // the gold label twice.
    if (_closing) return;
    _closing = true;
    PlaySound(&SoundManager::PopupShop);
    if (Gold)
        if (PopupManager* host = PopupManager::Find()) host->GoldRemove(Gold.get());
    if (!SetOffTrigger()) engine::Destroy(gameObject());
}

// Packs 0 to 5 are gold and 6 is the ad-free pack; the number goes to the controller unchanged.
void ShopPopup::Purchurs(int pack) {
    if (Purchaser* purchaser = Purchaser::GetInstance()) purchaser->BuyProductId(pack);
    else engine::Debug::Log("ShopPopup: no purchase controller; nothing is bought");
}

void ShopPopup::RestorePurchases() {
    if (Purchaser* purchaser = Purchaser::GetInstance()) purchaser->RestorePurchases();
}

void ShopPopup::OnClickAdMob() {
    // A button found among the children takes precedence over the assigned one.
    if (auto* button = gameObject()->GetComponentInChildren<RewardAdsButton>()) button->ShowAds();
    else if (rewardAdsButton) rewardAdsButton->ShowAds();
}
