#pragma once
// A popup host with the reward templates and a kept saved state, read once its keys are in; with advert
// settings, the advert controller too, on the simulated service.
#include <optional>

#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/core/GameObject.h"
#include "platform/services/Advertising.h"
#include "platform/services/PlayerPrefs.h"
#include "scenes/RewardTemplates.h"

struct RewardWorld : popuptest::Host {
    PlayerData* player = nullptr;
    AdsManager* ads = nullptr;

    // Adverts that load at once and play for `videoSeconds`.
    static engine::ads::AdSettings FastAds(float videoSeconds, float fill = 1) {
        engine::ads::AdSettings fast;
        fast.latency = 0;
        fast.videoSeconds = videoSeconds;
        fast.fill = fill;
        return fast;
    }

    explicit RewardWorld(std::optional<engine::ads::AdSettings> adSettings = std::nullopt) {
        engine::ads::AdService::Reset();
        engine::PlayerPrefs::DeleteAll();
        scenes::RegisterRewardTemplates();
        list->GetCoin = "GetCoin";
        engine::GameObject* kept = engine::GameObject::Create("Don'tDestroy");
        player = kept->AddComponent<PlayerData>();
        if (adSettings) {
            engine::ads::AdService::SetSettings(*adSettings);
            ads = kept->AddComponent<AdsManager>();
        }
        harness.Step();
        player->LoadData();
    }
    ~RewardWorld() { engine::ads::AdService::Reset(); }
};
