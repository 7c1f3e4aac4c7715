/*
 * Drives the menu popups inside running map and stage scenes and checks what each leaves behind:
 * the popup count, stored player settings, the current language, the quit request and the banner
 * flags. A test builds a world, opens a popup by the back key or a PopupManager handler, lets
 * frames pass, then looks the popup up by type on top of the stack. Player data, language, stage
 * number and application settings are reached through statics, so tests set them at fixed points
 * around building the world.
 */
#include <gtest/gtest.h>

#include <string>

#include "blocks/BlockManager.h"
#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/LanguageSetting.h"
#include "frontend/MenuPopups.h"
#include "frontend/PopupManager.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/MapFixture.h"

namespace {

constexpr int kSettle = 40;  // frames: opening animations end and the back key's repeat delay runs out

// Null means no manager, no open popup, or a topmost popup of another type, so one non-null
// assertion checks both that something opened and that it is the right kind.
template <class Popup>
Popup* Top() {
    PopupManager* host = PopupManager::Find();
    engine::GameObject* top = host ? host->TopPopup() : nullptr;
    return top ? top->GetComponent<Popup>() : nullptr;
}

// The frame between down and up lets the scene see the key held. The settling afterwards matters
// to callers that press twice: a second press within the repeat delay could be lost.
void PressBackKey(engine::Harness& h) {
    h.KeyDown(engine::KeyCode::Escape);
    h.Step();
    h.KeyUp(engine::KeyCode::Escape);
    h.Step(kSettle);
}

// Invokes the click handler directly, so touch position and anything covering the button play no
// part. A failed assertion here returns from this helper only; the calling test carries on.
void Press(PopupSetting* popup, const char* path) {
    engine::Transform* t = popup->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
}

std::string TitleOf(PopupSetting* popup) {
    return popup->transform()->Find("Panel/Header/Title")->gameObject()->GetComponent<engine::ui::Text>()->text;
}

// The base world is built before the constructor body runs, so the system language is set after
// the scene exists but before a test opens a popup. The destructor resets the application state
// before the base world is torn down.
struct Map : maptest::MapWorld {
    explicit Map(const char* system = "English") : MapWorld("", 3) {
        engine::Application::SetSystemLanguage(system);
        harness.Step(kSettle);
    }
    ~Map() { engine::Application::Reset(); }
    PopupManager* host() const { return PopupManager::Find(); }
    // Popup cannot be deduced from the argument, so callers name it; the result is null when the
    // handler put a different popup on top.
    template <class Popup>
    Popup* Open(void (PopupManager::*open)()) {
        (host()->*open)();
        harness.Step(kSettle);
        return Top<Popup>();
    }
};

TEST(MenuPopupsTest, TheBackKeyOnTheMapAsksBeforeQuitting) {
    Map w;
    PressBackKey(w.harness);
    GameExitPopup* exit = Top<GameExitPopup>();
    ASSERT_NE(exit, nullptr) << "the back key opened no exit question";
    EXPECT_FALSE(engine::Application::quitRequested());
    // The same key both asks and takes the question back; neither press may request a quit, which
    // only the Exit button does below.
    PressBackKey(w.harness);
    EXPECT_EQ(w.host()->PopupCount(), 0) << "the back key again leaves the question open";
    EXPECT_FALSE(engine::Application::quitRequested());

    PressBackKey(w.harness);
    // Looked up again because the earlier pointer belongs to the question that was closed.
    ASSERT_NE(exit = Top<GameExitPopup>(), nullptr);
    Press(exit, "Panel/Exit");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(MenuPopupsTest, MusicSwitchedOffInTheSettingsStaysOffAndSilent) {
    Map w;
    SetupPopup* setup = w.Open<SetupPopup>(&PopupManager::OnClickSetup);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->_soundBGM->isOn());
    // No frame is stepped before the checks: the toggle's change must reach the saved flag and the
    // music volume at once.
    setup->_soundBGM->SetIsOn(false);
    EXPECT_FALSE(PlayerData::GetInstance()->IsPlayBGM());
    EXPECT_EQ(SoundManager::GetInstance()->BGMSource->volume, 0.f);
    EXPECT_TRUE(PlayerData::GetInstance()->IsPlaySFX()) << "the effects switch moved with the music";
    PressBackKey(w.harness);
    ASSERT_EQ(w.host()->PopupCount(), 0);

    setup = w.Open<SetupPopup>(&PopupManager::OnClickSetup);
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(setup->_soundBGM->isOn());
    EXPECT_TRUE(setup->_soundSFX->isOn());
    // Index 1 is the picture for off and index 0 the one for on, so the two switches must differ
    // here.
    EXPECT_EQ(setup->_soundBGMImageobj->sprite, setup->_bgmImage[1]);
    EXPECT_EQ(setup->_soundSFXImageobj->sprite, setup->_sfxImage[0]);
}

// Every toggle, last to first so that each one is off when it is switched on.
TEST(MenuPopupsTest, EachLanguageToggleStoresItsNumberAndShowsItsTerms) {
    Map w;
    for (int number = 15; number >= 1; --number) {
        LanguagePopup* popup = w.Open<LanguagePopup>(&PopupManager::OnClickLanguage);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->_language.size(), 15u);
        const std::string name(languages::NameOf(number));
        EXPECT_EQ(popup->_language[size_t(number - 1)]->gameObject()->name, name);
        // Languages are numbered from 1 and toggles from 0: number 15 is toggle 14. Once 15 is
        // stored, the next popup opens with toggle 14 marked and toggle 13 free to switch on.
        popup->_language[size_t(number - 1)]->SetIsOn(true);
        EXPECT_EQ(PlayerData::GetInstance()->NumLanguage(), number) << name;
        EXPECT_EQ(engine::Localization::CurrentLanguage(), name);
        // The stored number and current language change immediately, while the title is read only
        // after a frame.
        w.harness.Step();
        EXPECT_EQ(TitleOf(popup), engine::Localization::Translate("Menu_Language", name)) << name;
        PressBackKey(w.harness);
    }
    languages::Apply(1);
}

