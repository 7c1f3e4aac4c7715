/*
 * Checks the static Application functions for language, clock, device settings, pause notices, URL
 * opening and form encoding. Their state is shared by the whole process, so the fixture calls
 * Reset before and after each test to keep a language, clock or flag from leaking into the next.
 * The environment test also calls Reset between readings, so that each language is worked out
 * afresh from the variables. Rejected input is checked through both the return value and the
 * captured log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/testing/Harness.h"
#include "support/Recorder.h"

using namespace engine;
using namespace std::chrono;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

}  // namespace

TEST_F(ApplicationTest, LanguageFromLocaleOrName) {
    struct Case {
        const char* text;
        std::optional<SystemLanguage> language;
    };
    // The encoding after a dot and the modifier after @ play no part, and both _ and - separate
    // the fields. For Chinese the region or script decides: TW, HK and Hant give Traditional,
    // while CN or a bare zh gives Simplified. An unknown language yields no value.
    const Case locales[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::ChineseSimplified},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"de_DE@euro", SystemLanguage::German},
        {"th_TH", SystemLanguage::Thai},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"xx_YY", std::nullopt},
    };
    for (const Case& c : locales) EXPECT_EQ(Application::LanguageFromLocale(c.text), c.language) << c.text;

    // The setter takes either the language's own name or a locale string.
    EXPECT_TRUE(Application::SetSystemLanguage("ChineseSimplified"));
    EXPECT_EQ(Application::systemLanguageName(), "ChineseSimplified");
    EXPECT_TRUE(Application::SetSystemLanguage("fr_FR.UTF-8"));
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    LogCapture log;
    // A text that is neither is refused with a warning, and the language set before it stays.
    EXPECT_FALSE(Application::SetSystemLanguage("Klingon"));
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    EXPECT_TRUE(log.Contains("Klingon", LogLevel::Warning));
}

TEST_F(ApplicationTest, LanguageFromTheEnvironment) {
    // Put back what the run had, for the tests after this one.
    struct Saved {
        // An empty optional means the variable was not set at all, which differs from being set to
        // an empty string.
        std::vector<std::pair<std::string, std::optional<std::string>>> vars;
        Saved() {
            // The text is copied into a string, because a later setenv may overwrite what getenv
            // points to.
            for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"})
                vars.emplace_back(n, getenv(n) ? std::optional<std::string>(getenv(n)) : std::nullopt);
        }
        // Done in a destructor so that the variables are restored on every way out of the test.
        ~Saved() {
            for (auto& [n, v] : vars) v ? setenv(n.c_str(), v->c_str(), 1) : unsetenv(n.c_str());
        }
    } saved;
    // An empty LC_ALL counts as not set, so the search moves on to LC_MESSAGES.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese) << "LC_MESSAGES before LANG";
    Application::Reset();
    unsetenv("LC_MESSAGES");
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguageName(), "Korean");
    Application::Reset();
    setenv("LANG", "xx_YY", 1);
    // Here a locale that matches no language becomes Unknown, where LanguageFromLocale gives an
    // empty optional.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Unknown);
}

TEST_F(ApplicationTest, LocalClockCanBeInstalled) {
    // The last minute of a leap day: flooring to days must keep 29 February and not roll over into
    // March.
    const LocalTime fixed = local_days{year{2024} / 2 / 29} + hours{23} + minutes{59};
    Application::SetLocalClock([fixed] { return fixed; });
    EXPECT_EQ(Application::Now(), fixed);
    const year_month_day day{floor<days>(Application::Now())};
    EXPECT_EQ(day, year{2024} / 2 / 29);
    // A null function removes the installed clock and brings back the real one.
    Application::SetLocalClock(nullptr);
    const auto real = Application::Now();
    EXPECT_GT(real, local_days{year{2020} / 1 / 1});
}

TEST_F(ApplicationTest, SettingsOfTheDevice) {
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetOffline(true);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android) << "the desktop plays the phone game";
    EXPECT_FALSE(Application::deviceModel().empty());
    EXPECT_FALSE(Application::operatingSystem().empty());
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    Application::SetSleepTimeout(Application::kNeverSleep);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_EQ(Application::sleepTimeout(), Application::kNeverSleep);
    EXPECT_FALSE(Application::quitRequested());
    // Quit raises a flag and returns, which is why the test can go on to read it.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ApplicationTest, PauseAndResumeReachBehavioursOnceEach) {
    Harness h;
    GameObject::Create("g")->AddComponent<testing_support::Recorder>();
    // Discards what creating the object recorded, so the comparison below sees the pause events
    // alone.
    testing_support::TakeEvents();
    Application::NotifyPause(true);
    Application::NotifyPause(true);  // the same state again is no news
    EXPECT_TRUE(Application::isPaused());
    Application::NotifyPause(false);
    EXPECT_EQ(testing_support::TakeEvents(), (std::vector<std::string>{"Pause", "Resume"}));
}

TEST_F(ApplicationTest, OpenUrlPassesTheAddressAsOneArgument) {
    const std::string tricky = "https://example.com/a b?q='x'&r=\"y\";$(rm -rf ~)`id`|cat";
    // The command is an argument list and not a shell line, so quotes, $( ) and backticks stay
    // plain characters within one element.
    auto argv = Application::OpenUrlCommand(tricky);
    ASSERT_TRUE(argv);
    EXPECT_EQ(*argv, (std::vector<std::string>{"xdg-open", tricky}));
    EXPECT_TRUE(Application::OpenUrlCommand("mailto:help@example.com?subject=Pipsquall%20Report"));

    // Refused are empty text, a leading dash that the program would take for an option, a missing
    // or malformed scheme, a scheme that starts with a digit, and control characters.
    for (const char* refused : {"", "--help", "-x", "no scheme here", ":nothing", "1http://x", "https://a\nb",
                                "https://a\rb", "javascript\t:x"})
        EXPECT_FALSE(Application::OpenUrlCommand(refused)) << refused;
    // The length is given because a plain C string would end at the NUL, and the check would never
    // see that character.
    EXPECT_FALSE(Application::OpenUrlCommand(std::string_view("https://a\0b", 11)));

    // Headless: logged, never launched.
    Application::SetHeadless(true);
    LogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://example.com/page"));
    EXPECT_TRUE(log.Contains("https://example.com/page"));
    // Headless mode does not bypass the check: a refused text still returns false.
    EXPECT_FALSE(Application::OpenURL("--version"));
    EXPECT_TRUE(log.Contains("refused", LogLevel::Warning));
}

TEST_F(ApplicationTest, FormValueEncoding) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // A space becomes +, so a real + has to be written as %2B. The marks - . _ * stay as they are,
    // ~ is escaped, and text outside ASCII is escaped byte by byte, so the Korean syllable gives
    // three groups.
    const Case cases[] = {
        {"Pipsquall Report", "Pipsquall+Report"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"Device Model : X\n", "Device+Model+%3A+X%0A"},
        {"-._*~", "-._*%7E"},
        {"\xED\x95\x9C", "%ED%95%9C"},  // one Korean syllable in UTF-8
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::EncodeFormValue(c.text), c.encoded) << c.text;
}
