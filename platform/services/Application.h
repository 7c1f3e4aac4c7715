#pragma once
// What the game asks of the device: clock, language, device names, network, frame pacing, quit, pause, links.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/EnumNames.h"

namespace engine {

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Czech, Danish, Dutch, English, Estonian,
    Finnish, French, German, Greek, Hebrew, Hindi, Hungarian, Icelandic, Indonesian, Italian, Japanese,
    Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
    Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
    Unknown
};
ENGINE_ENUM_NAMES(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Czech, Danish, Dutch,
                  English, Estonian, Finnish, French, German, Greek, Hebrew, Hindi, Hungarian, Icelandic, Indonesian,
                  Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
                  SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
                  ChineseSimplified, ChineseTraditional, Unknown)

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

// Local wall-clock time (the calendar and hour the player sees), to the second.
using LocalTime = std::chrono::local_seconds;

class Application {
public:
    // Back to the defaults of a fresh run: real clock, language from the environment, online, no quit asked.
    static void Reset();

    // The local clock; tests and tools install their own, null restores the system clock.
    static LocalTime Now();
    static void SetLocalClock(std::function<LocalTime()> clock);

    // The system language: --lang when given, else the locale of the environment (LC_ALL, LC_MESSAGES, LANG).
    static SystemLanguage systemLanguage();
    static std::string_view systemLanguageName() { return EnumName(systemLanguage()); }
    // Accepts a language name ("Korean") or a locale ("ko_KR.UTF-8"); false (with a warning) for neither.
    static bool SetSystemLanguage(std::string_view nameOrLocale);
    // "ko_KR.UTF-8" is Korean, "zh_TW" ChineseTraditional, "C" English; nothing for an unknown language.
    static std::optional<SystemLanguage> LanguageFromLocale(std::string_view locale);

    static const std::string& deviceModel();
    static const std::string& operatingSystem();

    // A setting: --offline makes the network unreachable.
    static NetworkReachability internetReachability();
    static void SetOffline(bool offline);

    // The desktop plays the phone game, so it answers as the phone platform; tests may ask for another.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    // Frames per second the windowed loop paces itself to; 0 or less is the default of 60.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // Screen sleep: kNeverSleep keeps the screen on, kSystemSetting leaves it to the desktop.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    // Asks the program to end after the current frame.
    static void Quit();
    static bool quitRequested();

    // Called by the backend when the program loses or regains the player; each change reaches every
    // active behaviour's OnApplicationPause once.
    static void NotifyPause(bool paused);
    static bool isPaused();

    // Headless runs only log the links they would open.
    static void SetHeadless(bool headless);
    static bool isHeadless();
    // Off: links are only logged, as in a headless run (tests, which have a desktop but no player).
    static void SetOpensLinks(bool opens);
    static bool opensLinks();
    // Opens a link with xdg-open, the address passed as one argument and never through a shell.
    // False (with a log line) for a refused address or a failed launch.
    static bool OpenURL(std::string_view url);
    // The argument vector OpenURL starts, or nothing for an address that could be read as an option or
    // that holds control characters: it must begin with a scheme ("https:", "mailto:").
    static std::optional<std::vector<std::string>> OpenUrlCommand(std::string_view url);

    // A URL form value: UTF-8 bytes, letters, digits and "-._*" kept, space as "+", the rest as %XX.
    static std::string EncodeFormValue(std::string_view text);
};

}  // namespace engine
