#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "frontend/LoadingPopup.h"
#include "platform/core/Log.h"
#include "platform/services/Advertising.h"
#include "scenes/WayInFixture.h"

namespace {

using engine::ads::AdService;
using engine::ads::AdSettings;

enum class Front { Loaded, NeverAnswers, Fails, AdFree, Offline };

struct Seen {
    int frames = 0;  // from Play to the title's closing
    bool spinner = false, advert = false;
};

bool FrontAdvertLoaded() {
    AdsManager* ads = AdsManager::GetInstance();
    return ads && ads->_adMobInterstitial && ads->_adMobInterstitial->IsLoaded();
}

// Start-up to the title, then Play, with the front advert in the given state.
Seen PressPlay(Front front) {
    AdSettings adverts = wayin::QuickAdverts();
    if (front == Front::NeverAnswers) adverts.latency = 1e6f;
    if (front == Front::Fails) adverts.fill = 0;
    wayin::ColdStart run("English", adverts);
    if (front == Front::Offline) engine::Application::SetOffline(true);
    run.Start();
    EXPECT_TRUE(run.RunToMap());
    if (front == Front::AdFree) PlayerData::GetInstance()->SetIsAdsFree(true);  // bought in the shop
    run.harness.RunUntil([] { return engine::GameObject::Find("Play") != nullptr; }, 120);
    run.harness.Step(60);
    if (front == Front::Loaded || front == Front::AdFree) {
        // The service answers on its own thread, in real time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!FrontAdvertLoaded() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            run.harness.Step();
        }
        EXPECT_TRUE(FrontAdvertLoaded());
    }
    run.Tap(engine::GameObject::Find("Play")->transform());
    Seen seen;
    for (; seen.frames < 900 && LoadingImageManager::_isGameStart; ++seen.frames) {
        run.harness.Step();
        seen.spinner = seen.spinner || wayin::TopPopup<LoadingPopup>();
        seen.advert = seen.advert || AdService::IsOverlayShowing();
    }
    return seen;
}

}  // namespace

// The front advert at Play: shown at once when loaded; an advert that never answers or fails to load
// holds the title only while the spinner turns (it gives up after five seconds), and says so in the log;
// an ad-free or offline player goes straight on.
TEST(StartUpAdvertTest, TheFrontAdvertNeverHoldsTheWayToTheMapForLong) {
    struct Case {
        Front front;
        bool spinner, advert;
        int minFrames, maxFrames;
        const char* logged;
    };
    const int spinnerFrames = int(LoadingPopup::kGiveUpAfter * 60);
    for (const Case& c : {Case{Front::Loaded, false, true, 1, 30, ""},
                          Case{Front::NeverAnswers, true, false, spinnerFrames - 30, spinnerFrames + 60, "going on without it"},
                          Case{Front::Fails, true, false, spinnerFrames - 30, spinnerFrames + 60, "going on without it"},
                          Case{Front::AdFree, false, false, 1, 30, ""}, Case{Front::Offline, false, false, 1, 30, ""}}) {
        engine::LogCapture log;
        const Seen seen = PressPlay(c.front);
        const int n = int(c.front);
        EXPECT_EQ(seen.spinner, c.spinner) << n;
        EXPECT_EQ(seen.advert, c.advert) << n;
        EXPECT_GE(seen.frames, c.minFrames) << n;
        EXPECT_LE(seen.frames, c.maxFrames) << n;
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << n;
        }
    }
}
