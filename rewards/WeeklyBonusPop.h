#pragma once
// The weekly login bonus: one cover per day of a repeating cycle, today's reward flying in from its
// cover, and a rewarded video that pays the day once more.
#include <vector>

#include "core/RewardItem.h"
#include "frontend/PopupSetting.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class Sprite;
namespace ui {
class RectTransform;
}
}  // namespace engine
class WeeklyGetItem;

class WeeklyBonusPop : public PopupSetting {
public:
    static constexpr float kIconClose = 0.7f;
    static constexpr float kPaidClose = 1.3f;

    bool _backKeyable = false;
    std::vector<engine::Ptr<engine::Animator>> DailyBonusItem_Cover;
    engine::Ptr<engine::GameObject> AdsButton, NoAdsButton, X_Button, CloseButton, ConfirmButton;
    std::vector<engine::Ptr<engine::ui::RectTransform>> _DailyTransform;
    std::vector<RewardItem> _DailyBonusCount;
    std::vector<const engine::Sprite*> _RewardItemSpriteList;
    engine::Ptr<WeeklyGetItem> getItem;
    std::vector<engine::Ptr<WeeklyGetItem>> LastGetItem;
    std::vector<RewardItem> LastDayRewardItem;
    std::vector<engine::Ptr<engine::ui::RectTransform>> LastDayRewardTransform;
    int _xDay = 0;
    bool _isGetCoin = false;   // today's reward is in the saved state
    bool _isChecking = false;  // today's cover has finished its highlight

    void Awake() override;
    void Start() override;
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override {}
    void OffPopupSetting() override;

    void GetDailyBonus();
    void CheckAnimationEnd() { _isChecking = true; }
    // Shows today's reward being taken and closes a moment later.
    void GetCoinButton();
    void AnimationEnd();
    void OnClickAdsButton();
    void OnRewardClick();

    bool IsLastDay() const { return _xDay + 1 == int(DailyBonusItem_Cover.size()); }

private:
    // Reads today's day, stores the next one and pays today's reward, all in one save.
    void SetUpDay();
    void ShowPaid();
    void OnVideo(bool rewarded);
    engine::Routine DailyBonusAnimation();
    engine::Routine CloseLater();

    bool _isShown = false;      // the taking of the reward has been shown
    bool _isClosing = false;
    bool _isVideoPaid = false;  // the video's extra reward is paid, at most once per popup
    bool _isVideoAsked = false;
};

// On a cover: its highlight's end event reaches the popup.
class WeeklyBonusChecker : public engine::Behaviour {
public:
    engine::Ptr<WeeklyBonusPop> weeklyBonusPop;
    void Awake() override;
    void CheckAnimationEnd() {
        if (weeklyBonusPop) weeklyBonusPop->CheckAnimationEnd();
    }
};
