#include "rewards/DailyBonusPopup.h"

#include <cstdint>

#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "rewards/UserGold.h"

namespace {
int DayNumber(LocalDate d) { return d.year * 10000 + d.month * 100 + d.day; }
}  // namespace

void DailyBonusPopup::Awake() {
    RegisterOperation("OnClickDailyBonus", [this] { OnClickDailyBonus(); });
    RegisterOperation("OnCilckRewardDailyBonus", [this] { OnCilckRewardDailyBonus(); });
    RegisterOperation("OnButtonClick", [this] { OnButtonClick(); });
}

void DailyBonusPopup::Start() {
    GetTouch = false;
    PopupSetting::Start();
}

void DailyBonusPopup::OnPopupSetting() { PlaySound(&SoundManager::DailyBonus); }

void DailyBonusPopup::OffPopupSetting() {
    if (!SetOffTrigger()) engine::Destroy(gameObject());
}

void DailyBonusPopup::Take(int gold, const char* trigger) {
    if (GetTouch) return;
    GetTouch = true;
    if (CoinAnimator) CoinAnimator->SetTrigger(trigger);
    // The gift needs only the saved state; the sound comes when there is a sound service.
    PlaySound(&SoundManager::GetCoin);
    if (PlayerData* player = PlayerData::GetInstance()) {
        // The gift and the day it was taken reach the file together: one gift a day.
        PlayerData::Batch batch(*player);
        player->SetGold(UserGold::SaturatingAdd(player->Gold(), int64_t{gold}));
        player->SaveGameInt(kTakenKey, DayNumber(PlayerData::Today()));
    }
    OffPopupSetting();
}

bool DailyBonusPopup::IsTakenToday(const PlayerData& player) {
    return player.LoadGameInt(kTakenKey, 0) == DayNumber(PlayerData::Today());
}
