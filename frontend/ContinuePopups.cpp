/*
 * Sells continues and boosters for gold and hands the outcome to StageManager. While the continue
 * offer or the purchase popup is open, its gold label is registered with the popup host and
 * swapping on the board is off. Too little gold leads to the shop instead of a purchase. A bought
 * continue is applied at the end of the closing animation, while a bought booster is credited at
 * once.
 */
#include "frontend/ContinuePopups.h"

#include <string>

#include "blocks/BlockManager.h"
#include "core/PlayerData.h"
#include "frontend/PopupManager.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"
#include "platform/core/World.h"

namespace {

// The index into these tables is the booster number used throughout: HeldBooster, SetBoosterCount,
// _itemPrice and the view's pictures must keep the same order.
constexpr const char* kBoosterNames[] = {"Hammer", "Cross Bomb", "Circular bomb", "Rainbow Bomb"};
constexpr const char* kBoosterInfos[] = {"HammerInfo", "CrossBombInfo", "CircleBombInfo", "RainbowBombInfo"};

void SetSwapAble(bool value) {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = value;
}

void RegisterGold(GoldLabel* gold) {
    if (PopupManager* host = PopupManager::Find(); host && gold) host->GoldAdd(gold);
}

void UnregisterGold(GoldLabel* gold) {
    if (PopupManager* host = PopupManager::Find(); host && gold) host->GoldRemove(gold);
}

// The index must be 0 to 3, as it is not checked here; BuyItem checks it before calling.
int HeldBooster(const PlayerData& player, int index) {
    const int held[] = {player.ItemHammer(), player.ItemCross(), player.ItemBomb(), player.ItemColor()};
    return held[index];
}

void SetBoosterCount(PlayerData& player, int index, int value) {
    switch (index) {
        case 0: player.SetItemHammer(value); break;
        case 1: player.SetItemCross(value); break;
        case 2: player.SetItemBomb(value); break;
        case 3: player.SetItemColor(value); break;
        default: break;
    }
}

}  // namespace

// The first continue costs 500, the second 700 and each later one 900, so a count of 2 or 5 gives
// 900.
int ContinuePrice(int count) { return count <= 0 ? 500 : count == 1 ? 700 : 900; }

// ---- the continue offer ----

void BuyToRemainMovePopup::Awake() { RegisterOperation("ContinueCheck", [this] { ContinueCheck(); }); }

void BuyToRemainMovePopup::WhatCountToContinue(int Count) {
    ContinueCount = Count;
    if (Count < 0) return;
    // The pictures add up with the count: 0 shows the first, 1 the first two, and 2 or more all
    // three. A negative count has already returned, leaving pictures and price untouched.
    for (int i = 0; i < 3; ++i)
        if (_itemList[size_t(i)]) _itemList[size_t(i)]->SetActive(Count >= i);
    if (_payGold) _payGold->text = std::to_string(ContinuePrice(Count));
}

void BuyToRemainMovePopup::OnPopupSetting() {
    PlaySound(&SoundManager::Popup);
    RegisterGold(Gold.get());
    SetSwapAble(false);
    _isBuyMove = false;
    // The play-test takes no continue: the run ends here and the next one starts.
    if (EditorAutoModeControll::_isAutoMode)
        if (StageManager* stage = StageManager::GetInstance()) stage->NextAutoRun(false);
    if (rewardAdsButton) rewardAdsButton->SendMessage("SetActiveMode", engine::MessageArg(1));
}

// Gold is only compared with the price here, not deducted. Once accepted, closing_ blocks a second
// click and also makes OffPopupSetting return, so a bought continue cannot be followed by the fail
// popup.
void BuyToRemainMovePopup::OnClickContinueStage() {
    if (closing_ || !StageManager::GetInstance() || ContinueCount < 0) return;
    PlayerData* player = PlayerData::GetInstance();
    if (!player || player->Gold() < ContinuePrice(ContinueCount)) {
        if (PopupManager* host = Host()) host->OnClickShopPlayButton();
        return;
    }
    closing_ = true;
    // Set before the trigger, because ContinueCheck does nothing without it.
    _isBuyMove = true;
    // Without a closing animation nothing would call ContinueCheck, so it is called directly
    // before the popup goes.
    if (!SetOffTrigger()) {
        ContinueCheck();
        engine::Destroy(gameObject());
    }
}

