/*
 * Opens the map's smaller popups and works its sound switches as a player would, with taps at
 * screen points and the back key. Map builds a saved run with three stages cleared, loads the map
 * scene and lets it settle; Top then fetches the popup on top of the host's stack. Results are
 * read from the player's stored flags, the host's popup count and the captured log, where links
 * end up because the application runs headless.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/AdsManager.h"
#include "core/Config.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/InfoPopups.h"
#include "frontend/MenuPopups.h"
#include "frontend/MissionClearPopup.h"
#include "frontend/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "scenes/InfoPopups.h"
#include "scenes/MapFixture.h"
#include "scenes/PopupScene.h"

namespace {

using engine::GameObject;

constexpr int kSettle = 40;  // frames: opening animations end and the back key's repeat delay runs out

// Null when there is no host, no open popup, or a popup of another type on top, so a comparison
// with an earlier pointer also shows that nothing covers it.
template <class Popup>
Popup* Top() {
    PopupManager* host = PopupManager::Find();
    GameObject* top = host ? host->TopPopup() : nullptr;
    return top ? top->GetComponent<Popup>() : nullptr;
}

struct Map : maptest::MapWorld {
    // The base has already loaded the scene by the time the language is set; the consent forms are
    // opened after that and so meet the chosen language.
    explicit Map(const char* system = "English") : MapWorld("", 3) {
        engine::Application::SetSystemLanguage(system);
        engine::Application::SetHeadless(true);  // links are logged, not opened
        harness.Step(kSettle);
    }
    // Language and headless mode are set through static calls, so they have to be put back for the
    // next test.
    ~Map() { engine::Application::Reset(); }
    PopupManager* host() const { return PopupManager::Find(); }

    // Presses and releases the pointer at the middle of a UI element, as the player's finger does.
    void Tap(const engine::Transform* element) {
        // A failed assertion here leaves Tap alone; the calling test carries on and fails at its
        // own checks.
        ASSERT_NE(element, nullptr);
        // Corners 0 and 2 lie opposite each other, so their average is the middle: (100, 200) and
        // (300, 260) give (200, 230).
        const auto corners = engine::ui::RectOf(element)->GetWorldCorners();
        const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        harness.PressAtScreen(middle);
        harness.ReleaseAtScreen(middle);
    }
    void Tap(const char* name) { Tap(GameObject::Find(name) ? GameObject::Find(name)->transform() : nullptr); }
    // The path is searched below this popup, so an element of the same name elsewhere is not hit.
    // The popup must not be null; callers assert that first.
    void Tap(PopupSetting* popup, const char* path) { Tap(popup->transform()->Find(path)); }
    void BackKey() {
        harness.KeyDown(engine::KeyCode::Escape);
        harness.Step();
        harness.KeyUp(engine::KeyCode::Escape);
        // Waits out the key's repeat delay, so a following press counts as a new one.
        harness.Step(kSettle);
    }
    GameObject* Coin() const { return GameObject::Find("SocialButton")->transform()->Find("Coin")->gameObject(); }
};

// Opens a form by its template name, whatever the system language, and returns null if a different
// popup ends up on top.
PrivacyPolicyPopup* OpenConsent(Map& w, const char* form) {
    w.host()->Open(form, form);
    w.harness.Step(kSettle);
    return Top<PrivacyPolicyPopup>();
}

}  // namespace

// A form with boxes left open stays; with every box ticked it goes at once and stores the flag of the
// form shown: the Korean form sets the Korean flag even on a system of another language.
TEST(InfoPopupsTest, ConsentNeedsEveryBoxAndStoresTheFlagOfItsForm) {
    struct Case {
        const char* form;
        const char* system;
        size_t boxes;
        bool korean;
    };
    for (const Case c : {Case{"Popup_PrivacyPolicy_KR", "Korean", 3, true}, Case{"Popup_PrivacyPolicy_KR", "English", 3, true},
                         Case{"Popup_PrivacyPolicy_EU", "German", 2, false}}) {
        SCOPED_TRACE(std::string(c.form) + " on " + c.system);
        Map w(c.system);
        PrivacyPolicyPopup* consent = OpenConsent(w, c.form);
        ASSERT_NE(consent, nullptr);
        ASSERT_EQ(consent->_toggleList.size(), c.boxes);
        EXPECT_FALSE(consent->transform()->Find("Panel/Close")->gameObject()->activeSelf()) << "an answer is owed";
        // Ticks all boxes but the last: with three boxes, 0 and 1. Adding to i instead of
        // subtracting from the unsigned count keeps a count of zero from wrapping round.
        for (size_t i = 0; i + 1 < c.boxes; ++i) w.Tap(consent->_toggleList[i]->transform());
        w.Tap(consent, "Panel/Accept");
        ASSERT_EQ(Top<PrivacyPolicyPopup>(), consent) << "accepted with a box left open";
        EXPECT_FALSE(w.kept.player->IsTermsOfUse_KR() || w.kept.player->IsTermsOfUse_EU());

        w.Tap(consent->_toggleList.back()->transform());
        // Checked before accepting, so that a tap which missed is not mistaken for a form that
        // refuses.
        for (const auto& box : consent->_toggleList) EXPECT_TRUE(box->isOn()) << "a tap missed its box";
        w.Tap(consent, "Panel/Accept");
        w.harness.Step();
        EXPECT_EQ(w.host()->PopupCount(), 0);
        // Exactly one of the two flags may be set, and it follows the form, even for the Korean
        // form on an English system.
        EXPECT_EQ(w.kept.player->IsTermsOfUse_KR(), c.korean);
        EXPECT_EQ(w.kept.player->IsTermsOfUse_EU(), !c.korean);
    }
}

TEST(InfoPopupsTest, TheBackKeyOnAConsentFormAcceptsAndItsLinkLeavesItOpen) {
    Map w;
    // Must exist before the link is tapped, because the log is the one trace a link leaves in
    // headless mode.
    engine::LogCapture log;
    PrivacyPolicyPopup* consent = OpenConsent(w, "Popup_PrivacyPolicy_EU");
    ASSERT_NE(consent, nullptr);
    w.Tap(consent, "Panel/Policy");
    EXPECT_TRUE(log.Contains(LinkConfig::PrivacyPolicy));
    // With boxes still open the back key counts as a refused accept; the same key closes the form
    // once they are ticked.
    w.BackKey();
    EXPECT_EQ(Top<PrivacyPolicyPopup>(), consent) << "the back key skipped the boxes";
    for (const auto& box : consent->_toggleList) w.Tap(box->transform());
    w.BackKey();
    EXPECT_EQ(w.host()->PopupCount(), 0);
    EXPECT_TRUE(w.kept.player->IsTermsOfUse_EU());
}

// The day's present pays three of each booster once: a double press opens one, the back key does not end
// it early, and what it paid is in the saved file the moment it shows (a quit then loses nothing).
TEST(InfoPopupsTest, TheDaysPresentPaysOnceAndTheSavedFileHoldsIt) {
    Map w;
    engine::LogCapture log;
    ASSERT_TRUE(w.Coin()->activeSelf()) << "no present taken yet";
    w.Tap("SocialButton");
    w.Tap("SocialButton");
    EXPECT_TRUE(log.Contains(LinkConfig::SocialPage));
    w.harness.Step();
    RewardItemPop* present = Top<RewardItemPop>();
    ASSERT_NE(present, nullptr);
    EXPECT_TRUE(present->Paid());
    EXPECT_EQ(w.host()->PopupCount(), 1) << "the second press opened a second present";
    EXPECT_FALSE(w.Coin()->activeSelf());

    engine::PlayerPrefs::Reload();  // what a run that quits here leaves in the file
    {
        // A second PlayerData stands in for the next run: it loads from the file alone, so it
        // can't see what the first one holds in memory.
        PlayerData* next = GameObject::Create("NextRun")->AddComponent<PlayerData>();
        next->LoadData();
        // Three held before and three from the present; a double payment would show as nine.
        EXPECT_EQ(next->ItemHammer(), 6);
        EXPECT_EQ(next->ItemColor(), 6);
        EXPECT_EQ(next->ItemCross(), 6);
        EXPECT_EQ(next->ItemBomb(), 6);
        // The day taken must be saved along with the boosters, or the next run would pay again.
        EXPECT_FALSE(PlayerData::IsNewDay({next->FaceBookYear(), next->FaceBookMonth(), next->FaceBookDay()}));
        engine::Destroy(next->gameObject());
    }

    w.BackKey();
    EXPECT_EQ(Top<RewardItemPop>(), present) << "the back key ended the present";
    ASSERT_TRUE(w.harness.RunUntil([&] { return w.host()->PopupCount() == 0; }, 400)) << "the present never went";

    // Another copy the same day (a reopened scene, a stray open) pays nothing.
    w.host()->Open(RewardItemPop::kTemplate, "present");
    w.harness.Step();
    ASSERT_NE(Top<RewardItemPop>(), nullptr);
    EXPECT_FALSE(Top<RewardItemPop>()->Paid());
    EXPECT_EQ(w.kept.player->ItemHammer(), 6);
    // The unpaid copy must be gone first, otherwise the count after the tap would include it.
    w.harness.RunUntil([&] { return w.host()->PopupCount() == 0; }, 400);
    w.Tap("SocialButton");
    w.harness.Step();
    EXPECT_EQ(w.host()->PopupCount(), 0) << "a second present the same day";
}

TEST(InfoPopupsTest, TheSocialBadgeShowsUntilTheDaysPresentIsTaken) {
    struct Case {
        int daysBack;  // -1: never
        bool shows;
    };
    for (const Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{9, true}}) {
        // Built by hand instead of with Map, which loads the scene in its constructor: here the
        // date has to be stored before the badge is set up.
        engine::Harness harness;
        maptest::KeptServices kept;
        if (c.daysBack >= 0) {
            using namespace std::chrono;
            const LocalDate t = PlayerData::Today();
            // The subtraction goes through a day count, so it carries over months and years: one
            // day back from 1 January is 31 December of the year before.
            const year_month_day d{sys_days{year{t.year} / t.month / t.day} - days{c.daysBack}};
            kept.player->SetFaceBookYear(int(d.year()));
            kept.player->SetFaceBookMonth(int(unsigned(d.month())));
            kept.player->SetFaceBookDay(int(unsigned(d.day())));
        }
        harness.LoadScene("MainScene");
        harness.Step(2);
        EXPECT_EQ(GameObject::Find("SocialButton")->transform()->Find("Coin")->gameObject()->activeSelf(), c.shows)
            << c.daysBack;
    }
}

TEST(InfoPopupsTest, RatingOpensTheReviewPageOnceAndClosingIsAnAnswerToo) {
    // Both buttons close the popup, but the flag is set and the store link logged only for the
    // review.
    for (const bool review : {true, false}) {
        Map w;
        engine::LogCapture log;
        w.host()->OnClickRateUs();
        w.harness.Step(kSettle);
        RateUsPopup* rating = Top<RateUsPopup>();
        ASSERT_NE(rating, nullptr);
        w.Tap(rating, review ? "Panel/Review" : "Panel/Later");
        w.harness.Step(kSettle);
        EXPECT_EQ(w.host()->PopupCount(), 0) << review;
        EXPECT_EQ(w.kept.player->IsRateUs(), review);
        EXPECT_EQ(log.Contains(LinkConfig::StoreReview), review);
    }
}

TEST(InfoPopupsTest, MoreGamesOpensTheMakersPageFromTheMap) {
    Map w;
    engine::LogCapture log;
    w.Tap("MoreGamesButton");
    w.harness.Step(kSettle);
    MoreGamePopup* more = Top<MoreGamePopup>();
    ASSERT_NE(more, nullptr);
    w.Tap(more, "Panel/Store");
    EXPECT_TRUE(log.Contains(LinkConfig::MakerStore));
    EXPECT_EQ(Top<MoreGamePopup>(), more) << "the store button leaves the popup open";
    w.BackKey();
    EXPECT_EQ(w.host()->PopupCount(), 0);
}

// The switches under the map's settings button, pressed as a player does: each stores its switch, shows
// it and sets its sources.
TEST(InfoPopupsTest, TheMapsSoundSwitchesAnswerPresses) {
    Map w;
    SoundManager* sound = SoundManager::GetInstance();
    ASSERT_NE(sound, nullptr);
    auto icon = [](const char* name) {
        // Looked up by name on each call, and compared as a sprite pointer, so it tells a changed
        // picture without knowing its name.
        return GameObject::Find(name)->transform()->Find("IconToggle")->gameObject()->GetComponent<engine::ui::Image>()->sprite;
    };
    // The picture of the starting state, which is on: the first tap has to turn the effects off.
    const engine::Sprite* effectsOn = icon("EffectsSwitch");
    w.Tap("EffectsSwitch");
    EXPECT_FALSE(w.kept.player->IsPlaySFX());
    EXPECT_TRUE(w.kept.player->IsPlayBGM());
    for (const auto& source : sound->SFXSource) EXPECT_EQ(source->volume, 0.f);
    EXPECT_NE(icon("EffectsSwitch"), effectsOn);
    w.Tap("MusicSwitch");
    EXPECT_FALSE(w.kept.player->IsPlayBGM());
    EXPECT_EQ(sound->BGMSource->volume, 0.f);
    // Leaves effects on and music off, so the map loaded below has to show two different states
    // and can't pass by showing one default for both.
    w.Tap("EffectsSwitch");
    EXPECT_TRUE(w.kept.player->IsPlaySFX());
    EXPECT_EQ(icon("EffectsSwitch"), effectsOn);

    // A new map shows the stored switches.
    w.harness.LoadScene("MainScene");
    w.harness.Step(2);
    EXPECT_FALSE(GameObject::Find("MusicSwitch")->GetComponent<engine::ui::Toggle>()->isOn());
    EXPECT_TRUE(GameObject::Find("EffectsSwitch")->GetComponent<engine::ui::Toggle>()->isOn());
}
