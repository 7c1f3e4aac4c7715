/*
 * Pays and saves the day's reward as soon as the popup starts, then spends the rest of its life
 * showing it. GetDailyBonus highlights today's cover and sends the reward icon flying. The landed
 * icon calls AnimationEnd, which unlocks closing and goes on to GetCoinButton; pressing that
 * button earlier cuts the flight short and joins the same path. From there ShowPaid plays the
 * ending and CloseLater closes the popup. The flags _backKeyable, _isShown and _isClosing keep
 * these steps in order and stop them from running twice.
 */
#include "rewards/WeeklyBonusPop.h"

#include "core/AdsManager.h"
#include "core/Config.h"
#include "core/PlayerData.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rewards/Reward.h"
#include "rewards/WeeklyGetItem.h"

namespace {

// The place in the parent as a flat vector, as StartMove takes it; a missing transform gives the
// origin.
engine::Vector3 LocalOf(const engine::Ptr<engine::ui::RectTransform>& rt) {
    if (!rt) return {};
    const engine::Vector2 p = rt->anchoredPosition();
    return {p.x, p.y, 0};
}

// The item's enum value is the index into the list. An item beyond the list gives null instead of
// reading past its end.
const engine::Sprite* SpriteOf(const std::vector<const engine::Sprite*>& list, EUseItem item) {
    const size_t i = size_t(item);
    return i < list.size() ? list[i] : nullptr;
}

void SetActive(const engine::Ptr<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The operations are bound by name, so a string that triggers one must match exactly.
void WeeklyBonusPop::Awake() {
    RegisterOperation("GetDailyBonus", [this] { GetDailyBonus(); });
    RegisterOperation("CheckAnimationEnd", [this] { CheckAnimationEnd(); });
    RegisterOperation("GetCoinButton", [this] { GetCoinButton(); });
    RegisterOperation("AnimationEnd", [this] { AnimationEnd(); });
    RegisterOperation("OnClickAdsButton", [this] { OnClickAdsButton(); });
    RegisterOperation("OnRewardClick", [this] { OnRewardClick(); });
    RegisterOperation("OffPopupSetting", [this] { OffPopupSetting(); });
    RegisterOperation("OnButtonClick", [this] { OnButtonClick(); });
}

void WeeklyBonusPop::Start() {
    PlaySound(&SoundManager::Popup);
    SetUpDay();
}

// With seven covers, a stored day 6 pays LastDayRewardItem and stores 0, while a stored day 2 pays
// _DailyBonusCount[2] and stores 3. Without player data nothing is paid and _isGetCoin stays
// false.
void WeeklyBonusPop::SetUpDay() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    const int days = int(DailyBonusItem_Cover.size());
    int x = player->WeeklyXDay();
    if (x < 0 || x >= days) {
        engine::Debug::Log("WeeklyBonusPop: stored day ", x, " is outside the cycle of ", days, "; day 0 it is");
        x = 0;
    }
    // Set before IsLastDay is asked below, because that reads _xDay. It keeps today's index for
    // the whole popup, even though the saved day has already moved on.
    _xDay = x;
    // Days already passed get "On" and days to come get "Off". Today's cover is skipped here and
    // waits for "DDay" in DailyBonusAnimation.
    for (int i = 0; i < days; ++i)
        if (i != x && DailyBonusItem_Cover[i]) DailyBonusItem_Cover[i]->SetTrigger(i < x ? "On" : "Off");
    // The day moves on and its reward is paid in the same write: quitting at any moment after this keeps
    // both or neither. The animation that follows only shows it.
    PlayerData::Batch batch(*player);
    player->SetWeeklyXDay(x + 1 < days ? x + 1 : 0);
    if (IsLastDay())
        for (const RewardItem& item : LastDayRewardItem) rewards::Pay(*player, item);
    else if (size_t(x) < _DailyBonusCount.size())
        rewards::Pay(*player, _DailyBonusCount[x]);
    _isGetCoin = true;
}

void WeeklyBonusPop::GetDailyBonus() { StartCoroutine(DailyBonusAnimation()); }

// Waits twice: for the cover's highlight to report through CheckAnimationEnd, then for closing to
// be unlocked. A missing cover skips the first wait, since nothing would report its end.
engine::Routine WeeklyBonusPop::DailyBonusAnimation() {
    if (size_t(_xDay) < DailyBonusItem_Cover.size() && DailyBonusItem_Cover[_xDay]) {
        DailyBonusItem_Cover[_xDay]->SetTrigger("DDay");
        auto checked = [this] { return _isChecking; };
        co_await engine::WaitUntil(checked);
    }
    PlaySound(&SoundManager::DailyBonus);
    if (IsLastDay()) {
        // Icon and reward are paired by index, so an empty slot is skipped without shifting the
        // later pairs, and the shorter list ends the loop.
        for (size_t i = 0; i < LastGetItem.size() && i < LastDayRewardItem.size(); ++i) {
            if (!LastGetItem[i]) continue;
            const RewardItem& item = LastDayRewardItem[i];
            LastGetItem[i]->gameObject()->SetActive(true);
            const engine::Vector3 from = i < LastDayRewardTransform.size() ? LocalOf(LastDayRewardTransform[i]) : engine::Vector3{};
            // The colour booster's icon gets a box of 200 * 1.1 = 220 units; the others fit 200.
            LastGetItem[i]->StartMove(SpriteOf(_RewardItemSpriteList, item.useItem), item.intValue, from,
                                      item.useItem == EUseItem::COLOR ? 1.1f : 1.f);
        }
    } else if (getItem && size_t(_xDay) < _DailyBonusCount.size()) {
        const RewardItem& item = _DailyBonusCount[_xDay];
        getItem->gameObject()->SetActive(true);
        const engine::Vector3 from = size_t(_xDay) < _DailyTransform.size() ? LocalOf(_DailyTransform[_xDay]) : engine::Vector3{};
        getItem->StartMove(SpriteOf(_RewardItemSpriteList, item.useItem), item.intValue, from, 1.f);
    }
    auto closable = [this] { return _backKeyable; };
    co_await engine::WaitUntil(closable);
    co_await engine::NextFrame();
}

// The flag goes up first, so GetCoinButton doesn't take this for an early press. On the last day
// several icons may land and call this; _isShown lets the first one through.
void WeeklyBonusPop::AnimationEnd() {
    _backKeyable = true;
    GetCoinButton();
}

void WeeklyBonusPop::GetCoinButton() {
    if (!_backKeyable) {
        // Taken before the flight ended: the flight and the reward routine stop where they are.
        _backKeyable = true;
        // The cover's image turns fully transparent, as its highlight may still be playing.
        if (size_t(_xDay) < DailyBonusItem_Cover.size() && DailyBonusItem_Cover[_xDay])
            if (auto* image = DailyBonusItem_Cover[_xDay]->gameObject()->GetComponent<engine::ui::Image>())
                image->color = engine::Color(0, 0, 0, 0);
        // A stopped icon never reaches its own call to AnimationEnd.
        if (getItem) getItem->StopAllCoroutines();
        for (const auto& icon : LastGetItem)
            if (icon) icon->StopAllCoroutines();
        // Must come before CloseLater is started below, or it would stop that routine too and the
        // popup would stay open.
        StopAllCoroutines();
    }
    if (_isShown) return;
    _isShown = true;
    ShowPaid();
    SetActive(ConfirmButton, false);
    StartCoroutine(CloseLater());
}

// An item of kind NONE counts as gold. Gold hides the single icon and triggers the host's coin
// animator; a booster's icon closes by DelayClose instead. The last day closes its icons and also
// plays the coins if one of its rewards is gold.
void WeeklyBonusPop::ShowPaid() {
    if (!_isGetCoin) return;  // nothing was paid: there is nothing to show
    bool gold = false;
    if (IsLastDay()) {
        for (const RewardItem& item : LastDayRewardItem) gold = gold || item.useItem == EUseItem::NONE;
        for (const auto& icon : LastGetItem)
            if (icon) icon->DelayClose(kIconClose);
    } else if (size_t(_xDay) < _DailyBonusCount.size()) {
        gold = _DailyBonusCount[_xDay].useItem == EUseItem::NONE;
        if (!gold && getItem) getItem->DelayClose(kIconClose);
    }
    if (!gold) return;
    if (getItem) getItem->gameObject()->SetActive(false);
    if (PopupManager* host = Host())
        if (engine::GameObject* coins = host->GetCoin())
            if (auto* animator = coins->GetComponent<engine::Animator>()) animator->SetTrigger("Normal");
}

// The icons start closing after 0.7 s and the popup after 1.3 s, which leaves them 0.6 s to
// finish.
engine::Routine WeeklyBonusPop::CloseLater() {
    co_await engine::WaitForSeconds(kPaidClose);
    OffPopupSetting();
    co_await engine::NextFrame();
}

// The back key ends up here as well: it does nothing until the reward has landed or been taken,
// and a second call can't start the closing again.
void WeeklyBonusPop::OffPopupSetting() {
    if (!_backKeyable || _isClosing) return;
    _isClosing = true;
    PopupSetting::OffPopupSetting();
}

void WeeklyBonusPop::OnClickAdsButton() {
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads || _isVideoPaid || _isVideoAsked) return;
    // Blocks a second request while one is running. OnVideo clears it, so a video that gave no
    // reward can be tried again.
    _isVideoAsked = true;
    // The video may answer after the popup has gone; the handle knows.
    engine::Ptr<WeeklyBonusPop> self(this);
    ads->ShowRewardVideo([self](bool rewarded) {
        if (self) self->OnVideo(rewarded);
    }, Config::Admob_Reward_Daily);
}

