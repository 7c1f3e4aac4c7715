#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "rewards/GetCoinPopup.h"
#include "rewards/UserGold.h"
#include "scenes/RewardTemplates.h"

namespace {

using engine::GameObject;

// A host, the saved state and one gold label on the scene, as the map has them.
struct GoldWorld : popuptest::Host {
    PlayerData* player = nullptr;
    UserGold* label = nullptr;
    engine::ui::Text* text = nullptr;

    explicit GoldWorld(int gold) {
        engine::PlayerPrefs::DeleteAll();
        player = GameObject::Create("Don'tDestroy")->AddComponent<PlayerData>();
        player->LoadData();
        player->SetGold(gold);
        label = MakeLabel();
        host->GoldAdd(label);
        harness.Step();
    }
    UserGold* MakeLabel() {
        GameObject* g = GameObject::Create("GoldLabel");
        text = g->AddComponent<engine::ui::Text>();
        auto* l = g->AddComponent<UserGold>();
        l->UserGoldText = engine::Ptr<engine::ui::Text>(text);
        return l;
    }
    // Frames until the label shows the balance, the values it showed on the way.
    int RollFrames(std::vector<int>* shown = nullptr) {
        int frames = 0;
        while (label->MyGold != player->Gold() && frames < 1000) {
            if (shown) shown->push_back(label->MyGold);
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST(UserGoldTest, RollsToTheBalanceInWholeStepsAndSnapsWhenAStepIsZero) {
    struct Case {
        int from, to, frames;
    };
    // At 60 frames a second: 100 gold in steps of 2 (the first as the refresh comes, the 50th lands on the
    // balance and the 51st ends the roll); below 48 it snaps at once.
    for (const Case& c : {Case{1000, 1100, 49}, Case{1000, 1047, 0}, Case{1000, 1000, 0}, Case{1100, 1000, 49}}) {
        GoldWorld w(c.from);
        EXPECT_EQ(w.text->text, std::to_string(c.from));
        w.player->SetGold(c.to);
        w.host->GoldRefresh();
        std::vector<int> shown;
        EXPECT_EQ(w.RollFrames(&shown), c.frames) << c.from << " to " << c.to;
        for (size_t k = 1; k < shown.size(); ++k) EXPECT_EQ(std::abs(shown[k] - shown[k - 1]), 2);
        w.harness.Step(3);
        EXPECT_EQ(w.text->text, std::to_string(c.to));
    }
}

TEST(UserGoldTest, ARefreshDuringARollRestartsFromTheShownValue) {
    GoldWorld w(0);
    w.player->SetGold(6000);
    w.host->GoldRefresh();
    w.harness.Step(18);  // 0.3 s
    const int shown = w.label->MyGold;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 6000);
    w.player->SetGold(1000);
    w.host->GoldRefresh();
    w.harness.Step(2);
    EXPECT_LT(w.label->MyGold, shown);  // now counting down
    w.RollFrames();
    w.harness.Step(60);
    EXPECT_EQ(w.text->text, "1000");
}

TEST(UserGoldTest, ARewardShownBeforeItsRollAndExtremesSaturate) {
    GoldWorld w(1000);
    w.label->GetRewardGold(300);
    EXPECT_EQ(w.text->text, "700");
    w.host->GoldRefresh();
    w.RollFrames();
    EXPECT_EQ(w.text->text, "1000");

    w.label->GetRewardGold(INT_MIN);  // shows more than any int: held at the top
    EXPECT_EQ(w.label->MyGold, INT_MAX);
    for (int k = 0; k < 3; ++k) w.label->GetRewardGold(INT_MAX);
    EXPECT_EQ(w.label->MyGold, INT_MIN);
    w.player->SetGold(INT_MAX);  // the whole range in one roll, without overflow
    w.host->GoldRefresh();
    w.harness.Step(10);
    EXPECT_GT(w.label->MyGold, INT_MIN);
    w.RollFrames();
    EXPECT_EQ(w.text->text, std::to_string(INT_MAX));
    EXPECT_EQ(UserGold::RollStep(0.5f, int64_t{UINT32_MAX}, 1), 2147483647);  // truncated toward zero
    EXPECT_EQ(UserGold::RollStep(0.5f, -int64_t{UINT32_MAX}, 1), -2147483647);
}

TEST(UserGoldTest, WithoutTheSavedStateTheLabelKeepsItsText) {
    popuptest::Host h;
    GameObject* g = GameObject::Create("GoldLabel");
    auto* text = g->AddComponent<engine::ui::Text>();
    text->text = "--";
    auto* label = g->AddComponent<UserGold>();
    label->UserGoldText = engine::Ptr<engine::ui::Text>(text);
    h.harness.Step();
    label->Goldsynchronization();
    label->GoldFixed();
    h.harness.Step(60);
    EXPECT_EQ(text->text, "--");
}

TEST(GetCoinPopupTest, TheAnimationRollsTheSceneLabelsAndEndsItself) {
    scenes::RegisterRewardTemplates();
    GoldWorld w(500);
    w.list->GetCoin = "GetCoin";
    w.player->SetGold(800);  // credited before the animation opens, as every reward does
    GameObject* coin = w.host->GetCoin();
    ASSERT_NE(coin, nullptr);
    coin->GetComponent<engine::Animator>()->SetTrigger("Normal");
    w.harness.Step();
    auto* popup = coin->GetComponent<GetCoinPopup>();
    ASSERT_TRUE(popup->Gold);
    EXPECT_EQ(w.host->golds.size(), 2u);  // its own label is registered while it plays
    w.harness.Step(30);
    EXPECT_EQ(w.label->MyGold, 500);  // the coins are still flying
    w.harness.Step(30);
    EXPECT_GT(w.label->MyGold, 500);  // landed: the scene's label rolls
    engine::Ptr<GameObject> alive(coin);
    EXPECT_TRUE(w.harness.RunUntil([&] { return !alive; }, 300));
    w.harness.Step();
    EXPECT_EQ(w.host->golds.size(), 1u);
    EXPECT_EQ(w.text->text, "800");
}
