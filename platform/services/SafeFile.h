#pragma once
// Atomic text-file writes: a reader sees the old file or the new one, never a part of either.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SafeFile {
public:
    // A plain file name: not empty, not ".", no path separator, no "..", no NUL.
    static bool IsPlainFileName(std::string_view name);

    // Creates or replaces name in the working directory. False (with a log line) for a name that is not
    // plain or a failed write; the old file then stays as it was.
    static bool WriteText(std::string_view name, std::string_view text);
    // The text of name in the working directory, or nothing when it is not plain or cannot be read.
    static std::optional<std::string> ReadText(std::string_view name);

    // Writes a temporary file beside path, flushes and syncs it, and renames it over path. When keepPrevious
    // is given, the file at path (if any) first becomes keepPrevious. On failure the temporary file is removed
    // and error says why.
    static bool Replace(const std::filesystem::path& path, std::string_view text, std::string& error,
                        const std::filesystem::path* keepPrevious = nullptr);
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine
