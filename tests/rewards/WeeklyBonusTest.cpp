/*
 * Drives the weekly bonus popup through the map's popup host under a hand-set local clock, and
 * checks what a day pays, when that pay reaches the saved file and when the popup goes away.
 * WeeklyWorld holds the host, player, ads and frame harness; OpenNextDay moves the clock on and
 * asks the host for the popup. The pay is made as the popup opens, so tests that compare boosters
 * take their starting counts with that moment in mind. Video tests wait in real time, the others
 * by counted frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "frontend/IntroController.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/PopupHost.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"
#include "platform/services/Advertising.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "rewards/GetCoinPopup.h"
#include "rewards/WeeklyBonusPop.h"
#include "rewards/WeeklyGetItem.h"
#include "scenes/RewardTemplates.h"
#include "support/RewardWorld.h"

namespace {

using engine::GameObject;
using engine::ads::AdService;
using namespace std::chrono;

// The map's host with the reward templates, the saved state and a clock that starts a new day.
struct WeeklyWorld : RewardWorld {
    // Raised before use, so the first popup opens on 10 March, the day after the 9 March that some
    // tests store as the last one taken.
    int day = 9;

    explicit WeeklyWorld(bool withAds = false) : RewardWorld(withAds ? std::optional(FastAds(1)) : std::nullopt) {
        list->Popup_WeeklyBonus = "Popup_WeeklyBonus";
    }
    // The clock is set through a static call and would otherwise outlive this world and feed later
    // tests.
    ~WeeklyWorld() { engine::Application::SetLocalClock(nullptr); }
    // The next start of the map, a day after the last one.
    WeeklyBonusPop* OpenNextDay() {
        const engine::LocalTime now{local_days{year{2026} / month{3} / std::chrono::day(unsigned(++day))} + hours{9}};
        engine::Application::SetLocalClock([now] { return now; });
        // Null passes through when the host opens nothing, which is why the frame runs before the
        // component is looked up.
        GameObject* popup = host->CallWeeklyBonus();
        harness.Step();
        return popup ? popup->GetComponent<WeeklyBonusPop>() : nullptr;
    }
    int CoinAnimations() const { return int(engine::FindObjectsOfType<GetCoinPopup>().size()); }
    // Up to 3000 frames with a millisecond's sleep after each, so at least three seconds of real
    // time can pass for the video, which frames alone would not give. The condition is asked again
    // on return, so it must give the same answer twice.
    bool WaitFor(const std::function<bool()>& cond) {
        for (int i = 0; i < 3000 && !cond(); ++i) {
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return cond();
    }
    // One character per cover in list order, taken from the animator's state name; a state other
    // than On or Off counts as today's. With two days collected it reads "vv*....".
    std::string Covers(WeeklyBonusPop* pop) const {
        std::string out;
        for (const auto& cover : pop->DailyBonusItem_Cover) {
            const std::string state = cover->GetCurrentStateInfo().name;
            out += state == "On" ? 'v' : state == "Off" ? '.' : '*';
        }
        return out;
    }
};

}  // namespace

TEST(WeeklyBonusTest, TheDayIsPaidWithItsAdvanceInOneSaveAndAStrayDayReadsAsTheFirst) {
    struct Case {
        int stored, next;
        const char* covers;  // v collected, . to come, * today
        int gold, hammers, colours;
    };
    // Days run from 0 to 6. Stored 6 is the seventh day, so the next wraps to 0; 9 and -3 lie
    // outside the range and behave like 0, paying 100 gold and moving on to 1.
    for (const Case& c : {Case{0, 1, "*......", 100, 0, 0}, Case{1, 2, "v*.....", 0, 1, 0},
                          Case{6, 0, "vvvvvv*", 500, 1, 1}, Case{9, 1, "*......", 100, 0, 0},
                          Case{-3, 1, "*......", 100, 0, 0}}) {
        WeeklyWorld w;
        w.player->SetWeeklyXDay(c.stored);
        w.player->SetDailyYear(2026), w.player->SetDailyMonth(3), w.player->SetDailyDay(9);
        // Taken before the popup opens, since opening pays. Boosters are compared as differences,
        // while gold is compared as a plain total.
        const int hammers = w.player->ItemHammer(), colours = w.player->ItemColor();
        WeeklyBonusPop* pop = w.OpenNextDay();
        ASSERT_NE(pop, nullptr);
        w.harness.Step();
        EXPECT_EQ(w.Covers(pop), c.covers) << c.stored;
        // Quitting now: what the file holds already has the day moved on and its reward in.
        engine::PlayerPrefs::Reload();
        // Refills the player from the reloaded store, so the checks do not read values left in
        // memory.
        w.player->LoadData();
        EXPECT_EQ(w.player->WeeklyXDay(), c.next) << c.stored;
        EXPECT_EQ(w.player->Gold(), c.gold) << c.stored;
        EXPECT_EQ(w.player->ItemHammer() - hammers, c.hammers) << c.stored;
        EXPECT_EQ(w.player->ItemColor() - colours, c.colours) << c.stored;
    }
}

TEST(WeeklyBonusTest, TheRewardFliesInIsShownOnceAndThePopupClosesItself) {
    WeeklyWorld w;
    WeeklyBonusPop* pop = w.OpenNextDay();
    ASSERT_NE(pop, nullptr);
    // This handle turns false once the object is destroyed, so it can be asked after the popup has
    // gone, when the raw pointer can't be used.
    engine::Ptr<GameObject> alive(pop->gameObject());
    w.harness.Step(30);
    w.HoldBackKey(2);  // during the flight the popup cannot be closed
    pop->OffPopupSetting();
    EXPECT_TRUE(alive);
    EXPECT_TRUE(w.harness.RunUntil([&] { return w.CoinAnimations() == 1; }, 300));
    EXPECT_TRUE(w.harness.RunUntil([&] { return !alive; }, 300));
    // Still the single 100 of the first day: neither the flight nor the close adds to what was
    // paid at opening.
    EXPECT_EQ(w.player->Gold(), 100);
    EXPECT_EQ(w.player->WeeklyXDay(), 1);
}

TEST(WeeklyBonusTest, TakingItDuringTheFlightStopsItAndPaysNothingMore) {
    WeeklyWorld w;
    WeeklyBonusPop* pop = w.OpenNextDay();
    engine::Ptr<GameObject> alive(pop->gameObject());
    w.harness.Step(90);  // the cover has lit and the icon is on its way
    ASSERT_TRUE(pop->getItem->gameObject()->activeSelf());
    pop->GetCoinButton();
    // The second press must not start another coin animation.
    pop->GetCoinButton();
    EXPECT_EQ(w.CoinAnimations(), 1);
    // No frame has run since the press, so the first day's cover is cleared by the press itself
    // and not by a fade.
    EXPECT_EQ(pop->DailyBonusItem_Cover[0]->gameObject()->GetComponent<engine::ui::Image>()->color.a, 0);
    // Seconds turned into frames at 60 a second, less five: the popup must still stand just before
    // its closing time and be gone within the 60 frames that follow.
    w.harness.Step(int(WeeklyBonusPop::kPaidClose * 60) - 5);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(w.harness.RunUntil([&] { return !alive; }, 60));
    EXPECT_EQ(w.player->Gold(), 100);
    EXPECT_EQ(w.CoinAnimations(), 1);
}

TEST(WeeklyBonusTest, TheVideoPaysTheDayOnceMoreOnceAndNeverReachesAClosedPopup) {
    WeeklyWorld w(true);
    w.ads->InitAds();
    ASSERT_TRUE(w.WaitFor([&] { return w.ads->IsRewardVideoLoaded(); }));
    WeeklyBonusPop* pop = w.OpenNextDay();
    pop->OnClickAdsButton();
    pop->OnClickAdsButton();  // a second press while the first video plays asks nothing
    // 100 from the opening and 100 from the video; two videos would have made 300.
    ASSERT_TRUE(w.WaitFor([&] { return w.player->Gold() == 200; }));
    EXPECT_FALSE(pop->AdsButton->activeSelf());
    EXPECT_EQ(w.CoinAnimations(), 2);
    // With another video ready, the next press can fail only because this popup has used up its
    // turn, not for want of a video.
    ASSERT_TRUE(w.WaitFor([&] { return w.ads->IsRewardVideoLoaded(); }));
    pop->OnClickAdsButton();  // used up for this popup
    w.harness.Step(90);
    EXPECT_EQ(w.player->Gold(), 200);

    // The next day's popup goes while its video plays: the late answer pays nothing.
    ASSERT_TRUE(w.WaitFor([&] { return !w.host->TopPopup(); }));
    pop = w.OpenNextDay();
    ASSERT_TRUE(w.WaitFor([&] { return w.ads->IsRewardVideoLoaded(); }));
    // The stored day is now 1, whose reward is a hammer. Opening has already paid it, so a change
    // from this count could come only from the video.
    const int hammers = w.player->ItemHammer();
    pop->OnClickAdsButton();
    engine::Destroy(pop->gameObject());
    ASSERT_TRUE(w.WaitFor([] { return !AdService::IsOverlayShowing(); }));
    // Extra frames after the overlay has gone, so that a late answer has time to arrive and be
    // noticed.
    w.harness.Step(60);
    EXPECT_EQ(w.player->ItemHammer(), hammers);
}

// Closing the title after Play opened the weekly bonus keeps it: the day is already taken for it.
TEST(WeeklyBonusTest, TheTitlesCloseKeepsThePopupItsPlayOpened) {
    WeeklyWorld w;
    // The clock is set here without OpenNextDay, because the title's play button has to open the
    // popup itself.
    const engine::LocalTime now{local_days{year{2026} / month{3} / std::chrono::day(10)} + hours{9}};
    engine::Application::SetLocalClock([now] { return now; });
    w.player->SetDailyYear(2026), w.player->SetDailyMonth(3), w.player->SetDailyDay(9);
    LoadingImageManager::_isGameStart = true;
    GameObject* overlay = GameObject::Create("TitleOverlay");
    // The title is a child of the overlay that it switches off, while the popup has to survive
    // that.
    auto* intro = GameObject::Create("Title", overlay->transform())->AddComponent<IntroController>();
    intro->_popupManager = engine::Ptr<PopupManager>(w.host);
    intro->_activeParnetObject = engine::Ptr<GameObject>(overlay);
    w.harness.Step();
    intro->OnClickPlay();
    ASSERT_TRUE(w.harness.RunUntil([&] { return bool(intro->_weeklyPop); }, 30));
    engine::Ptr<GameObject> weekly = intro->_weeklyPop;
    intro->OffActive();
    w.harness.Step();
    // Destroyed and hidden are told apart: the handle shows that the object exists, the next check
    // that it is still switched on.
    ASSERT_TRUE(weekly);
    EXPECT_TRUE(weekly->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    LoadingImageManager::_isGameStart = false;
}
