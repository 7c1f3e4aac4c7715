/*
 * Drives AdsManager against the platform's AdService, set to zero latency and one-second adverts,
 * and checks banners, full-screen adverts and reward callbacks. The service works in real time
 * while game code advances through harness.Step(), so WaitFor alternates frames with short sleeps
 * until a condition holds. A test that needs loaded adverts calls StartAds first, then acts on the
 * manager and reads the outcome from the overlay state or from values captured by its callbacks.
 * Service settings and offline mode are process-wide, so the fixture puts them back around each
 * test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/AdsManager.h"
#include "core/Config.h"
#include "core/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/testing/Harness.h"

namespace {

using engine::ads::AdService;

class AdsManagerTest : public ::testing::Test {
protected:
    // Saved preferences are erased before PlayerData is created, so no ad-free flag or level from
    // an earlier test is read back. The service gets its short timings before AdsManager exists.
    void SetUp() override {
        AdService::Reset();
        engine::ads::AdSettings fast;
        fast.latency = 0;
        fast.videoSeconds = 1;
        fast.interstitialSeconds = 1;
        AdService::SetSettings(fast);
        engine::PlayerPrefs::DeleteAll();
        kept = engine::GameObject::Create("Don'tDestroy");
        player = kept->AddComponent<PlayerData>();
        ads = kept->AddComponent<AdsManager>();
        harness.Step();
    }
    // Runs even when a test stopped at a failed ASSERT, so offline mode can't leak into the next
    // one.
    void TearDown() override {
        engine::Application::SetOffline(false);
        AdService::Reset();
    }
    // Steps frames until cond holds; the service answers on its own thread in real time.
    bool WaitFor(const std::function<bool()>& cond) {
        // At most 2000 rounds of one frame and a sleep, so a condition that never comes true fails
        // the test and doesn't hang it. The condition is evaluated again after the loop, so it
        // must be repeatable.
        for (int i = 0; i < 2000 && !cond(); ++i) {
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return cond();
    }
    void StartAds() {
        ads->InitAds();
        // A failed ASSERT returns from this helper only, which is why the helper has to return
        // void.
        ASSERT_TRUE(WaitFor([&] {
            return ads->IsRewardVideoLoaded() && ads->_adMobStageInterstitial->IsLoaded() &&
                   ads->_adMobContinueStageInterstitial->IsLoaded();
        }));
    }
    // Watches the rewarded video to its end; the overlay then closes itself.
    void WatchToTheEnd() {
        ASSERT_TRUE(AdService::IsOverlayShowing());
        ASSERT_TRUE(WaitFor([] { return !AdService::IsOverlayShowing(); }));
    }

    engine::Harness harness;
    engine::GameObject* kept = nullptr;
    PlayerData* player = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, AdFreePlayerSeesNoBannerOrFullScreenButVideosStillPay) {
    StartAds();  // before the saved state is read, as at start-up: both banners exist for everybody
    ASSERT_TRUE(ads->_admobBanner);
    player->SetIsAdsFree(true);
    ads->ShowBanner();
    ads->ShowEndBanner();
    ads->ShowInterstitialAds(ads->_adMobStageToMainInterstitial.get());
    // Five frames give an unwanted advert time to appear before the negative checks.
    harness.Step(5);
    EXPECT_FALSE(ads->_admobBanner->IsShown());
    EXPECT_FALSE(ads->_admobEndBanner->IsShown());
    EXPECT_FALSE(AdService::IsOverlayShowing());

    std::vector<bool> answers;
    ads->ShowRewardVideo([&](bool ok) { answers.push_back(ok); }, Config::Admob_Reward_Main);
    WatchToTheEnd();
    ASSERT_TRUE(WaitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, ALoadedBannerStaysHiddenUntilWantedAndHideDropsIt) {
    StartAds();
    ASSERT_TRUE(WaitFor([&] { return !ads->_admobBanner->IsShown(); }));
    ads->ShowBanner();
    EXPECT_TRUE(ads->_admobBanner->IsShown());
    ads->HideBanner();
    EXPECT_FALSE(ads->_admobBanner->IsShown());
}

TEST_F(AdsManagerTest, OfflineVideoAnswersFalseAtOnceAndNothingPlays) {
    engine::Application::SetOffline(true);
    ads->InitAds();
    std::vector<bool> answers;
    // No frame is stepped between this call and the check, so the false answer has to arrive
    // inside the call itself.
    ads->ShowRewardVideo([&](bool ok) { answers.push_back(ok); }, Config::Admob_Reward_Daily);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(AdService::IsOverlayShowing());
    EXPECT_FALSE(ads->_adMobStageInterstitial);  // full-screen adverts are made only online
}

TEST_F(AdsManagerTest, VideoClosedEarlyPaysNothingAndTheNextOneLoads) {
    StartAds();
    int calls = 0;
    ads->ShowRewardVideo([&](bool) { ++calls; }, Config::Admob_Reward_Result);
    harness.Step(10);
    AdService::CloseOverlay();
    EXPECT_TRUE(WaitFor([&] { return ads->IsRewardVideoLoaded(); }));
    // Sixty frames span more than one 31-step poll period, so a reward still on its way would be
    // counted by now.
    harness.Step(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(AdsManagerTest, RewardFromAnotherThreadIsPaidOnTheGameThreadAtTheNextPollOnce) {
    const auto gameThread = std::this_thread::get_id();
    std::vector<std::thread::id> paidOn;
    StartAds();
    ads->ShowRewardVideo([&](bool ok) {
        if (ok) paidOn.push_back(std::this_thread::get_id());
    }, Config::Admob_Reward_Main);
    AdService::CloseOverlay();  // closed before its end: only the events below pay
    harness.Step(40);
    // Both rewards are raised on a foreign thread, which is joined before paidOn is read, so the
    // vector is never touched by two threads at once. Two rewards before one poll must still give
    // one payment.
    std::thread service([&] {
        ads->RewardVideo_OnAdRewarded();
        ads->RewardVideo_OnAdRewarded();
    });
    service.join();
    EXPECT_TRUE(paidOn.empty());  // not on the service thread, not before the poll
    harness.Step(31);            // one poll period
    ASSERT_EQ(paidOn.size(), 1u);
    EXPECT_EQ(paidOn[0], gameThread);
    std::thread again([&] { ads->RewardVideo_OnAdRewarded(); });
    again.join();
    harness.Step(31);
    EXPECT_EQ(paidOn.size(), 1u);  // the callback was taken with the first reward
}

TEST_F(AdsManagerTest, CallbackMayAskForTheNextVideo) {
    StartAds();
    int paid = 0;
    // A std::function, because the lambda has to name itself to hand itself over again from inside
    // its own delivery.
    std::function<void(bool)> watch = [&](bool ok) {
        if (!ok) return;
        ++paid;
        ads->ShowRewardVideo(watch, Config::Admob_Reward_Main);  // the lock is free again here
    };
    ads->ShowRewardVideo(watch, Config::Admob_Reward_Main);
    WatchToTheEnd();
    ASSERT_TRUE(WaitFor([&] { return paid == 1; }));
}

TEST_F(AdsManagerTest, StageAndContinueAdvertsKeepTheirCounts) {
    StartAds();
    // Runs one call and tells whether an overlay came up within it. After a show it waits until
    // both adverts are loaded again; otherwise a later false could mean "not loaded" and not "not
    // due".
    auto shows = [&](auto action) {
        action();
        const bool shown = AdService::IsOverlayShowing();
        if (shown) {
            AdService::CloseOverlay();  // its closed event makes the next one
            EXPECT_TRUE(WaitFor([&] {
                return ads->_adMobStageInterstitial->IsLoaded() && ads->_adMobContinueStageInterstitial->IsLoaded();
            }));
        }
        return shown;
    };
    // At level 4 the call for stage 9 shows nothing and leaves ClearBannerCount at 0. At level 20
    // the calls for stages 5 to 8 alternate: the first shows nothing, the second shows an advert,
    // and so on.
    player->SetPresentLevel(4);
    EXPECT_FALSE(shows([&] { ads->ShowClearStage(9); }));
    EXPECT_EQ(ads->ClearBannerCount, 0);
    player->SetPresentLevel(20);
    std::vector<bool> next;
    for (int stage : {5, 6, 7, 8}) next.push_back(shows([&] { ads->ShowClearStage(stage); }));
    EXPECT_EQ(next, (std::vector<bool>{false, true, false, true}));
    std::vector<bool> replays;
    for (int i = 0; i < 4; ++i) replays.push_back(shows([&] { ads->ShowContinueStage(); }));
    EXPECT_EQ(replays, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
