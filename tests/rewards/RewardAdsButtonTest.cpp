/*
 * Drives the rewarded-video button through a fake advert service: a video watched to the end, no
 * video to show, and a button destroyed while the video is still up. Each test builds an AdsWorld,
 * which starts the adverts on top of the shared reward world, and then alternates frame steps with
 * short real sleeps until the outcome shows. Gold in the player data is the main evidence, backed
 * by the coin animation's state and the button's visibility.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Advertising.h"
#include "platform/services/PlayerPrefs.h"
#include "rewards/GetCoinPopup.h"
#include "rewards/RewardAdsButton.h"
#include "scenes/RewardTemplates.h"
#include "support/RewardWorld.h"

namespace {

using engine::GameObject;
using engine::ads::AdService;

struct AdsWorld : RewardWorld {
    // A fill of 1 lets a video load, while 0 leaves the service with nothing to show.
    explicit AdsWorld(float fill = 1) : RewardWorld(FastAds(0.2f, fill)) {
        list->Pop_RewardExcption = "Pop_RewardExcption";
        ads->InitAds();
    }
    RewardAdsButton* Button(int animType = 0) {
        auto* button = GameObject::Create("RewardAds", host->transform()->parent())->AddComponent<RewardAdsButton>();
        button->RewardAnimType = animType;
        harness.Step();
        return button;
    }
    // Gives up after 3000 rounds, each one frame plus a real millisecond, so that conditions
    // waiting on either game time or wall time can come true. The condition is asked once more at
    // the end, so a timeout returns false.
    bool WaitFor(const std::function<bool()>& cond) {
        for (int i = 0; i < 3000 && !cond(); ++i) {
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return cond();
    }
    // An empty string means that no coin popup exists, which is what animation type 7 expects.
    std::string CoinTrigger() const {
        auto coins = engine::FindObjectsOfType<GetCoinPopup>();
        return coins.empty() ? "" : coins.front()->gameObject()->GetComponent<engine::Animator>()->GetCurrentStateInfo().name;
    }
};

}  // namespace

TEST(RewardAdsButtonTest, AWatchedVideoPaysItsGoldOnceWithItsAnimationAndHidesTheButton) {
    struct Case {
        int animType;
        const char* state;  // the coin-reward animation's state once it plays; empty: none made
    };
    for (const Case& c : {Case{0, "Normal"}, Case{3, "PlayShop"}, Case{7, ""}}) {
        AdsWorld w;
        ASSERT_TRUE(w.WaitFor([&] { return w.ads->IsRewardVideoLoaded(); }));
        RewardAdsButton* button = w.Button(c.animType);
        button->ShowAds();
        ASSERT_TRUE(w.WaitFor([&] { return w.player->Gold() == 100; })) << c.animType;
        w.harness.Step();
        EXPECT_EQ(w.CoinTrigger(), c.state) << c.animType;
        EXPECT_FALSE(button->gameObject()->activeSelf());
        EXPECT_TRUE(w.ads->IsShowRewardAD);
        button->SetActiveMode(true);  // reopened within the same appearance: it stays paid
        button->GetReward();
        EXPECT_FALSE(button->gameObject()->activeSelf());
        EXPECT_EQ(w.player->Gold(), 100);
    }
}

TEST(RewardAdsButtonTest, WithNoVideoEachPressAnswersFalseAndPaysNothing) {
    AdsWorld empty(/*fill=*/0);
    RewardAdsButton* button = empty.Button();
    empty.harness.Step(10);
    // Capturing starts after the ten warm-up frames, so the count of two belongs to the two
    // presses alone.
    engine::LogCapture log;
    button->ShowAds();
    button->ShowAds();
    EXPECT_EQ(log.Count("isDone : False"), 2u);
    EXPECT_EQ(empty.player->Gold(), 0);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // The notice it put up on the empty host goes by itself.
    EXPECT_EQ(empty.Stack(), "Pop_RewardExcption");
    EXPECT_TRUE(empty.harness.RunUntil([&] { return empty.Stack().empty(); }, 300));
}

TEST(RewardAdsButtonTest, ALateAnswerNeverReachesAGoneButton) {
    AdsWorld w;
    ASSERT_TRUE(w.WaitFor([&] { return w.ads->IsRewardVideoLoaded(); }));
    RewardAdsButton* late = w.Button();
    late->ShowAds();
    // The button goes while its video is still pending. The test then waits for the overlay to
    // close and runs 60 more frames, giving a late reward every chance to arrive.
    engine::Destroy(late->gameObject());
    ASSERT_TRUE(w.WaitFor([] { return !AdService::IsOverlayShowing(); }));
    w.harness.Step(60);
    EXPECT_EQ(w.player->Gold(), 0);
}
