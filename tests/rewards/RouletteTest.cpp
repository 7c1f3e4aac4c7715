/*
 * Covers the roulette from the weighted draw to the map button that opens it. The draw is checked
 * as a pure function, then free and video spins run in a RouletteWorld, comparing holdings before
 * and after to show that a spin pays once, as it starts, and that the wheel stops on the paid
 * slot. The last test pins the clock and the network state to decide when the map button shows and
 * when a new day gives the spins back. Random seeds, the clock and the offline switch are
 * process-wide, so tests set what they depend on.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/services/Advertising.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "rewards/RoulettePopup.h"
#include "rewards/RouletteStatus.h"
#include "scenes/RewardTemplates.h"
#include "support/RewardWorld.h"

namespace {

using engine::GameObject;
using engine::ads::AdService;
using namespace std::chrono;

struct RouletteWorld : RewardWorld {
    // Without adverts the base gets no advert settings and the ads pointer may be null, hence the
    // check before InitAds.
    explicit RouletteWorld(bool withAds = false)
        : RewardWorld(withAds ? std::optional(FastAds(0.2f)) : std::nullopt) {
        list->Popup_Roulette = "Popup_Roulette";
        if (ads) ads->InitAds();
    }
    // The clock and the offline switch are static and outlive this world, so both are put back for
    // whichever test runs next.
    ~RouletteWorld() {
        engine::Application::SetLocalClock(nullptr);
        engine::Application::SetOffline(false);
    }
    RoulettePopup* Open(bool freeSpinUsed) {
        host->OnClickRoulette(freeSpinUsed);
        harness.Step();
        auto popups = engine::FindObjectsOfType<RoulettePopup>();
        return popups.empty() ? nullptr : popups.front();
    }
    bool WaitFor(const std::function<bool()>& cond) {
        for (int i = 0; i < 3000 && !cond(); ++i) {
            harness.Step();
            std::this_thread::sleep_for(milliseconds(1));
        }
        return cond();
    }
    // Gold and boosters together, so any reward shows as a change.
    std::array<int, 5> Holdings() const {
        // The order is gold, hammer, cross, bomb, color. Paid relies on both snapshots using the
        // same order.
        return {player->Gold(), player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
    }
    // Adds up the changes across all five holdings, so 100 gold gives 100 and one hammer gives 1.
    // That lets a test compare with the reward's intValue without knowing which kind was won.
    static int Paid(const std::array<int, 5>& before, const std::array<int, 5>& after) {
        int sum = 0;
        for (size_t k = 0; k < before.size(); ++k) sum += after[k] - before[k];
        return sum;
    }
    // Spins until the won item shows, takes it, and waits for the display to go.
    void TakeTheItem(RoulettePopup* pop) {
        // A failed ASSERT here leaves only this helper, and the calling test carries on with its
        // own checks.
        ASSERT_TRUE(harness.RunUntil([&] { return pop->GetItemButton->activeSelf(); }, 600));
        pop->OnClickGetItem();
        ASSERT_TRUE(harness.RunUntil([&] { return !pop->isSpining; }, 120));
        harness.Step(2);
    }
};

}  // namespace

TEST(RouletteTest, TheDrawWalksTheWeightsAndAlwaysYieldsASlot) {
    struct Case {
        std::vector<float> weights;
        float r;
        int slot;
    };
    // Slots count from 1, and a draw equal to a running total belongs to the next slot: with
    // weights 1, 2, 3 a draw of 0.99 gives slot 1 and a draw of 1 gives slot 2. A draw at the full
    // total stays on the last slot that has weight, so 3 on weights 1, 2, 0 gives slot 2. All-zero
    // weights give the last slot, and an empty list gives 0.
    for (const Case& c : {Case{{1, 0, 0}, 0, 1}, Case{{1, 0, 0}, 1, 1}, Case{{0, 1, 0}, 0, 2}, Case{{1, 2, 3}, 0.99f, 1},
                          Case{{1, 2, 3}, 1, 2}, Case{{1, 2, 3}, 6, 3}, Case{{1, 2, 0}, 3, 2}, Case{{0, 0, 0}, 0, 3},
                          Case{{}, 0, 0}})
        EXPECT_EQ(RoulettePopup::PickSlot(c.weights, c.r), c.slot) << c.r;
    EXPECT_EQ(RoulettePopup::SlotAngle(8), 45);
    // 360 / 7 is 51.43, cut down to a whole 51. Zero slots must give 0 rather than divide by zero.
    EXPECT_EQ(RoulettePopup::SlotAngle(7), 51);
    EXPECT_EQ(RoulettePopup::SlotAngle(0), 0);
    // Slot 9 lies past the wheel's eight slots and must come back as an empty reward.
    EXPECT_EQ(RoulettePopup::RewardOf(9).intValue, 0);

    // Over many seeded draws each slot comes up in its weight's share.
    const std::vector<float> weights = {10, 22, 5, 16, 8, 24, 8, 7};
    // The weights add up to 100, so a draw from 0 to 100 gives each slot its weight in percent: 22
    // means a share of 0.22. The fixed seed makes the counts repeatable, and hits has nine entries
    // because index 0 is not a slot.
    engine::Random::InitState(7);
    std::array<int, 9> hits{};
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) ++hits[size_t(RoulettePopup::PickSlot(weights, engine::Random::Range(0.f, 100.f)))];
    for (size_t s = 1; s <= weights.size(); ++s)
        EXPECT_NEAR(double(hits[s]) / kDraws, weights[s - 1] / 100.0, 0.01) << "slot " << s;
}

TEST(RouletteTest, TheFreeSpinPaysAtOnceWithItsFlagAndLandsOnTheSlotItPaid) {
    RouletteWorld w;
    engine::Random::InitState(3);
    RoulettePopup* pop = w.Open(false);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->deg, 45);
    EXPECT_TRUE(pop->SpinButton->activeSelf());
    const auto before = w.Holdings();
    pop->OnClickButtonSpin();
    pop->OnClickButtonSpin();  // a second press while spinning does nothing
    const int slot = pop->lastSlot();
    const RewardItem reward = RoulettePopup::RewardOf(slot);
    // Checked before any frame runs: the reward is credited by the press itself, not when the
    // wheel stops.
    EXPECT_EQ(RouletteWorld::Paid(before, w.Holdings()), reward.intValue);
    // Quitting now: the file already holds the reward and the used spin.
    engine::PlayerPrefs::Reload();
    // Reloading the stored values and then the player data drops whatever lived only in memory, so
    // the next checks see what a restarted game would see.
    w.player->LoadData();
    EXPECT_EQ(RouletteWorld::Paid(before, w.Holdings()), reward.intValue);
    EXPECT_TRUE(w.player->IsDailyRoulette());

    // The target is two to three full turns, plus the slot's 45-degree share, plus 5 to 40 degrees
    // that keep the stop off the slot's edges. Slot 3 gives 5 + 135 + 720 = 860 up to 40 + 135 +
    // 1080 = 1255.
    const float lowest = 5 + 45.f * float(slot) + 720, highest = 40 + 45.f * float(slot) + 1080;
    EXPECT_GE(pop->targetAngle(), lowest);
    EXPECT_LE(pop->targetAngle(), highest);
    pop->PressedBackKey();  // the back key during a spin: nothing
    w.harness.Step(2);
    EXPECT_TRUE(engine::Ptr<RoulettePopup>(pop));
    ASSERT_TRUE(w.harness.RunUntil([&] { return pop->GetItemButton->activeSelf(); }, 600));
    // The slot that paid is under the pointer, straight above the wheel's middle.
    const engine::Vector3 centre = pop->RouletteBase->transform()->position();
    // Slots count from 1 but the item list from 0, hence the minus one.
    const engine::Vector3 item = pop->RouletteItems_Info[size_t(slot - 1)]->transform()->position();
    EXPECT_GT(item.y - centre.y, 0) << slot;
    // Half a slot is 22.5 degrees, whose tangent is about 0.414: an item 100 units above the
    // middle may sit at most about 41 units to either side.
    EXPECT_LT(std::abs(item.x - centre.x), (item.y - centre.y) * std::tan(22.5 * 3.14159265 / 180)) << slot;
    EXPECT_EQ(pop->animationGetItem->mText->text, std::to_string(reward.intValue));
    w.TakeTheItem(pop);
    EXPECT_FALSE(pop->X_Button->activeSelf() && pop->SpinButton->activeSelf());
    EXPECT_EQ(RouletteWorld::Paid(before, w.Holdings()), reward.intValue);
}

TEST(RouletteTest, TheVideoSpinPaysOnceAndThePopupClosesAfterIt) {
    RouletteWorld w(/*withAds=*/true);
    ASSERT_TRUE(w.WaitFor([&] { return w.ads->IsRewardVideoLoaded(); }));
    // The free spin must be marked as used before the popup opens, so that it offers the video
    // instead.
    w.player->SetIsDailyRoulette(true);
    RoulettePopup* pop = w.Open(true);
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->SpinButton->activeSelf());
    ASSERT_TRUE(pop->MoreAdsButton->activeSelf());
    const auto before = w.Holdings();
    // This handle turns empty when the popup is destroyed, which the raw pointer cannot show. The
    // last check depends on it.
    engine::Ptr<RoulettePopup> alive(pop);
    pop->OnClickAdsOneMore();
    ASSERT_TRUE(w.WaitFor([&] { return pop->isSpining; }));
    // Measured as soon as the spin begins, then compared again after the item is taken, so a
    // second payment anywhere in between would show.
    const int paid = RouletteWorld::Paid(before, w.Holdings());
    EXPECT_EQ(paid, RoulettePopup::RewardOf(pop->lastSlot()).intValue);
    EXPECT_TRUE(w.player->IsAdsRoulette());
    // A second press and a repeated answer spin nothing more.
    pop->OnClickAdsOneMore();
    w.TakeTheItem(pop);
    EXPECT_EQ(RouletteWorld::Paid(before, w.Holdings()), paid);
    EXPECT_TRUE(w.harness.RunUntil([&] { return !alive; }, 120)) << "after the video spin the popup closes itself";
}

