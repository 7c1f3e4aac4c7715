#pragma once
// The advert controller: a top banner in a stage, a medium-rectangle banner for the exit popup, four
// full-screen adverts between scenes and the one rewarded video, whose reward it reports to the caller's
// callback on the game thread.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/Singleton.h"
#include "platform/services/Advertising.h"

class AdsManager : public Singleton<AdsManager> {
public:
    static constexpr float kRewardPoll = 0.5f;
    using VideoCallback = std::function<void(bool)>;

    AdsManager();
    ~AdsManager() override;

    bool IsShowRewardAD = false;  // a watch-an-advert button has paid out

    std::unique_ptr<engine::ads::BannerView> _admobBanner;
    std::unique_ptr<engine::ads::BannerView> _admobEndBanner;
    std::unique_ptr<engine::ads::InterstitialAd> _adMobInterstitial;
    std::unique_ptr<engine::ads::InterstitialAd> _adMobStageInterstitial;
    std::unique_ptr<engine::ads::InterstitialAd> _adMobStageToMainInterstitial;
    std::unique_ptr<engine::ads::InterstitialAd> _adMobContinueStageInterstitial;
    int ClearBannerCount = 0;
    int ContinueCount = 0;

    void Start() override;
    void OnDestroy() override;

    void InitAds();
    void InitBanner();
    void InitEndBanner();
    void InitInterstitial();
    void InitStageInterstitial();
    void InitStageToMainInterstitial();
    void InitContinueStageInterstitial();

    // Shows a full-screen advert when it exists, is loaded and the player is not ad-free; returns at once.
    void ShowInterstitialAds(engine::ads::InterstitialAd* ad);
    // On going to the next stage from stageNumber, the stage just won: counts, and may show the stage advert.
    void ShowClearStage(int stageNumber);
    void ShowContinueStage();
    void ShowBanner();
    void HideBanner();
    void ShowEndBanner();
    void HideEndBanner();

    void LoadRewardVideo(const std::string& id);
    // The callback receives true on reward (at the next poll), or false at once when nothing is loaded.
    void ShowRewardVideo(VideoCallback callback, const std::string& id);
    bool IsRewardVideoLoaded() const;
    bool IsVideoLoaded() const { return IsRewardVideoLoaded(); }

    // Raised by the service, possibly on its own thread.
    void RewardVideo_OnAdRewarded();
    void RewardVideo_OnAdClosed();

    bool isBannerWanted() const { return _isBannerShow; }
    bool isEndBannerWanted() const { return _isBannerEndShow; }

private:
    // Handlers registered with the service reach the controller only while it lives; a handler that runs
    // holds the guard, so the controller waits for it before it goes.
    struct Guard {
        std::mutex m;
        AdsManager* self = nullptr;
    };
    template <class F>
    std::function<void()> Guarded(F f) {
        return [guard = guard_, f] {
            std::lock_guard lock(guard->m);
            if (guard->self) f(*guard->self);
        };
    }
    void InitFullScreen(std::unique_ptr<engine::ads::InterstitialAd>& field, const std::string& unit,
                        void (AdsManager::*reinit)());
    engine::ads::BannerView* MakeBanner(const std::string& unit, engine::ads::AdSize size,
                                        engine::ads::AdPosition position, const std::atomic<bool>& wanted);
    bool IsAdsFree() const;
    static bool Online();
    engine::Routine coCheckCallback();
    // Takes the owed reward and its callback under the lock; calls it after releasing the lock.
    void PayOwedReward();

    std::shared_ptr<Guard> guard_;
    std::mutex threadLock;
    VideoCallback onVideoRewarded;      // guarded by threadLock
    bool _isRewardVideoShown = false;  // guarded by threadLock
    std::atomic<bool> _isBannerShow{false};
    std::atomic<bool> _isBannerEndShow{false};
    int rewardedHandler_ = 0, closedHandler_ = 0;
};
