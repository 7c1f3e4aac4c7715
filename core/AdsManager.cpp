/*
 * Requests adverts from the ads service, shows them once loaded, and pays video rewards on the
 * game thread. InitAds sets up the placements and hooks the video's two events; after that, a
 * closed full-screen advert or video asks for its successor. Service events enter through Guarded
 * handlers, which take the guard's mutex first, and the reward event then takes threadLock just to
 * raise a flag. The coroutine begun in Start polls that flag and calls the stored callback, so no
 * reward is paid unless Start has run.
 */
#include "core/AdsManager.h"

#include "core/Config.h"
#include "core/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"

using engine::ads::AdPosition;
using engine::ads::AdRequest;
using engine::ads::AdSize;
using engine::ads::RewardBasedVideoAd;

namespace {
constexpr const char* kNormalVideo = "normal";
}

// Each Guarded handler keeps its own shared_ptr to the guard, so the mutex stays valid for a
// handler that runs after the controller is gone.
AdsManager::AdsManager() : guard_(std::make_shared<Guard>()) { guard_->self = this; }

AdsManager::~AdsManager() { OnDestroy(); }

void AdsManager::Start() { StartCoroutine(coCheckCallback()); }

void AdsManager::OnDestroy() {
    {
        std::lock_guard lock(guard_->m);
        // Handlers that run from here on find null and do nothing. The banner and full-screen
        // handlers are not removed below, so they rely on this.
        guard_->self = nullptr;
    }
    auto& video = RewardBasedVideoAd::Instance();
    if (rewardedHandler_) video.OnAdRewarded().Remove(rewardedHandler_);
    if (closedHandler_) video.OnAdClosed().Remove(closedHandler_);
    rewardedHandler_ = closedHandler_ = 0;
}

bool AdsManager::IsAdsFree() const {
    // Without player data the answer is false, and adverts stay on.
    const PlayerData* player = PlayerData::GetInstance();
    return player && player->IsAdsFree();
}

bool AdsManager::Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// ---- start ----

void AdsManager::InitAds() {
    engine::ads::AdService::Initialize(Config::Admob_ID);
    engine::ads::AdService::SetAppPauseOnBackground(true);
    InitBanner();
    InitEndBanner();
    InitInterstitial();
    InitStageInterstitial();
    InitStageToMainInterstitial();
    InitContinueStageInterstitial();
    LoadRewardVideo(kNormalVideo);
    auto& video = RewardBasedVideoAd::Instance();
    // An id of 0 means not registered, so calling InitAds again does not add a second handler.
    if (!rewardedHandler_)
        rewardedHandler_ = video.OnAdRewarded().Add(Guarded([](AdsManager& a) { a.RewardVideo_OnAdRewarded(); }));
    if (!closedHandler_)
        closedHandler_ = video.OnAdClosed().Add(Guarded([](AdsManager& a) { a.RewardVideo_OnAdClosed(); }));
}

// ---- banners ----

// A banner may show itself when it has loaded; its loaded event keeps it only when it is wanted.
engine::ads::BannerView* AdsManager::MakeBanner(const std::string& unit, AdSize size, AdPosition position,
                                                const std::atomic<bool>& wanted) {
    auto* banner = new engine::ads::BannerView(unit, size, position);
    // The handler keeps a pointer to the member flag, not its present value, so a HideBanner call
    // made during loading still keeps the banner hidden when it arrives.
    const std::atomic<bool>* want = &wanted;
    banner->OnAdLoaded().Add(Guarded([banner, want](AdsManager&) {
        if (*want) banner->Show();
        else banner->Hide();
    }));
    banner->LoadAd(AdRequest{});
    return banner;
}

void AdsManager::InitBanner() {
    if (IsAdsFree()) return;
    _admobBanner.reset(MakeBanner(Config::Admob_Banner_Play, AdSize::Banner, AdPosition::Top, _isBannerShow));
}

void AdsManager::InitEndBanner() {
    if (IsAdsFree()) return;
    _admobEndBanner.reset(
        MakeBanner(Config::Admob_Banner_End, AdSize::MediumRectangle, AdPosition::Bottom, _isBannerEndShow));
}

void AdsManager::ShowBanner() {
    if (IsAdsFree()) return;
    _isBannerShow = true;
    if (_admobBanner) _admobBanner->Show();
}

void AdsManager::HideBanner() {
    // There is no ad-free check here, unlike in ShowBanner, so a banner already on screen can
    // still be hidden after the player becomes ad-free.
    _isBannerShow = false;
    if (_admobBanner) _admobBanner->Hide();
}

void AdsManager::ShowEndBanner() {
    if (IsAdsFree()) return;
    _isBannerEndShow = true;
    if (_admobEndBanner) _admobEndBanner->Show();
}

void AdsManager::HideEndBanner() {
    _isBannerEndShow = false;
    if (_admobEndBanner) _admobEndBanner->Hide();
}

// ---- full-screen adverts ----

