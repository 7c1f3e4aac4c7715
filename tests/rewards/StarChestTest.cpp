/*
 * Follows the star chest from filling the gauge to the closed popup. Stars fill the gauge; a full
 * one keeps the touch lock until UnLockPop records an offer in the player data and opens the
 * chest, and StartAnim then uses up that offer and pays gold and one booster before the reveal.
 * Holdings are compared before and after, and read back from storage, to show that the payment
 * happens once and is saved together with the spent offer. The random shares are checked
 * separately on the static draw functions.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/StarChest.h"
#include "scenes/RewardTemplates.h"

namespace {

using engine::GameObject;

struct ChestWorld : popuptest::Host {
    PlayerData* player = nullptr;

    ChestWorld() {
        engine::PlayerPrefs::DeleteAll();
        scenes::RegisterRewardTemplates();
        // The host opens the chest by this name from its popup list, so it must match a registered
        // template.
        list->Popup_StarChestOpen = "Popup_StarChestOpen";
        player = GameObject::Create("Don'tDestroy")->AddComponent<PlayerData>();
        harness.Step();
        player->LoadData();
    }
    StarChestScript* Chest() const {
        auto chests = engine::FindObjectsOfType<StarChestScript>();
        return chests.empty() ? nullptr : chests.front();
    }
    // Gold comes first and the boosters follow, so booster number b sits at index b + 1. The
    // payment check below counts on that.
    std::array<int, 5> Holdings() const {
        return {player->Gold(), player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
    }
};

}  // namespace

TEST(StarChestTest, TheGaugeCountsStarsAndOffersTheChestWhenFull) {
    struct Case {
        int mine, need;
        const char* text;
        float fill;
        bool offered;
    };
    // Each case adds one star to mine: 1 of 4 becomes 2 / 4 and fills half, while 6 becomes 7 / 4
    // with the fill held at 1. A need of zero must give an empty bar and no offer, not a division
    // by zero.
    for (const Case& c : {Case{3, 4, "4 / 4", 1, true}, Case{1, 4, "2 / 4", 0.5f, false}, Case{6, 4, "7 / 4", 1, true},
                          Case{0, 0, "1 / 0", 0, false}}) {
        ChestWorld w;
        GameObject* gauge = GameObject::Create("Gauge");
        auto* status = gauge->AddComponent<StarChestStatus>();
        status->StarText = engine::Ptr<engine::ui::Text>(gauge->AddComponent<engine::ui::Text>());
        GameObject* bar = GameObject::Create("Bar");
        status->StarGauge = engine::Ptr<engine::ui::Image>(bar->AddComponent<engine::ui::Image>());
        status->StarGaugeSetting(c.mine, c.need);
        w.host->SetIsStageClear(true);  // the result's ceremony holds the touch lock
        status->PlusMyStar(1);
        EXPECT_EQ(status->StarText->text, c.text);
        EXPECT_FLOAT_EQ(status->StarGauge->fillAmount(), c.fill) << c.text;
        EXPECT_EQ(w.host->IsStageClear(), c.offered) << c.text << ": a gauge not full frees the touch lock";
        // The remaining steps apply only to a full gauge, whose lock is still held at this point.
        if (!c.offered) continue;
        // Releases the lock, stores exactly one offer and brings up the chest popup by the next
        // frame.
        status->UnLockPop();
        w.harness.Step();
        EXPECT_FALSE(w.host->IsStageClear());
        EXPECT_EQ(starchest::Offers(*w.player), 1);
        EXPECT_NE(w.Chest(), nullptr);
    }
}

TEST(StarChestTest, AnOfferedChestPaysOnceBeforeTheRevealAndThePopupGoes) {
    ChestWorld w;
    // The offer is written straight into the player data, standing in for a gauge filled earlier.
    // Without it the popup would show only its close button, as the end of this test confirms.
    w.player->SaveGameInt(starchest::kOfferKey, 1);
    w.host->OnClickStarChest();
    // The open button is not expected at once; 40 frames give the popup time to come in.
    w.harness.Step(40);
    StarChestScript* chest = w.Chest();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->OpenButton->activeSelf());
    const auto before = w.Holdings();
    chest->StartAnim();
    // A booster number of zero or more is the sign that the payment has been made.
    ASSERT_TRUE(w.harness.RunUntil([&] { return chest->paidBooster() >= 0; }, 120));
    // Paid before anything shows, and in the file with the used-up offer.
    EXPECT_FALSE(chest->CloseButton->activeSelf());
    engine::PlayerPrefs::Reload();
    w.player->LoadData();
    const auto after = w.Holdings();
    EXPECT_EQ(after[0] - before[0], chest->paidGold());
    // Only the booster that was drawn is looked at, shifted by one past the gold, and it must have
    // grown by exactly one.
    EXPECT_EQ(after[size_t(chest->paidBooster()) + 1] - before[size_t(chest->paidBooster()) + 1], 1);
    EXPECT_EQ(starchest::Offers(*w.player), 0);
    EXPECT_EQ(chest->_goldText->text, std::to_string(chest->paidGold()));

    chest->StartAnim();  // pressing again pays nothing more
    ASSERT_TRUE(w.harness.RunUntil([&] { return chest->CloseButton->activeSelf(); }, 200));
    // Compared with the holdings read back after the payment, so neither the second press nor the
    // reveal may change them.
    EXPECT_EQ(w.Holdings(), after);
    // Taken while the popup is still on top, so that its destruction can be watched after the back
    // key.
    engine::Ptr<GameObject> popup(w.host->TopPopup());
    w.HoldBackKey(2);  // the back key presses the close button
    EXPECT_TRUE(w.harness.RunUntil([&] { return !popup; }, 120)) << "the popup goes, freeing the back key";
    EXPECT_EQ(w.host->PopupCount(), 0);

    // Opened again without a new offer: nothing to open.
    w.host->OnClickStarChest();
    w.harness.Step(40);
    ASSERT_NE(w.Chest(), nullptr);
    // With the offer spent, the popup still opens but can only be closed, so no second reward can
    // be drawn.
    EXPECT_FALSE(w.Chest()->OpenButton->activeSelf());
    EXPECT_TRUE(w.Chest()->CloseButton->activeSelf());
}

TEST(StarChestTest, TheDrawsComeInTheirShares) {
    const std::vector<int> gold = {100, 200, 500};
    std::array<int, 3> golds{};
    std::array<int, 4> boosters{};
    engine::Random::InitState(11);
    constexpr int kDraws = 24000;
    for (int i = 0; i < kDraws; ++i) {
        // Three amounts share six draws as 3, 2 and 1, so the first amount comes up half the time
        // and the last one time in six.
        const int g = StarChestScript::GoldOf(gold, engine::Random::Range(0, 6));
        ++golds[size_t(g == 100 ? 0 : g == 200 ? 1 : 2)];
        // Four boosters share eight draws as 3, 2, 2 and 1.
        ++boosters[size_t(StarChestScript::BoosterOf(engine::Random::Range(0, 8)))];
    }
    const double goldShare[] = {3 / 6.0, 2 / 6.0, 1 / 6.0}, boosterShare[] = {3 / 8.0, 2 / 8.0, 2 / 8.0, 1 / 8.0};
    // With 24000 draws the natural scatter of a share is at most about 0.003, so a tolerance of
    // 0.015 passes fair draws but catches a share shifted by one draw in six or eight.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(golds[k] / double(kDraws), goldShare[k], 0.015) << k;
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(boosters[k] / double(kDraws), boosterShare[k], 0.015) << k;
    EXPECT_EQ(StarChestScript::GoldOf({}, 0), 0);  // a chest authored without amounts pays no gold
}
