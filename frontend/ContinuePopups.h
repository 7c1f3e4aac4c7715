#pragma once
// The popups that sell play for gold: the continue offer when the moves run out, and the booster purchase
// and use popups.
#include <array>
#include <vector>

#include "frontend/GoldLabel.h"
#include "frontend/PopupSetting.h"
#include "platform/core/GameObject.h"
#include "platform/i18n/Localize.h"
#include "platform/ui/Text.h"

// The price of the continue after `count` continues in this stage.
int ContinuePrice(int count);

class BuyToRemainMovePopup : public PopupSetting {
public:
    std::array<engine::Ptr<engine::GameObject>, 3> _itemList;
    engine::Ptr<engine::ui::Text> _payGold;
    engine::Ptr<GoldLabel> Gold;
    engine::Ptr<engine::GameObject> rewardAdsButton;  // answers "SetActiveMode"
    int ContinueCount = 0;
    bool _isBuyMove = false;

    void Awake() override;
    void OnPopupSetting() override;
    // Declining: the fail popup follows unless a continue was bought.
    void OffPopupSetting() override;

    void WhatCountToContinue(int Count);
    void OnClickContinueStage();
    void OnClickShopButton();
    // The end of the closing animation: the stage applies a bought continue.
    void ContinueCheck();

private:
    bool closing_ = false;
};

// What the two booster popups show: the chosen booster's picture, shadow, name and explanation.
struct BoosterView {
    std::array<engine::Ptr<engine::GameObject>, 4> _itemList, _itemShadow;
    engine::Ptr<engine::Localize> _itemName, _itemInfomation;
    int _itemValues = 0;
    void Show(int WhatItem);
};

class BuyItemPopup : public PopupSetting {
public:
    static constexpr int kBoostersPerPurchase = 4;
    BoosterView view;
    std::array<int, 4> _itemPrice{};
    engine::Ptr<engine::ui::Text> _itemPayGold;
    engine::Ptr<GoldLabel> Gold;
    engine::Ptr<engine::GameObject> rewardAdsButton;

    void Awake() override;
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void ItemSetting(int WhatItem);
    void BuyItem();
    void OnClickShopButton();
};

class UseItemPopup : public PopupSetting {
public:
    BoosterView view;
    engine::Ptr<engine::GameObject> rewardAdsButton;  // answers "ShowAds"

    void Awake() override;
    // Closing cancels the chosen booster.
    void OffPopupSetting() override;
    void ItemSetting(int WhatItem) { view.Show(WhatItem); }
    void OnClickAdMob();

protected:
    bool SetsUpOnStart() const override { return false; }
};
