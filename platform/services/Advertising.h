#pragma once
// A mobile advertising service, simulated on the desktop. Banners, full-screen adverts and one shared rewarded
// video load with an empty request, show, hide and are destroyed; their events (loaded, failed to load,
// opening, closed, rewarded) may arrive on the service's own thread, as a phone SDK raises them:
//   - loaded and failed-to-load come from the service thread after the configured latency;
//   - opening and closed come on the game thread (the player opens and closes the overlay);
//   - rewarded comes from the service thread once a shown video has run to its end.
// On screen a banner is a drawn strip and a full-screen advert or video is an overlay with a countdown and a
// close button; a video closed before its end grants nothing. Every call is safe from any thread; the
// drawing happens on the game thread.
#include <functional>
#include <memory>
#include <string>

namespace engine::ads {

struct AdRequest {};

struct AdSettings {
    float fill = 1.f;                 // chance that a load succeeds
    float latency = 0.4f;             // seconds a load takes
    float interstitialSeconds = 3.f;  // a full-screen advert closes itself after this
    float videoSeconds = 5.f;         // a rewarded video pays after this
    float closeAfterReward = 1.f;     // a paid video closes itself after this
};

// Handlers of one event; raising calls a copy of them without holding the event's lock.
class AdEvent {
public:
    AdEvent();
    ~AdEvent();
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;
    int Add(std::function<void()> handler);
    void Remove(int id);
    void Clear();
    void Raise() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

enum class AdSize { Banner, MediumRectangle };
enum class AdPosition { Top, Bottom };

class AdService {
public:
    static void Initialize(const std::string& appId);
    static bool initialized();
    static void SetAppPauseOnBackground(bool pause);
    static bool appPauseOnBackground();
    static AdSettings settings();
    static void SetSettings(const AdSettings& settings);
    // Seeds the fill draw, so a run with fill below 1 repeats.
    static void Seed(uint64_t seed);
    // Back to a fresh run: no adverts showing, defaults, nothing queued on the service thread.
    static void Reset();
    // True while a full-screen advert or video covers the game.
    static bool IsOverlayShowing();
    // Presses the overlay's close button (what a click on it does).
    static void CloseOverlay();
};

struct AdState;

class BannerView {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    AdEvent& OnAdLoaded();
    AdEvent& OnAdFailedToLoad();
    AdEvent& OnAdOpening();
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsShown() const;

private:
    std::shared_ptr<AdState> state_;
};

class InterstitialAd {
public:
    explicit InterstitialAd(std::string unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;
    AdEvent& OnAdLoaded();
    AdEvent& OnAdFailedToLoad();
    AdEvent& OnAdOpening();
    AdEvent& OnAdClosed();
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Shows it when loaded; the call returns at once.
    void Show();
    void Destroy();

private:
    std::shared_ptr<AdState> state_;
};

// The one rewarded video of the app; which unit it was loaded from decides what plays.
class RewardBasedVideoAd {
public:
    static RewardBasedVideoAd& Instance();
    AdEvent& OnAdLoaded();
    AdEvent& OnAdFailedToLoad();
    AdEvent& OnAdOpening();
    AdEvent& OnAdClosed();
    AdEvent& OnAdRewarded();
    void LoadAd(const AdRequest& request, const std::string& unitId);
    bool IsLoaded() const;
    void Show();
    std::string loadedUnit() const;

private:
    friend class AdService;
    RewardBasedVideoAd();
    std::shared_ptr<AdState> state_;
};

}  // namespace engine::ads