// Runs once at most, as closing_ guards it. The closing animation may still call ContinueCheck
// after a refusal, but _isBuyMove is then false and no continue is applied.
void BuyToRemainMovePopup::OffPopupSetting() {
    if (closing_) return;
    closing_ = true;
    PlaySound(&SoundManager::Popup);
    const bool animated = SetOffTrigger();
    UnregisterGold(Gold.get());
    if (!_isBuyMove)
        if (PopupManager* host = Host()) host->OnMissionFail();
    SetSwapAble(true);
    if (!animated) engine::Destroy(gameObject());
}

void BuyToRemainMovePopup::OnClickShopButton() {
    if (PopupManager* host = Host()) host->OnClickShopPlayButton();
}

void BuyToRemainMovePopup::ContinueCheck() {
    if (!_isBuyMove) return;
    _isBuyMove = false;  // one continue per purchase, whatever calls this again
    UnregisterGold(Gold.get());
    if (StageManager* stage = StageManager::GetInstance()) stage->ContinueStage();
}

// ---- the booster popups ----

void BoosterView::Show(int WhatItem) {
    _itemValues = WhatItem;
    // An index out of range is stored but leaves the display alone; BuyItem tests the range again
    // before it charges.
    if (WhatItem < 0 || WhatItem > 3) return;
    if (_itemName) _itemName->SetTerm(kBoosterNames[WhatItem]);
    if (_itemInfomation) _itemInfomation->SetTerm(kBoosterInfos[WhatItem]);
    for (int i = 0; i < 4; ++i) {
        if (_itemList[size_t(i)]) _itemList[size_t(i)]->SetActive(i == WhatItem);
        if (_itemShadow[size_t(i)]) _itemShadow[size_t(i)]->SetActive(i == WhatItem);
    }
}

void BuyItemPopup::Awake() {
    RegisterOperation("ItemSetting", [this](const engine::MessageArg& a) {
        // A message whose argument is not an int is ignored.
        if (auto* i = std::get_if<int>(&a)) ItemSetting(*i);
    });
}

void BuyItemPopup::ItemSetting(int WhatItem) {
    view.Show(WhatItem);
    if (WhatItem >= 0 && WhatItem < 4 && _itemPayGold) _itemPayGold->text = std::to_string(_itemPrice[size_t(WhatItem)]);
}

void BuyItemPopup::OnPopupSetting() {
    PlaySound(&SoundManager::Popup);
    RegisterGold(Gold.get());
    SetSwapAble(false);
    if (rewardAdsButton) rewardAdsButton->SendMessage("SetActiveMode", engine::MessageArg(1));
}

// Charges and credits in one step: with 2 hammers held, a purchase leaves 6. Too little gold opens
// the shop and keeps this popup open, so the player can return and buy.
void BuyItemPopup::BuyItem() {
    const int index = view._itemValues;
    if (PlayerData* player = PlayerData::GetInstance(); player && index >= 0 && index < 4) {
        const int price = _itemPrice[size_t(index)];
        if (player->Gold() < price) {
            if (PopupManager* host = Host()) host->OnClickShopPlayButton();
        } else {
            player->SetGold(player->Gold() - price);
            SetBoosterCount(*player, index, HeldBooster(*player, index) + kBoostersPerPurchase);
            // The labels are refreshed before OffPopupSetting takes this popup's own label off the
            // host's list.
            if (PopupManager* host = Host()) host->GoldRefresh();
            OffPopupSetting();
        }
    }
    // Runs after every outcome, a refused purchase included, so the stage's display is renewed
    // each time.
    if (StageManager* stage = StageManager::GetInstance()) stage->SetUI();
}

void BuyItemPopup::OffPopupSetting() {
    PlaySound(&SoundManager::Popup);
    UnregisterGold(Gold.get());
    SetSwapAble(true);
    engine::Destroy(gameObject());
}

void BuyItemPopup::OnClickShopButton() {
    if (PopupManager* host = Host()) host->OnClickShopPlayButton();
}

void UseItemPopup::Awake() {
    RegisterOperation("ItemSetting", [this](const engine::MessageArg& a) {
        if (auto* i = std::get_if<int>(&a)) ItemSetting(*i);
    });
    // SetsUpOnStart returns false for this popup, so its set-up is offered by name for a caller to
    // start.
    RegisterOperation("OnPopupSetting", [this] { OnPopupSetting(); });
}

void UseItemPopup::OffPopupSetting() {
    if (StageManager* stage = StageManager::GetInstance()) stage->CancelItem();
    engine::Destroy(gameObject());
}

void UseItemPopup::OnClickAdMob() {
    if (rewardAdsButton) rewardAdsButton->SendMessage("ShowAds");
}
