#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    LogLevel minLevel = LogLevel::Info;
    std::function<void(const LogEntry&)> sink;
};
LogState& logState() {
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
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = logState();
    if (level < s.minLevel) return;
    if (s.sink) {
        s.sink(LogEntry{level, std::string(text)});
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
}

void Log::SetMinLevel(LogLevel level) { logState().minLevel = level; }
LogLevel Log::MinLevel() { return logState().minLevel; }
void Log::SetSink(std::function<void(const LogEntry&)> sink) { logState().sink = std::move(sink); }

LogCapture::LogCapture() : previousLevel_(Log::MinLevel()) {
    Log::SetMinLevel(LogLevel::Debug);
    Log::SetSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    Log::SetSink(nullptr);
    Log::SetMinLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view needle, LogLevel atLeast) const {
    for (auto& e : entries_)
        if (e.level >= atLeast && e.text.find(needle) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(std::string_view needle) const {
    size_t n = 0;
    for (auto& e : entries_)
        if (e.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
