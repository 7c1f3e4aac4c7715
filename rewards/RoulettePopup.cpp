/*
 * Runs the roulette popup from button press to collected reward. StartSpin launches the
 * SpiningRoulette coroutine, which draws a slot, pays it and turns the wheel to the matching
 * angle. The coroutine then waits on isSpining while the won-item display sends its animation
 * events back: GetItemAnimationEnd shows the collect button, OnClickGetItem sends the display off,
 * and GetItemAnimaion_Off_End clears the flag. After that the popup either offers the video spin
 * or closes. ItemList gives both the draw weights and the slot count, so its order must match the
 * reward table and the slot views.
 */
#include "rewards/RoulettePopup.h"

#include <algorithm>
#include <charconv>

#include "core/AdsManager.h"
#include "core/Config.h"
#include "core/PlayerData.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/services/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/Reward.h"

namespace {
constexpr int kSpinSound = 64, kStopSound = 65, kTakeSound = 1;

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}
}  // namespace

// ---- the slot views and the won-item display ----

int RouletteItemStatus::GetIntValue() const {
    if (!mText) return 0;
    const std::string& s = mText->text;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text has to be digits, with an optional minus: "150" gives 150, while "150x",
    // "+5", an empty text or a number too large for int gives 0.
    return ec == std::errc() && end == s.data() + s.size() ? value : 0;
}

void RouletteItemStatus::ChangeItem(const engine::Sprite* sprite, const std::string& strings) {
    if (mImage) mImage->sprite = sprite;
    if (mText) mText->text = strings;
}

void AnimationGetItem::Awake() {
    RegisterOperation("AnimationControlEnd", [this] { AnimationControlEnd(); });
    RegisterOperation("AnimationControlActive", [this] { AnimationControlActive(); });
}

void AnimationGetItem::ChangeItem(const engine::Sprite* sprite, int intValue, const engine::ui::Image* rect) {
    if (mImage) {
        mImage->sprite = sprite;
        // The display takes over the size of the slot's own image, so the won icon keeps its
        // proportions.
        if (rect) mImage->rectTransform()->SetSizeDelta(rect->rectTransform()->sizeDelta());
    }
    if (mText) mText->text = std::to_string(intValue);
    gameObject()->SetActive(true);
}

RoulettePopup* AnimationGetItem::Popup() const {
    return ParentObject ? ParentObject->GetComponent<RoulettePopup>() : nullptr;
}

void AnimationGetItem::AnimationControlEnd() {
    if (RoulettePopup* popup = Popup()) popup->GetItemAnimationEnd();
}

void AnimationGetItem::AnimationControlActive() {
    if (RoulettePopup* popup = Popup()) popup->GetItemAnimaion_Off_End();
}

// ---- the draw ----

int RoulettePopup::PickSlot(const std::vector<float>& weights, float r) {
    int lastPositive = 0;
    for (size_t k = 0; k < weights.size(); ++k) {
        if (weights[k] > 0) lastPositive = int(k) + 1;
        r -= weights[k];
        // A slot of weight 0 never takes the draw, whatever r has become.
        if (r < 0 && weights[k] > 0) return int(k) + 1;
    }
    // Reached when the draw equals the total or float rounding leaves r at 0 or slightly above.
    return lastPositive > 0 ? lastPositive : int(weights.size());
}

RewardItem RoulettePopup::RewardOf(int slot) {
    // Indexed by slot - 1, and NONE means gold: slot 2 pays 100 gold, slot 3 one COLOR booster.
    // Changing the order here needs the same change in the weights and the slot views, which share
    // the slot number.
    static constexpr RewardItem kSlots[] = {{EUseItem::HAMMER, 1}, {EUseItem::NONE, 100}, {EUseItem::COLOR, 1},
                                            {EUseItem::NONE, 150},  {EUseItem::BOMB, 1},   {EUseItem::NONE, 50},
                                            {EUseItem::CROSS, 1},  {EUseItem::NONE, 200}};
    if (slot < 1 || slot > 8) return {EUseItem::NONE, 0};
    return kSlots[slot - 1];
}

// Eight slots give 45 degrees; seven give 51, because the division drops the fraction.
float RoulettePopup::SlotAngle(size_t slots) { return slots == 0 ? 0.f : float(360 / int(slots)); }

// ---- the popup ----

void RoulettePopup::Awake() {
    RegisterOperation("CheckProgress", [this](const engine::MessageArg& arg) {
        const int* used = std::get_if<int>(&arg);
        CheckProgress(used && *used != 0);
    });
    RegisterOperation("OnClickButtonSpin", [this] { OnClickButtonSpin(); });
    RegisterOperation("OnClickAdsOneMore", [this] { OnClickAdsOneMore(); });
    RegisterOperation("OnClickGetItem", [this] { OnClickGetItem(); });
    RegisterOperation("OffPopupSetting", [this] { OffPopupSetting(); });
}

void RoulettePopup::SetActive(const engine::Ptr<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void RoulettePopup::OnPopupSetting() {
    PlaySound(&SoundManager::Popup);
    deg = SlotAngle(ItemList.size());
}

// Replaces the spin button with the video button, or with its offline counterpart, once the free
// spin is used. While the free spin is still open nothing changes.
void RoulettePopup::CheckProgress(bool _isDailyRoulette) {
    if (!_isDailyRoulette) return;
    SetActive(SpinButton, false);
    SetActive(Online() ? MoreAdsButton : MoreNoAdsButton, true);
}

void RoulettePopup::OnClickButtonSpin() {
    if (isSpining) return;
    SetActive(SpinButton, false);
    StartSpin(false);
}

void RoulettePopup::OnClickAdsOneMore() {
    // Refuses a second request while the wheel turns, after the video spin has been used in this
    // popup, or while an earlier video is still unanswered.
    if (isSpining || _ShowAdsSpin || _videoAsked) return;
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads) {
        OnVideo(false);
        return;
    }
    _videoAsked = true;
    // The handle knows when the popup is gone, so a late answer spins nothing.
    engine::Ptr<RoulettePopup> self(this);
    ads->ShowRewardVideo([self](bool rewarded) {
        if (self) self->OnVideo(rewarded);
    }, Config::Admob_Reward_Roulette);
}

void RoulettePopup::OnVideo(bool rewarded) {
    // Cleared whatever the answer is, so an unrewarded video can be asked for again.
    _videoAsked = false;
    if (!rewarded) {
        engine::Debug::Log("isDoneFalse");
        return;
    }
    engine::Debug::Log("isDone True");
    // A repeated answer would spin and pay again.
    if (isSpining || _ShowAdsSpin) return;
    // Blocks further video spins and also tells the end of SpiningRoulette to close the popup
    // instead of offering another video.
    _ShowAdsSpin = true;
    SetActive(MoreAdsButton, false);
    StartSpin(true);
}

// Relies on SpiningRoulette paying before its first co_await: the payment then falls inside the
// batch opened here. Moving it behind a wait would save the reward apart from the flag that uses
// the spin up.
void RoulettePopup::StartSpin(bool video) {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) {
        StartCoroutine(SpiningRoulette());
        return;
    }
    // The reward (paid as the spin starts) and the flag that uses the spin up reach the file together.
    PlayerData::Batch batch(*player);
    StartCoroutine(SpiningRoulette());
    if (video) player->SetIsAdsRoulette(true);
    else player->SetIsDailyRoulette(true);
}