TEST(RouletteTest, TheMapButtonStartsEachDayAfreshAndHidesWhenNothingIsLeft) {
    struct Case {
        // Zero stands for a player with no saved date; the year and month are then saved as zero
        // too.
        int savedDay;  // of March 2026; today is the 10th
        bool daily, ads, offline;
        bool shown, dailyAfter;
    };
    // On the same day the button stays while a spin is left: the free one works offline, but the
    // video one needs a connection, so a used free spin hides the button when offline. An older or
    // absent date clears both flags and brings the button back.
    for (const Case& c : {Case{10, true, false, false, true, true}, Case{10, true, true, false, false, true},
                          Case{10, true, false, true, false, true}, Case{9, true, true, false, true, false},
                          Case{0, true, true, false, true, false}, Case{10, false, false, true, true, false}}) {
        RouletteWorld w;
        // Nine in the morning on a fixed day, so the outcome does not depend on the machine's
        // date.
        const engine::LocalTime now{local_days{year{2026} / month{3} / day{10}} + hours{9}};
        engine::Application::SetLocalClock([now] { return now; });
        engine::Application::SetOffline(c.offline);
        // The saved date and flags go in before the button is created, because its status
        // component judges them in its first frames.
        w.player->SetRouletteYear(c.savedDay ? 2026 : 0);
        w.player->SetRouletteMonth(c.savedDay ? 3 : 0);
        w.player->SetRouletteDay(c.savedDay);
        w.player->SetIsDailyRoulette(c.daily);
        w.player->SetIsAdsRoulette(c.ads);
        GameObject* button = GameObject::Create("RouletteButton");
        auto* status = button->AddComponent<RouletteStatus>();
        w.harness.Step(2);
        const std::string what = "saved day " + std::to_string(c.savedDay);
        EXPECT_EQ(button->activeSelf(), c.shown) << what;
        EXPECT_EQ(w.player->IsDailyRoulette(), c.dailyAfter) << what;
        // Saved days 9 and 0 must be moved on to 10; otherwise the flags would be cleared again at
        // each later visit that day.
        EXPECT_EQ(w.player->RouletteDay(), c.savedDay == 9 || c.savedDay == 0 ? 10 : c.savedDay) << what;
        if (c.shown) {
            status->OnClickButton();
            w.harness.Step();
            auto popups = engine::FindObjectsOfType<RoulettePopup>();
            ASSERT_EQ(popups.size(), 1u) << what;
            // The popup must agree with the button: its free spin shows only if the daily flag is
            // still clear.
            EXPECT_EQ(popups.front()->SpinButton->activeSelf(), !c.dailyAfter) << what;
        }
    }
}