TEST(MenuPopupsTest, TheLanguagePopupMarksTheStoredLanguageOrElseTheSystemOne) {
    struct Case {
        int stored;
        const char* system;
        int marked;  // the toggle on, as a stored number, which is then stored
    };
    // 0, 99 and -2 lie outside 1 to 15, so the system language decides: German gives 3, Thai 15,
    // and Arabic, which has no toggle, falls back to 1. The stored 9 is valid and wins over
    // German.
    for (const Case c : {Case{0, "German", 3}, Case{99, "German", 3}, Case{-2, "Thai", 15}, Case{0, "Arabic", 1},
                         Case{9, "German", 9}}) {
        Map w(c.system);
        // Set before the popup opens, since opening it is what picks the toggle to mark.
        PlayerData::GetInstance()->SetNumLanguage(c.stored);
        LanguagePopup* popup = w.Open<LanguagePopup>(&PopupManager::OnClickLanguage);
        ASSERT_NE(popup, nullptr);
        // Checking all fifteen proves that exactly one is on; for a marked 3 that is i = 2.
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(popup->_language[size_t(i)]->isOn(), i + 1 == c.marked) << c.stored << " " << c.system << " " << i;
        EXPECT_EQ(PlayerData::GetInstance()->NumLanguage(), c.marked) << c.stored << " " << c.system;
    }
}

TEST(MenuPopupsTest, TheSupportMailIsOneEncodedLink) {
    const std::string link = PopupManager::SupportMailLink();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the device details after it are not compared.
    EXPECT_EQ(link.rfind("mailto:support@pipsquall.example?subject=Pipsquall%20Report&body=_____%0A%0ADevice%20Model%20%3A%20", 0), 0u)
        << link;
    // Mail links do not read a plus as a space, so spaces must be written as %20.
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // A raw ampersand would begin a new field of the link and cut the body short, hence %26.
    EXPECT_EQ(PopupManager::EscapeURL("a b+c&d\n"), "a%20b%2Bc%26d%0A");
    EXPECT_TRUE(engine::Application::OpenUrlCommand(link).has_value());
}

TEST(MenuPopupsTest, TheMessagePopupShowsTheTermOfItsCode) {
    Map w;
    const char* terms[] = {"SuccessSave", "SuccessLoad", "Failed Save", "Failed Load", "LoadDataSelect", "NotConnectNetwork"};
    // Codes -1 and 6 sit just outside the six terms: the popup still opens, with an empty term.
    for (int code = -1; code <= 6; ++code) {
        w.host()->CallTextLog(code);
        w.harness.Step();
        TextLogPopup* popup = Top<TextLogPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_localization->term(), code >= 0 && code < 6 ? terms[code] : "") << code;
        // Closed on every pass, so that the next lookup cannot find the previous code's popup.
        popup->OffPopupSetting();
        w.harness.Step();
        EXPECT_EQ(w.host()->PopupCount(), 0);
    }
}

