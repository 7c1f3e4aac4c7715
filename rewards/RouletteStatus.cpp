/*
 * Keeps the daily spin state current and shows or hides the map button by it. Start compares the
 * saved date with today and resets both spin flags on a new day, then CopyFlags brings the saved
 * flags into this object. Update repeats the copy, so a spin used in the popup reaches the button
 * without any message.
 */
#include "rewards/RouletteStatus.h"

#include "core/PlayerData.h"
#include "frontend/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"

void RouletteStatus::Awake() { RegisterOperation("OnClickButton", [this] { OnClickButton(); }); }

void RouletteStatus::Start() {
    if (PlayerData* player = PlayerData::GetInstance()) {
        const LocalDate saved{player->RouletteYear(), player->RouletteMonth(), player->RouletteDay()};
        const LocalDate today = PlayerData::Today();
        if (PlayerData::IsNewDay(saved, today)) {
            // The new date and the fresh spins reach the file together.
            PlayerData::Batch batch(*player);
            player->SetRouletteYear(today.year);
            player->SetRouletteMonth(today.month);
            player->SetRouletteDay(today.day);
            player->SetIsDailyRoulette(false);
            player->SetIsAdsRoulette(false);
        }
    }
    CopyFlags();
}

// Only ever raises the local flags. The reset in Start therefore has to come before the first
// copy, or yesterday's used spins would stick.
void RouletteStatus::CopyFlags() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    if (player->IsDailyRoulette()) _isDailayRoulette = true;
    if (player->IsAdsRoulette()) _isAdsRoulette = true;
}

void RouletteStatus::Update() {
    CopyFlags();
    const bool offline = engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
    // Offline the video spin is out of reach, so a used free spin alone is enough to hide the
    // button.
    if ((_isDailayRoulette && _isAdsRoulette) || (offline && _isDailayRoulette)) gameObject()->SetActive(false);
}

void RouletteStatus::OnClickButton() {
    if (PopupManager* host = PopupManager::Find()) host->OnClickRoulette(_isDailayRoulette);
}