void AdsManager::InitFullScreen(std::unique_ptr<engine::ads::InterstitialAd>& field, const std::string& unit,
                                void (AdsManager::*reinit)()) {
    // Offline, the field keeps whatever advert it had.
    if (!Online()) return;
    if (field) {
        // The old advert's handlers go before it is destroyed, so it cannot start another reinit
        // while its replacement is being set up.
        field->OnAdLoaded().Clear();
        field->OnAdFailedToLoad().Clear();
        field->OnAdClosed().Clear();
        field->Destroy();
    }
    field = std::make_unique<engine::ads::InterstitialAd>(unit);
    // Closed arrives on the game thread, where the next advert of this placement is made.
    field->OnAdClosed().Add(Guarded([reinit](AdsManager& a) { (a.*reinit)(); }));
    field->LoadAd(AdRequest{});
}

void AdsManager::InitInterstitial() {
    InitFullScreen(_adMobInterstitial, Config::Admob_FrontBanner_Play, &AdsManager::InitInterstitial);
}
void AdsManager::InitStageInterstitial() {
    InitFullScreen(_adMobStageInterstitial, Config::Admob_FrontBanner_Stage, &AdsManager::InitStageInterstitial);
}
void AdsManager::InitStageToMainInterstitial() {
    InitFullScreen(_adMobStageToMainInterstitial, Config::Admob_FrontBanner_PlayToStage,
                   &AdsManager::InitStageToMainInterstitial);
}
void AdsManager::InitContinueStageInterstitial() {
    InitFullScreen(_adMobContinueStageInterstitial, Config::Admob_FrontBanner_ContinueStage,
                   &AdsManager::InitContinueStageInterstitial);
}

void AdsManager::ShowInterstitialAds(engine::ads::InterstitialAd* ad) {
    if (!ad || !ad->IsLoaded() || IsAdsFree()) return;
    ad->Show();
}

void AdsManager::ShowClearStage(int stageNumber) {
    const PlayerData* player = PlayerData::GetInstance();
    if ((player && player->PresentLevel() < 5) || stageNumber < 5) return;
    // Shows on every second counted win, but stage 6 counts twice and so reaches 2 by itself. From
    // 0, stage 5 gives 1 and shows nothing, stage 6 gives 3, shows and resets, stage 7 gives 1 and
    // stage 8 shows again. The count resets even if the advert is not loaded.
    ++ClearBannerCount;
    if (stageNumber == 6) ++ClearBannerCount;
    if (ClearBannerCount < 2) return;
    ClearBannerCount = 0;
    ShowInterstitialAds(_adMobStageInterstitial.get());
}

void AdsManager::ShowContinueStage() {
    // The first call makes the count 1 and returns; the second makes it 2, resets it and tries the
    // advert.
    if (++ContinueCount <= 1) return;
    ContinueCount = 0;
    ShowInterstitialAds(_adMobContinueStageInterstitial.get());
}

// ---- the rewarded video ----

void AdsManager::LoadRewardVideo(const std::string& id) {
    if (!Online()) return;
    auto& video = RewardBasedVideoAd::Instance();
    // "normal" is a key for the daily reward unit, not a unit id, and is skipped when a video is
    // already loaded. Another id is passed on as the unit itself and requested regardless.
    if (id == kNormalVideo) {
        if (!video.IsLoaded()) video.LoadAd(AdRequest{}, Config::Admob_Reward_Daily);
        return;
    }
    video.LoadAd(AdRequest{}, id);
}

void AdsManager::ShowRewardVideo(VideoCallback callback, const std::string&) {
    auto& video = RewardBasedVideoAd::Instance();
    if (video.IsLoaded()) {
        {
            // The callback is stored before Show, so a reward event finds it in place. The lock
            // ends before Show, because the reward handler takes the same mutex.
            std::lock_guard lock(threadLock);
            onVideoRewarded = std::move(callback);
        }
        video.Show();
        return;
    }
    if (callback) callback(false);
    LoadRewardVideo(kNormalVideo);
}

bool AdsManager::IsRewardVideoLoaded() const { return RewardBasedVideoAd::Instance().IsLoaded(); }

void AdsManager::RewardVideo_OnAdRewarded() {
    std::lock_guard lock(threadLock);
    _isRewardVideoShown = true;
}

void AdsManager::RewardVideo_OnAdClosed() { LoadRewardVideo(kNormalVideo); }

void AdsManager::PayOwedReward() {
    VideoCallback pay;
    {
        std::lock_guard lock(threadLock);
        if (!_isRewardVideoShown) return;
        _isRewardVideoShown = false;
        // Flag and callback are taken together, so one reward pays once. The callback runs after
        // the lock is released and may therefore call ShowRewardVideo, which locks threadLock
        // again.
        pay = std::move(onVideoRewarded);
        onVideoRewarded = nullptr;
    }
    if (pay) pay(true);
}

engine::Routine AdsManager::coCheckCallback() {
    for (;;) {
        PayOwedReward();
        co_await engine::WaitForSeconds(kRewardPoll);
    }
}
