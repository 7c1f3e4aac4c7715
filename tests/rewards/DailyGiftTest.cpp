#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "rewards/DailyBonusPopup.h"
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
        EXPECT_EQ(w.player->Gold(), c.gold);
    }
}

TEST(DailyGiftTest, TheGiftNeedsOnlyTheSavedState) {
    GiftWorld w;  // no sound service in this world
    w.Open()->OnClickDailyBonus();
    EXPECT_EQ(w.player->Gold(), 250);
}
