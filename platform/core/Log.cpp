/*
 * Filters log lines by level, escapes them and hands them to a sink or, without one, to stderr.
 * The minimum level and the sink are one process-wide state. LogCapture takes that state over for
 * its lifetime: it lowers the level to Debug and collects the entries, then puts the earlier level
 * back and returns output to stderr.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    LogLevel minLevel = LogLevel::Info;
    std::function<void(const LogEntry&)> sink;
};
LogState& logState() {
    // Built on first use, so logging also works while other files' statics are being initialised.
    static LogState s;
    return s;
}
const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
// Length of the well-formed UTF-8 sequence at the start of text, or 0.
size_t utf8Length(std::string_view text) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = b(0);
    const size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
    // The size check also refuses a sequence cut off by the end of the text, before its later
    // bytes are read.
    if (n == 0 || text.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) return 0;
    // Second bytes that continue correctly can still be wrong: E0 9F would be an overlong form of
    // a value below 0x800, and ED A0 starts the surrogate range at U+D800.
    if (n == 3 && ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))) return 0;
    // Likewise F0 8F would encode a value below 0x10000, and F4 90 would pass U+10FFFF.
    if (n == 4 && ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90))) return 0;
    return n;
}
}  // namespace

std::string Log::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            ++i;
        } else if (size_t n = c >= 0x80 ? utf8Length(text.substr(i)) : 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Only one byte is escaped before the scan goes on, so valid text after a broken byte
            // survives. A line feed, 0x0A, gives the digits 0 and a, so an entry stays on one
            // line.
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++i;
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = logState();
    if (level < s.minLevel) return;
    // A line may quote a broken file or a name from outside: control bytes never reach the terminal raw.
    std::string line = Printable(text);
    if (s.sink) {
        s.sink(LogEntry{level, std::move(line)});
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
}

void Log::SetMinLevel(LogLevel level) { logState().minLevel = level; }
LogLevel Log::MinLevel() { return logState().minLevel; }
void Log::SetSink(std::function<void(const LogEntry&)> sink) { logState().sink = std::move(sink); }

LogCapture::LogCapture() : previousLevel_(Log::MinLevel()) {
    Log::SetMinLevel(LogLevel::Debug);
    Log::SetSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it must go before entries_ does.
    Log::SetSink(nullptr);
    Log::SetMinLevel(previousLevel_);
}

// Entries hold escaped text, so a needle with a raw line feed matches nothing.
bool LogCapture::Contains(std::string_view needle, LogLevel atLeast) const {
    for (auto& e : entries_)
        if (e.level >= atLeast && e.text.find(needle) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: a line that holds the needle twice adds one.
size_t LogCapture::Count(std::string_view needle) const {
    size_t n = 0;
    for (auto& e : entries_)
        if (e.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