TEST(MenuPopupsTest, ThePauseGivesTheBoardBackAsItFoundIt) {
    // Static, and set before the world is built so that the stage scene starts with it.
    StageManager::StageNumber = 1;
    maptest::MapWorld w("", 0, "GameScene");
    BlockManager* blocks = BlockManager::GetInstance();
    // Swapping has to be allowed before the pause; otherwise the later checks could not tell a
    // pause that blocks the board from a stage still opening.
    ASSERT_TRUE(w.harness.RunUntil([blocks] { return blocks->IsSwapAble; }, 600)) << "the stage never opened";
    w.harness.Step(kSettle);
    PressBackKey(w.harness);
    ASSERT_NE(Top<GamePausePopup>(), nullptr);
    EXPECT_FALSE(blocks->IsSwapAble);
    PressBackKey(w.harness);
    EXPECT_EQ(PopupManager::Find()->PopupCount(), 0);
    EXPECT_TRUE(blocks->IsSwapAble);
}

// The kept services' advert controller, offline so that it loads nothing more.
struct Adverts {
    Adverts() {
        engine::Application::SetOffline(true);
        ads = AdsManager::GetInstance();
    }
    // The offline flag is static and would otherwise carry over into later tests.
    ~Adverts() { engine::Application::SetOffline(false); }
    AdsManager* ads = nullptr;
};

TEST(MenuPopupsTest, TheExitQuestionShowsItsBannerWhileItIsOpen) {
    Map w;
    // Declared after the map, so the controller is looked up once the world stands and offline is
    // lifted before the world goes.
    Adverts a;
    ASSERT_NE(a.ads, nullptr);
    PressBackKey(w.harness);
    ASSERT_NE(Top<GameExitPopup>(), nullptr);
    // Reads whether the banner is wanted rather than displayed, which holds even offline, where
    // none loads.
    EXPECT_TRUE(a.ads->isEndBannerWanted());
    PressBackKey(w.harness);
    EXPECT_EQ(w.host()->PopupCount(), 0);
    EXPECT_FALSE(a.ads->isEndBannerWanted()) << "the banner outlived the question";
}

// Going to the map withdraws the banner and leaves the continue count alone; a replay keeps the
// banner wanted and adds one to the count.
TEST(MenuPopupsTest, LeavingThePausedStageTakesItsAdverts) {
    for (const char* way : {"Panel/Map", "Panel/Replay"}) {
        SCOPED_TRACE(way);
        StageManager::StageNumber = 1;
        maptest::MapWorld w("", 0, "GameScene");
        Adverts a;
        ASSERT_NE(a.ads, nullptr);
        BlockManager* blocks = BlockManager::GetInstance();
        ASSERT_TRUE(w.harness.RunUntil([blocks] { return blocks->IsSwapAble; }, 600));
        w.harness.Step(kSettle);
        a.ads->ShowBanner();  // the top banner a stage shows when it is online
        PressBackKey(w.harness);
        GamePausePopup* pause = Top<GamePausePopup>();
        ASSERT_NE(pause, nullptr);
        // Taken just before the press, so the check measures the change and not whatever the count
        // held already.
        const int continues = a.ads->ContinueCount;
        Press(pause, way);
        // The view compares characters; comparing the two plain pointers would compare addresses.
        const bool toMap = std::string_view(way) == "Panel/Map";
        EXPECT_EQ(a.ads->isBannerWanted(), !toMap);
        EXPECT_EQ(a.ads->ContinueCount, toMap ? continues : continues + 1);
    }
}

// Closing the booster's popup when none is open (a booster chosen without it) must not bring up the pause.
TEST(MenuPopupsTest, ClosingTheBoosterPopupWithNoneOpenOpensNothing) {
    StageManager::StageNumber = 1;
    maptest::MapWorld w("", 0, "GameScene");
    BlockManager* blocks = BlockManager::GetInstance();
    ASSERT_TRUE(w.harness.RunUntil([blocks] { return blocks->IsSwapAble; }, 600)) << "the stage never opened";
    w.harness.Step(kSettle);
    StageManager::GetInstance()->CloseItemPopup();
    w.harness.Step(kSettle);
    EXPECT_EQ(PopupManager::Find()->PopupCount(), 0);
    EXPECT_TRUE(blocks->IsSwapAble);
    // Proves the pause can open in this stage, without which the zero popup count above would say
    // little.
    PressBackKey(w.harness);
    EXPECT_NE(Top<GamePausePopup>(), nullptr) << "the back key itself still opens the pause";
}

}  // namespace
