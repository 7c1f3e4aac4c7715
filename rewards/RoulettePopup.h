#pragma once
// The daily roulette: a free spin a day and one more for a watched video. The weighted draw picks the slot,
// its reward is paid at once (with the flag that uses the spin up, in one save), and the wheel then turns two
// or three times on an eased curve to land on it.
#include <vector>

#include "core/RewardItem.h"
#include "frontend/PopupSetting.h"
#include "platform/core/Object.h"
#include "platform/math/Curve.h"

namespace engine {
class Animator;
class GameObject;
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class AnimationListener;
class RoulettePopup;

// One slot's view on the wheel.
class RouletteItemStatus : public engine::Behaviour {
public:
    engine::Ptr<engine::ui::Image> mImage;
    engine::Ptr<engine::ui::Text> mText;

    engine::ui::Image* GetImage() const { return mImage.get(); }
    // The amount text as a whole number; 0 when it is not one.
    int GetIntValue() const;
    void ChangeItem(const engine::Sprite* sprite, const std::string& strings);
};

// The won-item display; its animation events reach the popup on ParentObject.
class AnimationGetItem : public engine::Behaviour {
public:
    engine::Ptr<engine::ui::Image> mImage;
    engine::Ptr<engine::ui::Text> mText;
    engine::Ptr<engine::GameObject> ParentObject;

    void Awake() override;
    void ChangeItem(const engine::Sprite* sprite, int intValue, const engine::ui::Image* rect);
    void AnimationControlEnd();
    void AnimationControlActive();

private:
    RoulettePopup* Popup() const;
};

class RoulettePopup : public PopupSetting {
public:
    static constexpr float kOffsetMargin = 5;  // degrees kept clear of a slot's edges

    engine::Ptr<engine::GameObject> MoreAdsButton, MoreNoAdsButton, SpinButton, GetItemButton, RouletteBase, X_Button;
    std::vector<float> ItemList;
    std::vector<engine::Ptr<RouletteItemStatus>> RouletteItems_Info;
    engine::AnimationCurve SpinSpeedController;
    engine::Ptr<AnimationGetItem> animationGetItem;
    engine::Ptr<AnimationListener> _listener;
    engine::Ptr<engine::GameObject> getItemParticle;
    float deg = 0;
    bool isSpining = false;
    bool _ShowAdsSpin = false;

    void Awake() override;
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlaySound(&SoundManager::Popup); }

    void CheckProgress(bool _isDailyRoulette);
    void OnClickButtonSpin();
    void OnClickAdsOneMore();
    void OnClickGetItem();
    void GetItemAnimationEnd();
    void GetItemAnimaion_Off_End();

    // The slot (from 1) that a draw r from 0 to the total picks: the first slot after whose weight r is
    // below 0. A draw that passes every slot, or weights that are all 0, pick the last slot with a weight
    // above 0 (the last slot when none has one); 0 only without slots.
    static int PickSlot(const std::vector<float>& weights, float r);
    // The reward of a slot (from 1); nothing beyond the table.
    static RewardItem RewardOf(int slot);
    // The angle of one slot: 360 divided by the slot count in whole numbers; 0 without slots.
    static float SlotAngle(size_t slots);

    int lastSlot() const { return _lastSlot; }
    float targetAngle() const { return _targetAngle; }

private:
    // Pays and marks the spin used in one save, then turns the wheel.
    void StartSpin(bool video);
    engine::Routine SpiningRoulette();
    void OnVideo(bool rewarded);
    static void SetActive(const engine::Ptr<engine::GameObject>& object, bool value);

    int _lastSlot = 0;
    float _targetAngle = 0;
    bool _videoAsked = false;
};
