/*
 * Drives the popup host of a game stage and checks what each popup shows, what it pays or charges,
 * and when it closes. StageWithPopups registers the templates and clears the saved state, then
 * Open builds a fresh world, player and board and finds the host. Tests call the host as the match
 * would, step frames, and read the result from the top popup, the player's gold or the host's
 * popup count. Open has to run before anything else, since player and host are null until then.
 * The auto-mode settings are static and outlive a world, so the tests that use them put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "blocks/BlockManager.h"
#include "core/PlayerData.h"
#include "core/StageMapData.h"
#include "frontend/ComboPopup.h"
#include "frontend/ContinuePopups.h"
#include "frontend/CongratulationClearPopup.h"
#include "frontend/MissionClearPopup.h"
#include "frontend/MissionFailPopup.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"
#include "match/StagePopups.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/services/PlayerPrefs.h"
#include "rewards/ShopPopup.h"
#include "rewards/UserGold.h"
#include "scenes/FrontPopups.h"
#include "scenes/PopupScene.h"
#include "scenes/RewardTemplates.h"
#include "scenes/Scenes.h"
#include "support/BoardFixture.h"

namespace {

using boardtest::StageDrawing;

// A stage of the game scene, with the popup host and the authored popups, and a saved state.
struct StageWithPopups {
    // Templates are registered before the host opens any popup, and the saved state is wiped so
    // that gold, stars and items from an earlier test cannot reach this one.
    StageWithPopups() {
        scenes::RegisterPopupTemplates();
        scenes::RegisterFrontPopups();
        scenes::RegisterRewardTemplates();  // the shop, where gold runs short
        engine::PlayerPrefs::DeleteAll();
    }
    // The two numbers decide between a first clear and a repeat: stage 30 with 29 cleared is a
    // first clear, stage 30 with 40 cleared is a repeat. The default mission is a single one, five
    // of kind GOLD.
    void Open(int stage, int highestCleared, std::vector<int> missions = {stagedata::PackKind(5, EID::GOLD, EColor::NONE)}) {
        world = std::make_unique<boardtest::BoardWorld>();
        player = engine::GameObject::Create("Saved")->AddComponent<PlayerData>();
        player->LoadData();
        player->SetPresentLevel(highestCleared);
        // Starting from zero lets a test compare the balance directly with what the popup paid.
        player->SetGold(0);
        world->Open(StageDrawing({"...", "...", "..."}).Missions(std::move(missions)).Build(stage));
        world->Step();  // the host starts
        host = PopupManager::Find();
    }
    template <class P>
    P* Top() const {
        // Null means either that no popup is open or that the top one carries no P, so a check
        // against null tests the order of the popups as well as their presence.
        engine::GameObject* top = host->TopPopup();
        return top ? top->GetComponent<P>() : nullptr;
    }
    void BackKey() {
        // Frames pass before the key goes down, so a popup the caller has just opened has run for
        // a while when the key reaches it. Callers that wait for what follows, such as the fail
        // popup, step again themselves.
        world->Step(31);
        world->harness.KeyDown(engine::KeyCode::Escape);
        world->harness.KeyUp(engine::KeyCode::Escape);
    }
    // Owns the world in which player and host live; both are plain pointers, and a second Open
    // replaces all three.
    std::unique_ptr<boardtest::BoardWorld> world;
    PlayerData* player = nullptr;
    PopupManager* host = nullptr;
};

// Short of gold, a popup opens the shop over itself; closing the shop leaves it as it was.
void CloseShopOnTop(StageWithPopups& s) {
    // A failed ASSERT returns from this helper only, so the calling test carries on with its next
    // line.
    auto* shop = s.Top<ShopPopup>();
    ASSERT_NE(shop, nullptr) << "short of gold: the shop opens";
    shop->OffPopupSetting();
    // Gives the shop time to close, because callers look at the top popup straight afterwards and
    // expect the one beneath.
    s.world->Step(30);
}

std::string BoxState(MissionClearPopup& p) {
    return p.rewardBoxAnimator->GetCurrentStateInfo().name;
}

// Follows one first clear from the ceremony to the settled result. The player gets 20 for the
// clear and 50 for the reward stage, 70 together, and the later frames must not change that sum.
TEST(ResultPopupTest, FirstClearOfARewardStagePaysOnceRecordsStarsAndUnlocksAtTheEnd) {
    StageWithPopups s;
    s.Open(30, 29);
    ASSERT_TRUE(s.host->_isFirst);
    s.host->OnCongratulationClear();
    s.world->Step();
    EXPECT_TRUE(s.host->IsStageClear());
    s.BackKey();
    EXPECT_NE(s.Top<CongratulationClearPopup>(), nullptr) << "the back key does nothing during the ceremony";

    // The first argument is the star count that is saved for the stage, read back below as 3.
    s.host->OnMissionClear(3, 1);
    s.host->OnMissionClear(3, 1);  // a second report pays nothing and stacks nothing
    EXPECT_FALSE(s.host->IsStageClear());
    EXPECT_EQ(s.player->Gold(), 50 + 20);
    EXPECT_EQ(s.player->GetLevelStartCount(30), 3);
    s.world->Step();
    // Child 0 is the lowest in drawing order. Top would still find the ceremony here, so the
    // result has to be fetched by its place.
    auto* result = s.host->transform()->GetChild(0)->gameObject()->GetComponent<MissionClearPopup>();
    ASSERT_NE(result, nullptr) << "the result opens beneath the closing ceremony";
    EXPECT_EQ(result->rewardText->text, "+20");
    EXPECT_EQ(result->SpecialrewardText->text, "+50");
    EXPECT_EQ(result->boxImage_Top->sprite, result->boxSprites_Top[1]);
    // Long enough for the ceremony to leave, which brings the count down to one, and for the box
    // to reach its last state. Gold is read again to show that the animation pays nothing more.
    s.world->Step(200);
    EXPECT_EQ(BoxState(*result), "Shown");
    EXPECT_EQ(s.host->PopupCount(), 1);
    EXPECT_EQ(s.player->Gold(), 70);
    EXPECT_EQ(result->StageText->text, "30");
}

// Stage 30 with 40 cleared is a repeat and pays 5; stages 12 and 500 are first clears and pay 20.
// Stage 500 is the last, so its next button is hidden.
TEST(ResultPopupTest, RepeatClearPaysFiveAndLastStageHasNoNext) {
    struct Case {
        int stage, highest;
        const char* reward;
        int gold;
        bool next;
    };
    for (Case c : {Case{30, 40, "+5", 5, true}, Case{12, 11, "+20", 20, true}, Case{500, 499, "+20", 20, false}}) {
        // A new stage for each case, so that every balance starts at zero.
        StageWithPopups s;
        s.Open(c.stage, c.highest);
        s.host->OnMissionClear(1, 0);
        auto* result = s.Top<MissionClearPopup>();
        ASSERT_NE(result, nullptr) << c.stage;
        s.world->Step();
        EXPECT_EQ(result->rewardText->text, c.reward) << c.stage;
        EXPECT_EQ(s.player->Gold(), c.gold) << c.stage;
        EXPECT_FALSE(result->rewardStage) << c.stage;
        EXPECT_EQ(result->NextButton->activeSelf(), c.next) << c.stage;
        // The board stays closed to swaps while the result is up.
        EXPECT_FALSE(BlockManager::GetInstance()->IsSwapAble);
    }
}

// An entry's expected share is its weight over the sum: for 3, 1, 0, 6 the sum is 10, giving 0.3,
// 0.1, 0 and 0.6.
TEST(ResultPopupTest, RewardDrawGivesEachEntryTheShareOfItsWeight) {
    struct Case {
        std::vector<int> weights;
        std::vector<double> shares;
    };
    for (const Case& c : {Case{{10, 10}, {0.5, 0.5}}, Case{{1}, {1}}, Case{{3, 1, 0, 6}, {0.3, 0.1, 0, 0.6}}}) {
        // A fixed seed makes the counts the same on every run, so the tolerance below cannot fail
        // by chance.
        engine::Random::InitState(20260101);
        std::vector<int> counts(c.weights.size(), 0);
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) {
            const int drawn = MissionClearPopup::DrawReward(c.weights);
            // Stops before a -1 is turned into a huge index into counts.
            ASSERT_GE(drawn, 0);
            ++counts[size_t(drawn)];
        }
        // A tolerance of 0.015 is 300 of the 20000 draws, about four standard deviations for a
        // share of one half.
        for (size_t i = 0; i < counts.size(); ++i) EXPECT_NEAR(double(counts[i]) / kDraws, c.shares[i], 0.015) << i;
    }
    // With no weight to draw from, whether all are zero or the list is empty, the answer is -1 and
    // not an index.
    EXPECT_EQ(MissionClearPopup::DrawReward({0, 0}), -1);
    EXPECT_EQ(MissionClearPopup::DrawReward({}), -1);
}

TEST(ResultPopupTest, FailPopupShowsCountsChecksAndHidesUnusedSlots) {
    StageWithPopups s;
    s.Open(12, 11, {stagedata::PackKind(5, EID::GOLD, EColor::NONE), stagedata::PackKind(1, EID::ICE, EColor::NONE),
                    stagedata::PackKind(7, EID::NORMAL, EColor::RED)});
    // One ICE meets the second mission, which asks for one. The other two stay untouched and must
    // show their full counts.
    StageManager::GetInstance()->CollectMission(EID::ICE, EColor::NONE, nullptr, 0);
    ASSERT_NE(s.host->OnMissionFail(), nullptr);
    EXPECT_EQ(s.host->OnMissionFail(), nullptr) << "one fail popup";
    s.world->Step();
    auto* fail = s.Top<MissionFailPopup>();
    ASSERT_NE(fail, nullptr);
    std::vector<std::string> shown;
    // Each slot is boiled down to one word: hidden first, then the check mark, then the count. A
    // check mark wins over a count, and "?" marks a visible slot with neither.
    for (size_t i = 0; i < 4; ++i) {
        const bool slot = fail->_failMissionImages[i]->gameObject()->activeSelf();
        const bool count = fail->_failMissionTexts[i]->gameObject()->activeSelf();
        const bool check = fail->_failMissionCheckMark[i]->activeSelf();
        shown.push_back(!slot ? "-" : check ? "done" : count ? fail->_failMissionTexts[i]->text : "?");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"X 5", "done", "X 7", "-"}));
}

// The price climbs by 200 from 500 and stops at 900, so counts 2 and 5 cost the same. One more
// help item is lit per continue, up to all three.
TEST(ContinuePopupTest, PriceAndHelpGrowWithTheContinues) {
    StageWithPopups s;
    s.Open(12, 11);
    struct Case {
        int count;
        const char* price;
        std::vector<bool> help;
    };
    for (const Case& c : {Case{0, "500", {true, false, false}}, Case{1, "700", {true, true, false}},
                          Case{2, "900", {true, true, true}}, Case{5, "900", {true, true, true}}}) {
        s.host->OnBuyToRemainMove(c.count);
        auto* offer = s.Top<BuyToRemainMovePopup>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->_payGold->text, c.price) << c.count;
        std::vector<bool> help;
        for (auto& item : offer->_itemList) help.push_back(item->activeSelf());
        EXPECT_EQ(help, c.help) << c.count;
        // The cases share one world, so the offer is removed at once, without declining it, before
        // the next count opens its own.
        engine::DestroyImmediate(offer->gameObject());
    }
}

TEST(ContinuePopupTest, ShortGoldKeepsTheOfferBuyingClosesItDecliningFails) {
    StageWithPopups s;
    s.Open(12, 11);
    // One short of the price of 500, the closest balance that must still be refused.
    s.player->SetGold(499);
    s.host->OnBuyToRemainMove(0);
    s.world->Step();
    auto* offer = s.Top<BuyToRemainMovePopup>();
    ASSERT_NE(offer, nullptr);
    offer->OnClickContinueStage();
    s.world->Step(30);
    CloseShopOnTop(s);
    EXPECT_EQ(s.Top<BuyToRemainMovePopup>(), offer) << "the offer stays beneath the shop";
    EXPECT_EQ(s.player->Gold(), 499);

    // Exactly the price is enough and leaves zero.
    s.player->SetGold(500);
    offer->OnClickContinueStage();
    s.world->Step(300);
    EXPECT_EQ(s.player->Gold(), 0);
    EXPECT_EQ(s.host->PopupCount(), 0) << "bought: the offer closes, the add-moves notice plays and goes, no fail popup follows";

    // A second offer, this time declined, shows that the fail popup comes from declining and not
    // from the offer closing.
    s.host->OnBuyToRemainMove(1);
    s.BackKey();
    s.world->Step(30);
    EXPECT_NE(s.Top<MissionFailPopup>(), nullptr) << "declined with the back key: the fail popup";
    EXPECT_EQ(s.host->PopupCount(), 1);
}

// Index 2 is the bomb and index 0 the hammer. With none held, using a booster opens its purchase
// popup instead.
TEST(BoosterPopupTest, BuyingFourTakesThePriceAndTheChosenOneAloneIsLit) {
    StageWithPopups s;
    s.Open(12, 11);
    s.player->SetItemBomb(0);
    s.host->OnClickUseItem(2);
    auto* buy = s.Top<BuyItemPopup>();
    ASSERT_NE(buy, nullptr);
    const int price = buy->_itemPrice[2];
    // The price is taken from the popup, so the test holds if prices change; the 50 on top is what
    // must remain.
    s.player->SetGold(price + 50);
    s.world->Step();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buy->view._itemShadow[size_t(i)]->activeSelf(), i == 2) << i;
        EXPECT_EQ(buy->view._itemList[size_t(i)]->activeSelf(), i == 2) << i;
    }
    EXPECT_EQ(buy->view._itemName->term(), "Circular bomb");
    buy->BuyItem();
    EXPECT_EQ(s.player->Gold(), 50);
    EXPECT_EQ(s.player->ItemBomb(), 4);
    // Read without a step in between: the purchase takes the popup off the host's count within the
    // call.
    EXPECT_EQ(s.host->PopupCount(), 0);

    s.player->SetItemHammer(0);
    s.player->SetGold(0);
    s.host->OnClickUseItem(0);  // none held: the purchase popup for the hammer, with its own shadow
    auto* hammer = s.Top<BuyItemPopup>();
    ASSERT_NE(hammer, nullptr);
    EXPECT_TRUE(hammer->view._itemShadow[0]->activeSelf());
    EXPECT_FALSE(hammer->view._itemShadow[2]->activeSelf());
    hammer->BuyItem();
    EXPECT_EQ(s.player->ItemHammer(), 0);
    CloseShopOnTop(s);
    EXPECT_NE(s.Top<BuyItemPopup>(), nullptr) << "too little gold: nothing bought, the popup stays";
}

}  // namespace

namespace {

TEST(StagePopupsHostTest, TheMatchReachesTheHostThroughItsInterface) {
    StageWithPopups s;
    s.Open(12, 11);
    // The host is looked up by the interface type the match uses, so the calls below go through
    // StagePopups and not through PopupManager directly.
    auto* stage = s.host->gameObject()->GetComponent<StagePopups>();
    ASSERT_NE(stage, nullptr);
    stage->OnBuyToRemainMove(2);
    ASSERT_NE(s.Top<BuyToRemainMovePopup>(), nullptr);
    EXPECT_EQ(s.Top<BuyToRemainMovePopup>()->_payGold->text, "900");
    // The offer is still open here, and the clear is recorded all the same.
    stage->OnMissionClear(2, 0);
    EXPECT_EQ(s.player->GetLevelStartCount(12), 2);
}

}  // namespace

namespace {

// The in-game play-test moves on from the continue offer: the same stage again until its tenth run, then
// the next listed stage, and after the last one the map.
TEST(AutoPlayTestStepTest, TheOfferReloadsMovesOnOrGoesToTheMap) {
    struct Case {
        int stage, nowCount;
        int nextStage, nextCount;
        bool toMap;
    };
    scenes::RegisterAll();  // the scenes the tip screen changes to
    // NowCount starts at 0, so 9 is the tenth run. Stage 12 at 3 goes to run 4; at 9 it moves to
    // stage 14 with the count back at 0; stage 14 at 9 has no successor, so the list is emptied
    // and the map follows.
    for (Case c : {Case{12, 3, 12, 4, false}, Case{12, 9, 14, 0, false}, Case{14, 9, 14, 0, true}}) {
        StageWithPopups s;
        s.Open(c.stage, 20);
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::NowCount = c.nowCount;
        EditorAutoModeControll::TestStageList = {12, 14};
        s.host->OnBuyToRemainMove(0);
        s.world->Step();
        // Switched off before the checks, so that an ASSERT leaving the test early cannot leave
        // the mode on for others.
        EditorAutoModeControll::_isAutoMode = false;
        EXPECT_EQ(StageManager::StageNumber, c.nextStage) << c.stage << " " << c.nowCount;
        EXPECT_EQ(EditorAutoModeControll::NowCount, c.nextCount) << c.stage << " " << c.nowCount;
        EXPECT_EQ(EditorAutoModeControll::TestStageList.empty(), c.toMap) << c.stage;
        ASSERT_TRUE(s.host->IsOpen(PopupList::GetInstance()->Popup_LoadingTutorial)) << "no scene change started";
        EXPECT_EQ(LoadingImageManager::LoadingImageNumber == LoadingImageManager::kBlackFade, c.toMap) << c.stage;
    }
    EditorAutoModeControll::TestStageList.clear();
    EditorAutoModeControll::NowCount = 0;
}

TEST(AutoPlayTestStepTest, TheMissionGuideClosesItselfAndOpensTheBoard) {
    StageWithPopups s;
    s.Open(12, 11);
    // The mode stays on through the 60 frames, because it is what closes the guide without a key
    // or a tap.
    EditorAutoModeControll::_isAutoMode = true;
    ASSERT_NE(s.host->OnClickMissionGuid(), nullptr);
    s.world->Step(60);
    EditorAutoModeControll::_isAutoMode = false;
    EXPECT_EQ(s.host->PopupCount(), 0);
    EXPECT_TRUE(BlockManager::GetInstance()->IsSwapAble);
}

// The selling popups carry the player's gold, which the host keeps in step while they are open.
TEST(BoosterPopupTest, TheGoldOnTheOfferIsTheBalanceAndLeavesWithIt) {
    StageWithPopups s;
    s.Open(12, 11);
    s.player->SetGold(1234);
    s.host->OnBuyToRemainMove(0);
    s.world->Step(30);
    auto* offer = s.Top<BuyToRemainMovePopup>();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->Gold, nullptr);
    // The offer holds its gold label through a more general type, and the cast gives access to the
    // text.
    auto* label = dynamic_cast<UserGold*>(offer->Gold.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->UserGoldText->text, "1234");
    EXPECT_EQ(std::count(s.host->golds.begin(), s.host->golds.end(), offer->Gold), 1);
    // No frame may run between closing and the last check, which still reads the offer's own
    // label. It also shows that the host drops the label within the call.
    offer->OffPopupSetting();
    EXPECT_EQ(std::count(s.host->golds.begin(), s.host->golds.end(), offer->Gold), 0);
}

// Six, seven and eight matches in a cascade each bring their own message beside the host, which goes by
// itself; five bring none.
TEST(ComboPopupTest, EachLengthHasItsMessageAndItGoesByItself) {
    StageWithPopups s;
    s.Open(12, 11);
    // Messages are added as siblings of the host and not as its popups, so they are counted among
    // its parent's children.
    engine::Transform* beside = s.host->transform()->parent();
    const size_t before = beside->children().size();
    s.host->OnComboPop(5);
    EXPECT_EQ(beside->children().size(), before);
    // Twelve stands for every length from eight up and brings the same message as eight.
    for (auto [combo, name] : {std::pair{6, "Popup_Combo_Nice"}, std::pair{7, "Popup_Combo_Perfect"}, std::pair{12, "Popup_Combo_Fantastic"}}) {
        s.host->OnComboPop(combo);
        // Has to hold before back() is read, or the last child would be some other object.
        ASSERT_EQ(beside->children().size(), before + 1) << combo;
        engine::GameObject* message = beside->children().back()->gameObject();
        EXPECT_EQ(message->name, name);
        EXPECT_NE(message->GetComponent<ComboPopup>(), nullptr);
        s.world->Step(120);
        EXPECT_EQ(beside->children().size(), before) << name << " stays";
    }
}

}  // namespace
