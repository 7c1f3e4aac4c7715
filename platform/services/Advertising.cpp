/*
 * Simulates an advert service around a shared AdState per advert and one worker thread. A load
 * posts a delayed job that decides between filled and failed, stores the result and raises the
 * matching event. Showing an interstitial or video uses up that result and hands the state to
 * AdPresenter, which reports back through AdPresenterEvents; banners are only flagged as shown,
 * and the presenter reads the flag. Jobs hold weak pointers, so they do not keep an abandoned
 * advert alive. An advert's lock must be released before its events are raised, because handlers
 * may call back into the same advert.
 */
#include "platform/services/Advertising.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/AdPresenter.h"
#include "platform/services/Application.h"

namespace engine::ads {

// ---- events ----

struct AdEvent::Impl {
    mutable std::mutex m;
    std::vector<std::pair<int, std::function<void()>>> handlers;
    int next = 1;
};

AdEvent::AdEvent() : impl_(std::make_unique<Impl>()) {}
AdEvent::~AdEvent() = default;

// Handlers stay in the order they were added, which the banner's constructor relies on. Ids start
// at 1 and are not reused after a removal.
int AdEvent::Add(std::function<void()> handler) {
    std::lock_guard lock(impl_->m);
    impl_->handlers.emplace_back(impl_->next, std::move(handler));
    return impl_->next++;
}

void AdEvent::Remove(int id) {
    std::lock_guard lock(impl_->m);
    std::erase_if(impl_->handlers, [id](const auto& h) { return h.first == id; });
}

void AdEvent::Clear() {
    std::lock_guard lock(impl_->m);
    impl_->handlers.clear();
}

void AdEvent::Raise() const {
    // Working from a copy lets a handler add, remove or clear handlers of this same event without
    // deadlock. One removed during a raise may still be called from the copy.
    std::vector<std::pair<int, std::function<void()>>> copy;
    {
        std::lock_guard lock(impl_->m);
        copy = impl_->handlers;
    }
    for (auto& [id, handler] : copy)
        if (handler) handler();
}

// ---- the service thread: timed jobs in due order ----

namespace {

using Clock = std::chrono::steady_clock;

class Worker {
public:
    ~Worker() {
        {
            // The lock is released before the join, because Run needs it to see stop_. Queued jobs
            // are dropped, while one already running is waited for.
            std::lock_guard lock(m_);
            stop_ = true;
            jobs_.clear();
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    void Post(float delaySeconds, std::function<void()> job) {
        std::lock_guard lock(m_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        const auto due = Clock::now() + std::chrono::microseconds(int64_t(double(delaySeconds) * 1e6));
        // Jobs with equal due times keep their posting order. The wake-up matters when the new job
        // comes first: a worker waiting 5 seconds for another job would otherwise oversleep one
        // due in 0.4.
        jobs_.emplace(due, std::move(job));
        cv_.notify_all();
    }
    // No wake-up is needed, since a waiting worker looks at the queue again when its old time
    // comes. A job already taken out still runs.
    void Clear() {
        std::lock_guard lock(m_);
        jobs_.clear();
    }

private:
    void Run() {
        std::unique_lock lock(m_);
        while (!stop_) {
            if (jobs_.empty()) {
                cv_.wait(lock);
                continue;
            }
            auto first = jobs_.begin();
            // A copy: Clear() may drop the job, and its time with it, while this waits.
            const Clock::time_point due = first->first;
            if (Clock::now() < due) {
                cv_.wait_until(lock, due);
                continue;
            }
            // The job leaves the queue before the lock is released, so it may itself post or clear
            // jobs. Jobs run one at a time, and a slow event handler therefore delays later ones.
            auto job = std::move(first->second);
            jobs_.erase(first);
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::multimap<Clock::time_point, std::function<void()>> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

Worker& worker() {
    static Worker w;
    return w;
}

struct ServiceState {
    std::mutex m;
    AdSettings settings;
    std::mt19937_64 fillRandom{20260101};
    bool initialized = false;
    bool pauseOnBackground = false;
};

ServiceState& service() {
    static ServiceState s;
    return s;
}

}  // namespace

enum class AdKind { Banner, Interstitial, Video };

struct AdState {
    AdKind kind;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Top;
    mutable std::mutex m;
    std::string unit;
    bool loaded = false;
    bool shown = false;
    bool destroyed = false;
    int loadSerial = 0;
    AdEvent loadedEvent, failedEvent, openingEvent, closedEvent, rewardedEvent;

    explicit AdState(AdKind k) : kind(k) {}
};

namespace {

AdSettings CurrentSettings() {
    std::lock_guard lock(service().m);
    return service().settings;
}

bool DrawFill(float fill) {
    std::lock_guard lock(service().m);
    // A fill of 0 never succeeds, and 0.25 succeeds about once in four draws.
    return std::uniform_real_distribution<float>(0.f, 1.f)(service().fillRandom) < fill;
}

// A load answers from the service thread after the latency; offline it always fails.
void StartLoad(const std::shared_ptr<AdState>& state, std::string unit) {
    // The serial lets a newer load replace an older one. If a second load starts before the first
    // answers, the serials are 1 and 2; the first job then finds 2 in the state, returns without
    // an event, and only the second reports.
    int serial = 0;
    {
        std::lock_guard lock(state->m);
        if (state->destroyed) return;
        state->unit = std::move(unit);
        state->loaded = false;
        serial = ++state->loadSerial;
    }
    // Reachability and settings are read when the load starts, so a change during the latency does
    // not affect its answer.
    const bool online = Application::internetReachability() != NetworkReachability::NotReachable;
    const AdSettings settings = CurrentSettings();
    std::weak_ptr<AdState> weak = state;
    worker().Post(settings.latency, [weak, serial, online, fill = settings.fill] {
        auto s = weak.lock();
        if (!s) return;
        // An offline load makes no draw and leaves the random sequence where it was.
        const bool ok = online && DrawFill(fill);
        {
            // This lock must end before the raise, because a banner's own loaded handler takes the
            // same mutex.
            std::lock_guard lock(s->m);
            if (s->destroyed || s->loadSerial != serial) return;
            s->loaded = ok;
        }
        (ok ? s->loadedEvent : s->failedEvent).Raise();
    });
}

// Opens the overlay for a loaded full-screen advert or video; false when it is not loaded.
bool StartShow(const std::shared_ptr<AdState>& state) {
    {
        // Checking and clearing loaded under one lock means two simultaneous calls cannot both
        // show the same load. Another show needs another load.
        std::lock_guard lock(state->m);
        if (state->destroyed || !state->loaded || state->shown) return false;
        state->loaded = false;
        state->shown = true;
    }
    if (!AdPresenter::Present(state, CurrentSettings(), state->kind == AdKind::Video)) {
        std::lock_guard lock(state->m);
        state->shown = false;
        return false;
    }
    state->openingEvent.Raise();
    return true;
}

}  // namespace

// ---- presenter call-backs (game thread) ----

void AdPresenterEvents::Rewarded(const std::shared_ptr<AdState>& state) {
    // Posting moves the event to the service thread. If that thread is busy, the closed event can
    // come before the rewarded one, so handlers must not depend on their order.
    std::weak_ptr<AdState> weak = state;
    worker().Post(0, [weak] {
        if (auto s = weak.lock()) s->rewardedEvent.Raise();
    });
}

void AdPresenterEvents::Closed(const std::shared_ptr<AdState>& state) {
    {
        // Cleared before the event, since StartShow refuses an advert still marked as shown and a
        // closed handler may want to show the next load.
        std::lock_guard lock(state->m);
        state->shown = false;
    }
    state->closedEvent.Raise();
}

bool AdPresenterEvents::BannerShown(const AdState& state, AdSize& size, AdPosition& position) {
    std::lock_guard lock(state.m);
    size = state.size;
    position = state.position;
    return state.shown && !state.destroyed;
}

// ---- the service ----

void AdService::Initialize(const std::string& appId) {
    {
        std::lock_guard lock(service().m);
        service().initialized = true;
    }
    Debug::Log("advertising: started (simulated) for ", appId);
    AdPresenter::Ensure();
}

bool AdService::initialized() {
    std::lock_guard lock(service().m);
    return service().initialized;
}

void AdService::SetAppPauseOnBackground(bool pause) {
    std::lock_guard lock(service().m);
    service().pauseOnBackground = pause;
}

bool AdService::appPauseOnBackground() {
    std::lock_guard lock(service().m);
    return service().pauseOnBackground;
}

AdSettings AdService::settings() { return CurrentSettings(); }

void AdService::SetSettings(const AdSettings& settings) {
    std::lock_guard lock(service().m);
    service().settings = settings;
}

void AdService::Seed(uint64_t seed) {
    std::lock_guard lock(service().m);
    service().fillRandom.seed(seed);
}

void AdService::Reset() {
    // Clearing the queue does not stop a load job already taken from it; raising the video's
    // serial below makes such a job discard its result if it has not yet checked. The video's
    // shown flag is cleared there too, because Dismiss raises no closed event and later shows
    // would be refused.
    worker().Clear();
    AdPresenter::Dismiss();
    {
        AdState& video = *RewardBasedVideoAd::Instance().state_;
        std::lock_guard lock(video.m);
        video.loaded = video.shown = false;
        ++video.loadSerial;
    }
    std::lock_guard lock(service().m);
    service().settings = AdSettings{};
    service().initialized = false;
    service().pauseOnBackground = false;
}

bool AdService::IsOverlayShowing() { return AdPresenter::IsShowing(); }
void AdService::CloseOverlay() { AdPresenter::Close(); }

// ---- banners ----

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : state_(std::make_shared<AdState>(AdKind::Banner)) {
    state_->unit = std::move(unitId);
    state_->size = size;
    state_->position = position;
    // A phone banner shows itself once loaded; its owner's loaded handlers, added later, run after this
    // one and decide whether it stays.
    std::weak_ptr<AdState> weak = state_;
    // The handler is stored inside the state it refers to, so a shared pointer here would form a
    // cycle and the state would never be freed.
    state_->loadedEvent.Add([weak] {
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->m);
            if (!s->destroyed) s->shown = true;
        }
    });
    AdPresenter::AddBanner(state_);
}

BannerView::~BannerView() { Destroy(); }
AdEvent& BannerView::OnAdLoaded() { return state_->loadedEvent; }
AdEvent& BannerView::OnAdFailedToLoad() { return state_->failedEvent; }
AdEvent& BannerView::OnAdOpening() { return state_->openingEvent; }

void BannerView::LoadAd(const AdRequest&) {
    std::string unit;
    {
        std::lock_guard lock(state_->m);
        unit = state_->unit;
    }
    StartLoad(state_, unit);
}

void BannerView::Show() {
    std::lock_guard lock(state_->m);
    if (!state_->destroyed && state_->loaded) state_->shown = true;
}

// Loaded is left alone, so Show can bring the banner back without a new load. A load that
// completes after Hide also shows it again, through the constructor's handler.
void BannerView::Hide() {
    std::lock_guard lock(state_->m);
    state_->shown = false;
}

// Nothing resets destroyed, so this is final: a load still waiting ends without an event. Calling
// it again, as the destructor does, changes nothing.
void BannerView::Destroy() {
    std::lock_guard lock(state_->m);
    state_->destroyed = true;
    state_->shown = false;
}

bool BannerView::IsShown() const {
    std::lock_guard lock(state_->m);
    return state_->shown && !state_->destroyed;
}

// ---- full-screen adverts ----

InterstitialAd::InterstitialAd(std::string unitId) : state_(std::make_shared<AdState>(AdKind::Interstitial)) {
    state_->unit = std::move(unitId);
}

InterstitialAd::~InterstitialAd() { Destroy(); }
AdEvent& InterstitialAd::OnAdLoaded() { return state_->loadedEvent; }
AdEvent& InterstitialAd::OnAdFailedToLoad() { return state_->failedEvent; }
AdEvent& InterstitialAd::OnAdOpening() { return state_->openingEvent; }
AdEvent& InterstitialAd::OnAdClosed() { return state_->closedEvent; }

void InterstitialAd::LoadAd(const AdRequest&) {
    std::string unit;
    {
        std::lock_guard lock(state_->m);
        unit = state_->unit;
    }
    StartLoad(state_, unit);
}

bool InterstitialAd::IsLoaded() const {
    std::lock_guard lock(state_->m);
    return state_->loaded && !state_->destroyed;
}

void InterstitialAd::Show() { StartShow(state_); }

// An overlay already open holds its own reference to the state, so it runs on and still raises
// closed after this.
void InterstitialAd::Destroy() {
    std::lock_guard lock(state_->m);
    state_->destroyed = true;
    state_->loaded = false;
}

// ---- the rewarded video ----

RewardBasedVideoAd::RewardBasedVideoAd() : state_(std::make_shared<AdState>(AdKind::Video)) {}

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    static RewardBasedVideoAd video;
    return video;
}

AdEvent& RewardBasedVideoAd::OnAdLoaded() { return state_->loadedEvent; }
AdEvent& RewardBasedVideoAd::OnAdFailedToLoad() { return state_->failedEvent; }
AdEvent& RewardBasedVideoAd::OnAdOpening() { return state_->openingEvent; }
AdEvent& RewardBasedVideoAd::OnAdClosed() { return state_->closedEvent; }
AdEvent& RewardBasedVideoAd::OnAdRewarded() { return state_->rewardedEvent; }

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& unitId) { StartLoad(state_, unitId); }

bool RewardBasedVideoAd::IsLoaded() const {
    std::lock_guard lock(state_->m);
    return state_->loaded;
}

void RewardBasedVideoAd::Show() { StartShow(state_); }

// The unit is stored when a load starts, so this names the latest one requested, even while that
// load is pending or after it failed.
std::string RewardBasedVideoAd::loadedUnit() const {
    std::lock_guard lock(state_->m);
    return state_->unit;
}

}  // namespace engine::ads
