#pragma once
// The coin shop: six gold packs and the ad-free pack, bought through the purchase controller, with a
// watch-an-advert button and the shop's own gold label.
#include <vector>

#include "frontend/PopupSetting.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine
class RewardAdsButton;
class UserGold;

class ShopPopup : public PopupSetting {
public:
    engine::Ptr<engine::GameObject> Restory;
    engine::Ptr<UserGold> Gold;  // may be empty
    std::vector<engine::Ptr<engine::ui::Text>> TotalGoldValue;
    std::vector<engine::Ptr<engine::ui::Text>> BonusGoldValue;
    engine::Ptr<RewardAdsButton> rewardAdsButton;
    engine::Ptr<engine::GameObject> adsFreeGrayButton, adsFreeNormalButton;

    void Awake() override;
    void Update() override { AdsFree(); }
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlaySound(&SoundManager::ButtonPush); }

    void AdsFree();

    void Purchurs(int pack);
    void Purchurs_0() { Purchurs(0); }
    void Purchurs_1() { Purchurs(1); }
    void Purchurs_2() { Purchurs(2); }
    void Purchurs_3() { Purchurs(3); }
    void Purchurs_4() { Purchurs(4); }
    void Purchurs_5() { Purchurs(5); }
    void Purchurs_Ads() { Purchurs(6); }
    void RestorePurchases();
    void OnClickAdMob();

private:
    bool _closing = false;
};
