#pragma once
// The daily gift: a fixed amount of gold, taken once, or twice as much through the second button.
#include "frontend/PopupSetting.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
}
class PlayerData;

class DailyBonusPopup : public PopupSetting {
public:
    static constexpr int kGift = 200;
    static constexpr int kDoubleGift = 400;

    engine::Ptr<engine::Animator> CoinAnimator;
    bool GetTouch = false;  // the gift has been taken

    void Awake() override;
    void Start() override;
    void PressedBackKey() override { OnClickDailyBonus(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;

    // The saved day the gift was last taken (year * 10000 + month * 100 + day).
    static constexpr const char* kTakenKey = "DailyGiftDate";
    static bool IsTakenToday(const PlayerData& player);

    void OnClickDailyBonus() { Take(kGift, "Normal"); }
    void OnCilckRewardDailyBonus() { GetCoinTwice(); }
    void GetCoinTwice() { Take(kDoubleGift, "Twice"); }

private:
    void Take(int gold, const char* trigger);
};
