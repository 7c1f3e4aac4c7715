#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "frontend/CashItemUseing.h"
#include "frontend/CongratulationClearPopup.h"
#include "frontend/ContinuePopups.h"
#include "frontend/GoldLabel.h"
#include "frontend/PopupHost.h"
#include "frontend/PopupSetting.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "match/StageManager.h"

namespace {

using engine::GameObject;

// A popup that counts how the host reached it and closes at once.
class CountingPopup : public PopupSetting {
public:
    int setUps = 0, backKeys = 0;
    void OnPopupSetting() override { ++setUps; }
    // Counts first, then lets the base class act, so a popup reached by the back key still closes.
    // Closing through OffPopupSetting directly leaves backKeys untouched.
    void PressedBackKey() override {
        ++backKeys;
        PopupSetting::PressedBackKey();
    }
};

// Ends its closing state by destroying its object, as the scenes' popups do.
struct DestroyOnExit : engine::StateMachineBehaviour {
    void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo&) override { engine::Destroy(a.gameObject()); }
};

// Runs before each fixture test, while the registry outlives a single test. T_Popup stands for the
// whole set in the guard, as all the templates are registered in the same pass.
void RegisterTestTemplates() {
    using engine::Templates;
    if (Templates::Has("T_Popup")) return;
    // Either trigger leads from Idle to Close, which lasts 0.2 s, or 12 frames at 60 a second. The
    // hook fires when Close is left, so the empty Gone state is needed: without a state to move on
    // to, the object would never be destroyed.
    engine::AnimatorControllers::Register(
        {.name = "T_Closing",
         .parameters = {engine::Trigger("Off"), engine::Trigger("End")},
         .states = {{.name = "Idle", .loop = true, .length = 1},
                    {.name = "Close", .length = 0.2f, .hooks = {engine::Hook<DestroyOnExit>()}},
                    {.name = "Gone"}},
         .transitions = {{.from = "Idle", .to = "Close", .conditions = {engine::If("Off")}},
                         {.from = "Idle", .to = "Close", .conditions = {engine::If("End")}},
                         {.from = "Close", .to = "Gone", .hasExitTime = true}}});
    Templates::Register("T_Use", [](GameObject& g) { g.AddComponent<UseItemPopup>(); });
    Templates::Register("T_Buy", [](GameObject& g) { g.AddComponent<BuyItemPopup>(); });
    // These share one component and differ in name only, which is enough for Stack() to show which
    // list field the host opened.
    for (const char* name : {"T_Popup", "T_Pause", "T_Exit", "T_Combo6", "T_Combo7", "T_Combo8", "T_Mini16"})
        Templates::Register(name, [](GameObject& g) { g.AddComponent<CountingPopup>(); });
    // The counterpart of T_Popup: with an animator on it, closing takes time instead of removing
    // the object at once.
    Templates::Register("T_Animated", [](GameObject& g) {
        g.AddComponent<engine::Animator>()->SetController("T_Closing");
        g.AddComponent<CountingPopup>();
    });
    // Has no popup component at all. The tests expect the host to clear such an object in cases
    // where a real popup stays.
    Templates::Register("T_Notice", [](GameObject&) {});
    Templates::Register("T_Ceremony", [](GameObject& g) {
        g.AddComponent<engine::Animator>()->SetController("T_Closing");
        g.AddComponent<CongratulationClearPopup>();
    });
}

class PopupManagerTest : public ::testing::Test {
protected:
    // Popup_Shuffle and Popup_Loading are not filled here, since the test for empty and unknown
    // templates relies on that. BackKeyPop is also left to each test that needs it.
    void SetUp() override {
        RegisterTestTemplates();
        auto& l = *h.list;
        l.Popup_Tutorial = "T_Popup";
        l.Popup_Rate_Us = "T_Animated";
        l.Popup_GamePause = "T_Pause";
        l.Pop_GameExit = "T_Exit";
        l.Pop_RewardExcption = "T_Notice";
        l.Popup_ItemUse = "T_Use";
        l.Popup_ItemBuy = "T_Buy";
        l.Popup_Combo_Nice = "T_Combo6";
        l.Popup_Combo_Perfect = "T_Combo7";
        l.Popup_Combo_Fantastic = "T_Combo8";
        l.Popup_CongratulationClear = "T_Ceremony";
        // 36 entries make 35 the last valid index. Entry 16 gets its own name so that a test can
        // tell it was picked by index and not by chance.
        l.TutorialsPopupList.assign(36, "T_Popup");
        l.TutorialsPopupList[16] = "T_Mini16";
    }
    popuptest::Host h;
    PopupManager& host() { return *h.host; }
};

