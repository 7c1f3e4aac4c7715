/*
 * Answers the game's questions about its surroundings and holds the settings that steer the
 * answers. Apart from the link switch, the settable values live in one AppState reached through
 * state(), so Reset can restore them with a single assignment. Language is read from the
 * environment on first request and then remembered, while the two device descriptions are computed
 * once and outlive Reset. Quit and pause are recorded as flags, and a pause change is also passed
 * on to the current World. Links go through OpenUrlCommand for checking before OpenURL logs them
 * or starts a separate process.
 */
#include "platform/services/Application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/World.h"

// POSIX leaves it to the program to declare this. OpenURL passes it on so that the launcher
// inherits the environment of the game.
extern char** environ;

namespace engine {
namespace {

struct AppState {
    std::function<LocalTime()> clock;
    std::optional<SystemLanguage> language;  // unset: read from the environment
    bool offline = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = Application::kSystemSetting;
    bool quit = false;
    bool paused = false;
    bool headless = false;
};

// A function-local static is built on the first call, so static initialisers in other files can
// use these settings too.
AppState& state() {
    static AppState s;
    return s;
}

LocalTime systemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0: tm_year 124, tm_mon 0, tm_mday 5 becomes
    // 2024-01-05. The time of day is then added as durations, so a leap second of 60 rolls into
    // the next minute.
    const local_days day{year{tm.tm_year + 1900} / (tm.tm_mon + 1) / tm.tm_mday};
    return day + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

// ASCII only, whatever the C locale says.
bool isAsciiAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiAlnum(unsigned char c) { return isAsciiAlpha(c) || (c >= '0' && c <= '9'); }

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which a plain char above 0x7F can
    // be; hence the cast.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The first variable that is set and not empty decides alone. If LC_ALL names a language outside
// the table, the answer is Unknown and LANG is not consulted.
SystemLanguage languageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        return Application::LanguageFromLocale(v).value_or(SystemLanguage::Unknown);
    }
    return SystemLanguage::English;
}

// A file that cannot be opened gives an empty string, which deviceModel treats as "not known".
std::string readFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string osReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 tests only the start of the line, which makes it a prefix check;
        // 12 below is the length of "PRETTY_NAME=".
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        std::string v = line.substr(12);
        // Drops the surrounding quotes: the nine characters "Linux 1" with quotes become the seven
        // of Linux 1. The size test keeps the subtraction from wrapping below zero.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
        return v;
    }
    return {};
}

// RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
bool startsWithScheme(std::string_view url) {
    const size_t colon = url.find(':');
    // A colon at 0 would mean an empty scheme. Past this line the address has at least one
    // character before the colon, so url[0] exists.
    if (colon == 0 || colon == std::string_view::npos) return false;
    if (!isAsciiAlpha(static_cast<unsigned char>(url[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!isAsciiAlnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

void Application::Reset() { state() = AppState{}; }

// An empty std::function tests false, which is how installing null brings back the system clock.
LocalTime Application::Now() { return state().clock ? state().clock() : systemNow(); }

void Application::SetLocalClock(std::function<LocalTime()> clock) { state().clock = std::move(clock); }

SystemLanguage Application::systemLanguage() {
    auto& s = state();
    // The result is kept, so later changes to the environment go unnoticed until Reset clears it.
    if (!s.language) s.language = languageFromEnvironment();
    return *s.language;
}

bool Application::SetSystemLanguage(std::string_view nameOrLocale) {
    // Names must match the table exactly, including case, so "Korean" is found here while
    // "ko_KR.UTF-8" falls through to the locale reading.
    auto language = EnumFromName<SystemLanguage>(nameOrLocale);
    if (!language) language = LanguageFromLocale(nameOrLocale);
    if (!language) {
        // Asking for the current name may itself read the environment and fix the language, if
        // nothing had asked for it before.
        Debug::LogWarning("unknown system language '", nameOrLocale, "'; keeping ", systemLanguageName());
        return false;
    }
    state().language = language;
    return true;
}

std::optional<SystemLanguage> Application::LanguageFromLocale(std::string_view locale) {
    // "ll_RR.codeset@modifier", also "ll-Script-RR" as browsers write it.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The codeset is already cut off, so "C.UTF-8" arrives here as "C".
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;
    const std::string full = lower(locale);
    // "ko_KR" gives code "ko" and rest "kr". With no separator code is the whole text and rest
    // stays empty; substr past the end would throw.
    const std::string code = full.substr(0, full.find_first_of("_-"));
    const std::string rest = code.size() < full.size() ? full.substr(code.size() + 1) : std::string();
    if (code == "zh") {
        // Chinese is the one language whose region or script matters. "zh-Hant-HK" leaves
        // "hant-hk", which matches "hant" followed by a separator; "zh" and "zh_CN" match nothing
        // and are Simplified.
        for (std::string_view t : {"tw", "hk", "mo", "hant"})
            if (rest == t || rest.rfind(std::string(t) + "_", 0) == 0 || rest.rfind(std::string(t) + "-", 0) == 0)
                return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // Several codes may share a member: "iw" and "in" are the older codes of Hebrew and
    // Indonesian, and three codes lead to Norwegian.
    static constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},     {"hi", SystemLanguage::Hindi},
        {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},  {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    };
    for (auto& [c, language] : codes)
        if (code == c) return language;
    return std::nullopt;
}

const std::string& Application::deviceModel() {
    static const std::string model = [] {
        std::string vendor = readFirstLine("/sys/class/dmi/id/sys_vendor");
        std::string product = readFirstLine("/sys/class/dmi/id/product_name");
        if (product.empty()) return std::string("PC");
        // Avoids naming the vendor twice: vendor "Foo" with product "Foo Book" stays "Foo Book",
        // while product "Book" becomes "Foo Book".
        return vendor.empty() || product.rfind(vendor, 0) == 0 ? product : vendor + " " + product;
    }();
    return model;
}

const std::string& Application::operatingSystem() {
    static const std::string os = [] {
        utsname u{};
        // If uname fails the kernel part is just "Linux", so the result is not empty even without
        // a distribution name.
        std::string kernel = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : std::string("Linux");
        std::string distribution = osReleaseName();
        return distribution.empty() ? kernel : distribution + " (" + kernel + ")";
    }();
    return os;
}

// Nothing is probed: the answer follows the offline flag alone, and the carrier value is not
// returned.
NetworkReachability Application::internetReachability() {
    return state().offline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Application::SetOffline(bool offline) { state().offline = offline; }

RuntimePlatform Application::platform() { return state().platform; }
void Application::SetPlatform(RuntimePlatform platform) { state().platform = platform; }

int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
int Application::vSyncCount() { return state().vSyncCount; }
// Negative counts are stored as 0, whereas the frame rate and sleep timeout are kept exactly as
// given.
void Application::SetVSyncCount(int count) { state().vSyncCount = count < 0 ? 0 : count; }
int Application::sleepTimeout() { return state().sleepTimeout; }
void Application::SetSleepTimeout(int value) { state().sleepTimeout = value; }

// Only raises a flag; the main loop has to poll quitRequested. Within this class Reset alone
// lowers it again.
void Application::Quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }

void Application::NotifyPause(bool paused) {
    auto& s = state();
    if (s.paused == paused) return;
    // Stored before the broadcast, so a callback that asks isPaused sees the new state. Without a
    // World the change is still recorded.
    s.paused = paused;
    if (World* w = World::CurrentOrNull()) w->BroadcastApplicationPause(paused);
}

bool Application::isPaused() { return state().paused; }

void Application::SetHeadless(bool headless) { state().headless = headless; }
bool Application::isHeadless() { return state().headless; }
namespace {
std::atomic<bool> opensLinksSetting{true};  // of the process, so Reset leaves it as it was set
}  // namespace
void Application::SetOpensLinks(bool opens) { opensLinksSetting = opens; }
bool Application::opensLinks() { return opensLinksSetting; }

std::optional<std::vector<std::string>> Application::OpenUrlCommand(std::string_view url) {
    if (!startsWithScheme(url)) return std::nullopt;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    return std::vector<std::string>{"xdg-open", std::string(url)};
}

bool Application::OpenURL(std::string_view url) {
    auto command = OpenUrlCommand(url);
    if (!command) {
        Debug::LogWarning("OpenURL: refused an address that does not start with a scheme or holds control characters");
        return false;
    }
    // Comes after the check of the address, so a refused link returns false in headless runs and
    // tests too.
    if (isHeadless() || !opensLinks()) {
        Debug::Log("OpenURL (not opened here): ", url);
        return true;
    }
    std::vector<char*> argv;
    // These pointers lead into the strings of command, which must stay alive and unchanged until
    // the spawn call returns.
    for (auto& a : *command) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno. Zero means that the launcher
    // was started, not that the link was opened.
    const int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        Debug::LogError("OpenURL: could not start xdg-open (error ", err, ")");
        return false;
    }
    // Reap the launcher so it leaves no zombie; the thread touches nothing of the game.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so EINTR tries again;
        // another error ends the thread.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

std::string Application::EncodeFormValue(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // In the worst case each byte turns into three characters, so the string does not grow again
    // in the loop.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (isAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '*') {
            out.push_back(char(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            // The high four bits give the first digit and the low four the second: "/" is 0x2F and
            // becomes "%2F". A multi-byte UTF-8 character yields one such group per byte.
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

}  // namespace engine