// The reward was already paid when the spin started; this sends the display off and refreshes the
// gold shown. The spin counts as finished only when GetItemAnimaion_Off_End runs.
void RoulettePopup::OnClickGetItem() {
    if (animationGetItem)
        if (auto* animator = animationGetItem->gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("Off");
    SetActive(GetItemButton, false);
    SetActive(X_Button, true);
    if (PopupManager* host = Host()) host->GoldRefresh();
    SetActive(getItemParticle, true);
    if (_listener) _listener->Play(kTakeSound);
}

void RoulettePopup::GetItemAnimationEnd() { SetActive(GetItemButton, true); }

void RoulettePopup::GetItemAnimaion_Off_End() {
    // Releases the coroutine waiting in SpiningRoulette and lets OffPopupSetting close the popup
    // again.
    isSpining = false;
    if (animationGetItem) animationGetItem->gameObject()->SetActive(false);
}

void RoulettePopup::OffPopupSetting() {
    // The popup cannot be closed until the won item has been collected, which also keeps the
    // coroutine's last steps running.
    if (isSpining) return;
    PlaySound(&SoundManager::Popup);
    if (!SetOffTrigger()) engine::Destroy(gameObject());
}

engine::Routine RoulettePopup::SpiningRoulette() {
    isSpining = true;
    SetActive(X_Button, false);
    const auto& keys = SpinSpeedController.keys();
    const engine::Keyframe first = keys.empty() ? engine::Keyframe{} : keys.front();
    // The second key's time is the length of the spin, or 1 second without such a key. The curve
    // built below keeps the first key and this time, so a second spin in the same popup starts and
    // lasts the same.
    const float endTime = keys.size() > 1 ? keys[1].time : 1.f;

    const float total = [this] {
        float sum = 0;
        for (float w : ItemList) sum += w;
        return sum;
    }();
    const int slot = PickSlot(ItemList, engine::Random::Range(0.f, total));
    const int turns = engine::Random::Range(2, 4);
    if (deg <= 0) deg = SlotAngle(ItemList.size());  // pressed before the popup set itself up
    // Picks a resting point inside the slot, 5 to 40 degrees for a 45-degree slot. Slots of 10
    // degrees or less have no room between the margins and use their middle.
    const float offset = deg > 2 * kOffsetMargin ? engine::Random::Range(kOffsetMargin, deg - kOffsetMargin) : deg / 2;
    _lastSlot = slot;
    // Slot 3 of 45 degrees with offset 20 and 2 turns gives 20 + 135 + 720 = 875 degrees.
    _targetAngle = offset + deg * float(slot) + 360.f * float(turns);
    SpinSpeedController = engine::AnimationCurve{first, engine::Keyframe{endTime, _targetAngle, 0, 0}};

    if (PlayerData* player = PlayerData::GetInstance()) rewards::Pay(*player, RewardOf(slot));
    if (_listener) _listener->Play(kSpinSound);

    engine::Transform* wheel = RouletteBase ? RouletteBase->transform() : nullptr;
    for (float elapsed = 0; elapsed < endTime;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // The last frame usually overshoots endTime, so the time is capped to land on the target
        // angle.
        if (wheel) wheel->SetLocalRotation(SpinSpeedController.Evaluate(std::min(elapsed, endTime)));
    }
    // Sets the final angle even when endTime is 0 and the loop never runs.
    if (wheel) wheel->SetLocalRotation(SpinSpeedController.Evaluate(endTime));
    if (animationGetItem && slot >= 1 && size_t(slot) <= RouletteItems_Info.size())
        if (RouletteItemStatus* view = RouletteItems_Info[size_t(slot - 1)].get())
            animationGetItem->ChangeItem(view->GetImage() ? view->GetImage()->sprite : nullptr, view->GetIntValue(),
                                         view->GetImage());
    if (_listener) _listener->Play(kStopSound);

    while (isSpining) co_await engine::NextFrame();
    // A free spin that ends online leads to the video offer; a video spin, or a free spin that
    // ends offline, closes the popup.
    if (!_ShowAdsSpin && Online()) {
        SetActive(GetItemButton, false);
        SetActive(MoreAdsButton, true);
    } else {
        OffPopupSetting();
    }
    co_await engine::NextFrame();
}