void WeeklyBonusPop::OnVideo(bool rewarded) {
    _isVideoAsked = false;
    if (!rewarded || _isVideoPaid) return;
    _isVideoPaid = true;
    SetActive(AdsButton, false);
    PlayerData* player = PlayerData::GetInstance();
    // _xDay is still today's index, so the video repeats today's entry and not tomorrow's.
    if (player && size_t(_xDay) < _DailyBonusCount.size()) rewards::Pay(*player, _DailyBonusCount[_xDay]);
    // Ends a flight still under way; if the taking has already been shown, this changes nothing.
    GetCoinButton();
    if (PopupManager* host = Host())
        if (engine::GameObject* coins = host->GetCoin())
            if (auto* animator = coins->GetComponent<engine::Animator>()) animator->SetTrigger("Normal");
}

void WeeklyBonusPop::OnRewardClick() {
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads) return;
    engine::Ptr<WeeklyBonusPop> self(this);
    ads->ShowRewardVideo([self](bool rewarded) {
        if (!self || !rewarded) return;
        // Also ends the last wait in DailyBonusAnimation. This path pays nothing itself; it
        // unlocks closing and swaps the two buttons.
        self->_backKeyable = true;
        SetActive(self->AdsButton, false);
        SetActive(self->ConfirmButton, true);
    }, Config::Admob_Reward_Daily);
}

void WeeklyBonusChecker::Awake() {
    RegisterOperation("CheckAnimationEnd", [this] { CheckAnimationEnd(); });
}
