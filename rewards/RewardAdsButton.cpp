/*
 * Runs a button that trades one rewarded video for gold. ShowAds asks for the video, the answer
 * comes back through OnVideo, and a rewarded answer leads to GetReward, which adds the gold,
 * starts the coin animation and hides the button. The _paid flag ties these steps together: once
 * set, it blocks another video, another payment and any attempt to show the button again.
 */
#include "rewards/RewardAdsButton.h"

#include <cstdint>

#include "core/AdsManager.h"
#include "core/Config.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"
#include "platform/ui/Image.h"
#include "rewards/UserGold.h"

const std::string& RewardAdsButton::UnitOf(ERewardType type) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string normal = "normal";
    switch (type) {
        case ERewardType::DAILY: return Config::Admob_Reward_Daily;
        case ERewardType::MAIN: return Config::Admob_Reward_Main;
        case ERewardType::PLAY: return Config::Admob_Reward_InGamePlay;
        case ERewardType::RESULT: return Config::Admob_Reward_Result;
        case ERewardType::ROULETTE: return Config::Admob_Reward_Roulette;
        default: return normal;
    }
}

const char* RewardAdsButton::TriggerOf(int animType) {
    static constexpr const char* kTriggers[] = {"Normal", "Twice", "PlayBuy", "PlayShop", "GameClear"};
    // An index outside 0 to 4 gives null, which GetReward takes as having no animation to play.
    return animType >= 0 && animType < 5 ? kTriggers[animType] : nullptr;
}

void RewardAdsButton::Awake() {
    RegisterOperation("SetActiveMode", [this](const engine::MessageArg& arg) {
        const int* on = std::get_if<int>(&arg);
        // A message without an int counts as a request to show; only an explicit 0 hides.
        SetActiveMode(!on || *on != 0);
    });
    RegisterOperation("ShowAds", [this] { ShowAds(); });
}

void RewardAdsButton::Start() {
    _image = engine::Ptr<engine::ui::Image>(gameObject()->GetComponent<engine::ui::Image>());
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        gameObject()->SetActive(false);
}

void RewardAdsButton::SetActiveMode(bool value) {
    // A button that has paid stays hidden: each appearance pays once.
    if (value && _paid) return;
    for (const auto& obj : RewardImageObj)
        if (obj) obj->SetActive(value);
    gameObject()->SetActive(value);
}

void RewardAdsButton::ShowAds() {
    if (_paid) return;
    if (PopupManager* host = PopupManager::Find()) host->ExceptionPopup();
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads) {
        // Without an ads manager the request ends like an unrewarded video: it is logged and
        // nothing is paid.
        OnVideo(false);
        return;
    }
    // The handle knows when the button is gone, so a late answer pays nothing.
    engine::Ptr<RewardAdsButton> self(this);
    ads->ShowRewardVideo([self](bool rewarded) {
        if (self) self->OnVideo(rewarded);
    }, UnitOf(RewardType));
}

void RewardAdsButton::OnVideo(bool rewarded) {
    engine::Debug::Log("isDone : ", rewarded ? "True" : "False");
    if (rewarded) GetReward();
}

void RewardAdsButton::GetReward() {
    PlayerData* player = PlayerData::GetInstance();
    // A null player returns before _paid is set, so a later call can still pay.
    if (!player || _paid) return;
    // Set before the payment, so a repeated answer finds the reward already taken.
    _paid = true;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->GetCoin);
    if (PopupList::GetInstance()) {
        player->SetGold(UserGold::SaturatingAdd(player->Gold(), int64_t{RewardCoin}));
        PopupManager* host = PopupManager::Find();
        if (engine::GameObject* coins = host ? host->GetCoin() : nullptr) {
            const char* trigger = TriggerOf(RewardAnimType);
            auto* animator = coins->GetComponent<engine::Animator>();
            if (trigger && animator) animator->SetTrigger(trigger);
            else engine::Destroy(coins);
        }
    }
    if (AdsManager* ads = AdsManager::GetInstance()) ads->IsShowRewardAD = true;
    // Hiding still works after _paid is set, because SetActiveMode refuses only a request to show.
    SetActiveMode(false);
}
