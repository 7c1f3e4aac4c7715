/*
 * Opens the daily gift popup in a small world and checks what each way of closing it pays, and
 * that one day's gift is paid once. Gold starts at 50; the plain taking adds 200 and the reward
 * button 400. The day of the last gift is kept with the player's saved state and compared with a
 * local clock that the test sets.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "rewards/DailyBonusPopup.h"
#include "scenes/RewardMap.h"
#include "scenes/RewardTemplates.h"

namespace {

struct GiftWorld : popuptest::Host {
    PlayerData* player = nullptr;
    GiftWorld() {
        engine::PlayerPrefs::DeleteAll();
        scenes::RegisterRewardTemplates();
        list->Popup_DailyBonus = "Popup_DailyBonus";
        player = engine::GameObject::Create("Don'tDestroy")->AddComponent<PlayerData>();
        harness.Step();
        player->LoadData();
        // Set after loading, so that the loaded state does not replace it.
        player->SetGold(50);
    }
    DailyBonusPopup* Open() {
        host->OnClickDailyBonus();
        harness.Step();
        return host->TopPopup() ? host->TopPopup()->GetComponent<DailyBonusPopup>() : nullptr;
    }
};

}  // namespace

TEST(DailyGiftTest, OnlyTheFirstTakingPaysAndThePopupGoes) {
    struct Case {
        void (*press)(GiftWorld&, DailyBonusPopup&);
        int gold;
    };
    // The first two cases press both buttons in the same frame, and only the first press counts:
    // 50 + 200 or 50 + 400. Holding the back key pays like the plain taking.
    const Case cases[] = {
        {[](GiftWorld&, DailyBonusPopup& p) { p.OnClickDailyBonus(), p.OnCilckRewardDailyBonus(); }, 250},
        {[](GiftWorld&, DailyBonusPopup& p) { p.OnCilckRewardDailyBonus(), p.OnClickDailyBonus(); }, 450},
        {[](GiftWorld& w, DailyBonusPopup&) { w.harness.Step(40), w.HoldBackKey(2), w.harness.Step(40), w.HoldBackKey(2); }, 250},
    };
    for (const Case& c : cases) {
        GiftWorld w;
        DailyBonusPopup* popup = w.Open();
        ASSERT_NE(popup, nullptr);
        engine::Ptr<engine::GameObject> alive(popup->gameObject());
        c.press(w, *popup);
        EXPECT_EQ(w.player->Gold(), c.gold);
        EXPECT_TRUE(w.harness.RunUntil([&] { return !alive; }, 300));
        // Read again once the popup is gone, in case closing it paid a second time.
        EXPECT_EQ(w.player->Gold(), c.gold);
    }
}

TEST(DailyGiftTest, TheGiftNeedsOnlyTheSavedState) {
    GiftWorld w;  // no sound service in this world
    w.Open()->OnClickDailyBonus();
    EXPECT_EQ(w.player->Gold(), 250);
}

TEST(DailyGiftTest, OneGiftADayAndTheMapButtonGoesOnceItIsTaken) {
    using namespace std::chrono;
    GiftWorld w;
    auto setDay = [](unsigned d) {
        const engine::LocalTime now{local_days{year{2026} / month{5} / day{d}} + hours{20}};
        engine::Application::SetLocalClock([now] { return now; });
    };
    // The day is fixed before the map's button is added and the gift is taken, as both depend on
    // it.
    setDay(4);
    scenes::AddMapRewards();
    w.harness.Step();
    engine::GameObject* button = engine::GameObject::Find("DailyGiftButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    w.Open()->OnCilckRewardDailyBonus();
    w.harness.Step();
    EXPECT_FALSE(button->activeSelf());
    engine::PlayerPrefs::Reload();  // the next start reads the day with the gold
    w.player->LoadData();
    EXPECT_EQ(w.player->Gold(), 450);
    EXPECT_TRUE(DailyBonusPopup::IsTakenToday(*w.player));
    setDay(5);
    EXPECT_FALSE(DailyBonusPopup::IsTakenToday(*w.player));
    // The clock is set through a static call and not through this world, so it is put back for the
    // tests that follow.
    engine::Application::SetLocalClock(nullptr);
}