TEST_F(PopupManagerTest, OpensCopiesInStackOrderAndClosesTheTop) {
    host().OnClickTutorial();
    host().OnClickRateUs();
    host().OnClickTutorial();
    EXPECT_EQ(h.Stack(), "T_Popup,T_Animated,T_Popup");
    h.harness.Step();
    auto* top = host().TopPopup()->GetComponent<CountingPopup>();
    EXPECT_EQ(top->setUps, 1);  // set up when its object starts

    top->OffPopupSetting();  // no closing animation: gone at once
    EXPECT_EQ(h.Stack(), "T_Popup,T_Animated");
    host().TopPopup()->GetComponent<PopupSetting>()->OffPopupSetting();
    EXPECT_EQ(h.Stack(), "T_Popup,T_Animated");  // stays while its closing animation runs
    // 20 frames are about 0.33 s, safely past the 0.2 s closing state.
    h.harness.Step(20);
    EXPECT_EQ(h.Stack(), "T_Popup");
}

TEST_F(PopupManagerTest, EmptyOrUnknownTemplateIsLoggedAndOpensNothing) {
    // Must exist before the calls below so that it catches their errors. An empty field is
    // reported by the field's name, an unknown template by the template's name.
    engine::LogCapture log;
    host().OnShufflePop();  // left empty by the scene
    h.list->Popup_Loading = "NoSuchTemplate";
    host().CallLoadingPop();
    EXPECT_EQ(h.Stack(), "");
    EXPECT_TRUE(log.Contains("Popup_Shuffle", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("NoSuchTemplate", engine::LogLevel::Error));
}

TEST_F(PopupManagerTest, BackKeyOpensBackKeyPopThenClosesItHalfASecondLater) {
    host().BackKeyPop = "T_Exit";
    h.harness.Step(30);  // the first half second after creation is refused
    h.HoldBackKey(1);
    EXPECT_EQ(h.Stack(), "T_Exit");
    h.HoldBackKey(1);  // within the repeat delay
    EXPECT_EQ(h.Stack(), "T_Exit");
    // Moves past the repeat delay, so the next press counts again. It finds T_Exit on top and
    // closes it instead of opening another.
    h.harness.Step(30);
    h.HoldBackKey(1);
    EXPECT_EQ(h.Stack(), "");
}

TEST_F(PopupManagerTest, BackKeyGoesToTheShownTopNotAPopupWaitingHidden) {
    host().BackKeyPop = "T_Exit";
    h.harness.Step(30);
    host().OnClickTutorial();
    GameObject* hidden = host().Open("T_Popup", "test");
    hidden->SetActive(false);  // as the mission guide waits above the tip screen
    h.harness.Step();
    EXPECT_EQ(host().TopPopup()->GetComponent<CountingPopup>()->backKeys, 0);
    h.HoldBackKey(1);
    // PopupCount includes inactive popups while TopPopup skips them, so the count is 1 although
    // there is no top.
    EXPECT_EQ(host().PopupCount(), 1);  // the shown one closed; the hidden one waits
    EXPECT_EQ(host().TopPopup(), nullptr);
    h.harness.Step(30);
    h.HoldBackKey(1);
    EXPECT_EQ(host().PopupCount(), 1);  // no exit popup while a popup waits
}

TEST_F(PopupManagerTest, HeldBackKeyRepeatsEveryHalfSecond) {
    h.harness.Step(30);
    for (int i = 0; i < 4; ++i) host().OnClickTutorial();
    // The presses fall on frames 1, 31 and 61, so three of the four popups close and one is left.
    // With 60 frames the third press would not come.
    h.HoldBackKey(61);  // one press at once, then one every 30 frames
    EXPECT_EQ(host().PopupCount(), 1);
}

TEST_F(PopupManagerTest, BackKeyDuringCeremonyDoesNothingAndDuringBoosterOnlyClearsNotices) {
    host().BackKeyPop = "T_Exit";
    h.harness.Step(30);
    host().OnClickTutorial();
    // The engine pointer turns false once its object is destroyed, which lets the test check the
    // notice itself and not only the names on the host.
    engine::Ptr<GameObject> notice = host().Open("T_Notice", "test");
    host().IsItemAnimation = true;
    h.HoldBackKey(1);
    EXPECT_EQ(h.Stack(), "T_Popup");  // the notice went, the popup stayed
    host().IsItemAnimation = false;
    EXPECT_FALSE(notice);

    host().OnCongratulationClear();
    h.harness.Step();
    ASSERT_TRUE(host().IsStageClear());
    host().Open("T_Notice", "test");
    // Waits out the repeat delay since the previous press, so that the ceremony is the only reason
    // left for the key to do nothing.
    h.harness.Step(30);
    h.HoldBackKey(1);
    EXPECT_EQ(h.Stack(), "T_Ceremony,T_Notice");  // not even notices go
}

TEST_F(PopupManagerTest, CeremonyClosesEveryPopupAndUnlockTouchEndsIt) {
    host().OnClickRateUs();
    h.harness.Step();
    host().OnCongratulationClear();
    EXPECT_EQ(h.Stack(), "T_Animated,T_Ceremony");  // the closing popup stays until its animation ends
    h.harness.Step(20);
    EXPECT_EQ(h.Stack(), "T_Ceremony");
    EXPECT_TRUE(host().IsStageClear());
    // The stage-clear state ends at once, but the ceremony object stays until its closing
    // animation has run, hence the further 20 frames before the host is empty.
    host().UnLockTouch();
    EXPECT_FALSE(host().IsStageClear());
    h.harness.Step(20);
    EXPECT_EQ(h.Stack(), "");
}

TEST_F(PopupManagerTest, AppPauseInStageShowsPausePopupOnceAndNotOnMap) {
    host().BackKeyPop = "T_Pause";
    // The pause and the return each get a frame, and a single T_Pause must result from the pair.
    engine::Application::NotifyPause(true);
    h.harness.Step();
    engine::Application::NotifyPause(false);
    h.harness.Step();
    EXPECT_EQ(h.Stack(), "T_Pause");

    host().TopPopup()->GetComponent<PopupSetting>()->OffPopupSetting();
    host().Open("T_Notice", "test");
    engine::Application::NotifyPause(true);
    EXPECT_EQ(h.Stack(), "");  // a notice is cleared, no pause popup over it

    // The back-key popup is what tells the two scenes apart here: T_Pause stands for a stage,
    // T_Exit for the map, where a pause opens nothing.
    host().BackKeyPop = "T_Exit";
    engine::Application::NotifyPause(false);
    engine::Application::NotifyPause(true);
    EXPECT_EQ(h.Stack(), "");
    engine::Application::NotifyPause(false);
}

TEST_F(PopupManagerTest, PausePopupWaitsForBoosterAnimation) {
    GameObject* booster = GameObject::Create("BoosterVisual");
    auto* events = booster->AddComponent<CashItemUseing>();
    events->Manager = &host();
    h.harness.Step();
    // The animation events arrive by method name, and the component passes them on through
    // Manager, which therefore has to be set first. The pause request made in between opens
    // nothing; the one repeated after the end does.
    booster->SendMessage("StartItemAnimation");
    host().OnGamePause();
    EXPECT_EQ(h.Stack(), "");
    booster->SendMessage("EndItemAnimation");
    host().OnGamePause();
    EXPECT_EQ(h.Stack(), "T_Pause");
}

TEST_F(PopupManagerTest, ComboMessagesStandBesideTheHost) {
    struct Case {
        int combo;
        const char* opened;
    };
    // Combo 5 lies just below the first message and opens none; 12 expects the same message as 8.
    for (Case c : {Case{5, nullptr}, Case{6, "T_Combo6"}, Case{7, "T_Combo7"}, Case{12, "T_Combo8"}}) {
        engine::Transform* beside = host().transform()->parent();
        // Taken anew on each pass, because no frames run in the loop and earlier messages may
        // still stand beside the host.
        const int before = beside->childCount();
        host().OnComboPop(c.combo);
        EXPECT_EQ(host().PopupCount(), 0) << c.combo;
        ASSERT_EQ(beside->childCount(), before + (c.opened ? 1 : 0)) << c.combo;
        if (c.opened) {
            EXPECT_EQ(beside->GetChild(beside->childCount() - 1)->gameObject()->name, c.opened);
        }
    }
}

TEST_F(PopupManagerTest, BoosterButtonOpensUseWhenHeldElsePurchase) {
    // Clears stored values so that the item counts come from this test alone.
    engine::PlayerPrefs::DeleteAll();
    auto* player = GameObject::Create("Don'tDestroy")->AddComponent<PlayerData>();
    player->SetItemBomb(0);
    // Item 2 is the bomb: with none held the purchase popup opens, with one held the use popup
    // does. The second opens above the first without closing it.
    host().OnClickUseItem(2);
    ASSERT_EQ(h.Stack(), "T_Buy");
    EXPECT_EQ(host().TopPopup()->GetComponent<BuyItemPopup>()->view._itemValues, 2);
    player->SetItemBomb(1);
    host().OnClickUseItem(2);
    EXPECT_EQ(h.Stack(), "T_Buy,T_Use");
    EXPECT_EQ(host().TopPopup()->GetComponent<UseItemPopup>()->view._itemValues, 2);
    // Item 4 opens neither popup, so the count stays at 2.
    host().OnClickUseItem(4);
    EXPECT_EQ(host().PopupCount(), 2);
}

TEST_F(PopupManagerTest, MiniTutorialOfTheStageInPlay) {
    EXPECT_EQ(PopupManager::MiniTutorialOfStage(51), 16);
    EXPECT_EQ(PopupManager::MiniTutorialOfStage(50), -1);
    EXPECT_EQ(PopupManager::MiniTutorialOfStage(641), 35);
    // The stage number is static and outlives the fixture, which is why the test sets it back to 0
    // at its end.
    StageManager::StageNumber = 51;
    host().SerchActiveMiniTutorials();
    EXPECT_EQ(h.Stack(), "T_Mini16");
    host().OnClickMiniTutorial(36);  // beyond the list
    EXPECT_EQ(host().PopupCount(), 1);
    StageManager::StageNumber = 0;
}

TEST_F(PopupManagerTest, ExceptionNoticeOnlyOnAnEmptyHost) {
    host().ExceptionPopup();
    EXPECT_EQ(h.Stack(), "T_Notice");
    host().ExceptionPopup();
    EXPECT_EQ(h.Stack(), "T_Notice");
}

// The overrides replace the label's own work with counters and do not call the base class.
class CountingGold : public GoldLabel {
public:
    int rolls = 0, fixes = 0;
    void Goldsynchronization() override { ++rolls; }
    void GoldFixed() override { ++fixes; }
};

TEST(PopupHostGold, StartCollectsLabelsAndRefreshSkipsDestroyedOnes) {
    engine::Harness harness;
    auto* early = GameObject::Create("Gold")->AddComponent<CountingGold>();
    auto* host = GameObject::Create(PopupManager::kObjectName)->AddComponent<PopupManager>();
    harness.Step();
    ASSERT_EQ(host->golds.size(), 1u);
    auto* popupGold = GameObject::Create("PopupGold")->AddComponent<CountingGold>();
    host->GoldAdd(popupGold);
    // Adding the same label twice must keep one entry; otherwise the refresh below would count two
    // rolls.
    host->GoldAdd(popupGold);
    // Destroyed while still in the host's list, so the refresh has to pass over it and drop it,
    // leaving popupGold as the one entry.
    engine::Destroy(early->gameObject());
    host->GoldRefresh();
    host->GoldFix();
    EXPECT_EQ(host->golds.size(), 1u);
    EXPECT_EQ(popupGold->rolls, 1);
    EXPECT_EQ(popupGold->fixes, 1);
    host->GoldRemove(popupGold);
    EXPECT_TRUE(host->golds.empty());
}

TEST(PopupListKeeping, MovesUnderTheKeptObject) {
    engine::Harness harness;
    GameObject* kept = GameObject::Create("Don'tDestroy");
    engine::DontDestroyOnLoad(kept);
    auto* list = GameObject::Create("PopupList")->AddComponent<PopupList>();
    // The list moves under the kept object during this frame, so the parent can only be checked
    // afterwards.
    harness.Step();
    EXPECT_EQ(list->transform()->parent(), kept->transform());
    // The count and the last index, 37, belong together: adding a field to the list means changing
    // both lines.
    EXPECT_EQ(PopupList::Fields().size(), 38u);
    EXPECT_STREQ(PopupList::Fields()[37].name, "Pop_RewardExcption");
}

}  // namespace
