#pragma once
// Debug log: levels, stderr by default, capturable in tests.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    // The text with control bytes and broken UTF-8 shown as \xNN escapes.
    static std::string Printable(std::string_view text);
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
    // Replaces stderr output; pass nullptr to restore it.
    static void SetSink(std::function<void(const LogEntry&)> sink);
};

// Concatenates any streamable values: Str("stage ", n, " missing").
template <class... A>
std::string Str(const A&... a) {
    std::ostringstream o;
    (o << ... << a);
    return o.str();
}

namespace Debug {
template <class... A> void Log(const A&... a) { engine::Log::Write(LogLevel::Info, Str(a...)); }
template <class... A> void LogDebug(const A&... a) { engine::Log::Write(LogLevel::Debug, Str(a...)); }
template <class... A> void LogWarning(const A&... a) { engine::Log::Write(LogLevel::Warning, Str(a...)); }
template <class... A> void LogError(const A&... a) { engine::Log::Write(LogLevel::Error, Str(a...)); }
}  // namespace Debug

// Collects log lines for the duration of a test scope.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(std::string_view needle, LogLevel atLeast = LogLevel::Debug) const;
    size_t Count(std::string_view needle) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    LogLevel previousLevel_;
};

}  // namespace engine
