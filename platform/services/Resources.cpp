/*
 * Finds and reads files under one root folder, which is settled on first use and can be replaced
 * by SetRoot. LoadText and Exists both go through FilePath, which refuses unsuitable paths before
 * it touches the disk.
 */
#include "platform/services/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::string& root() {
    static std::string r = [] {
        // An empty variable counts as unset.
        const char* env = std::getenv("PQ_RESOURCES");
        return std::string(env && *env ? env : "resources");
    }();
    return r;
}

bool safeRelative(std::string_view p) {
    // An absolute path must be refused, because joining it to the root would discard the root.
    if (p.empty() || p.front() == '/') return false;
    for (auto& part : std::filesystem::path(p))
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::SetRoot(std::string r) { root() = std::move(r); }
const std::string& Resources::Root() { return root(); }

std::optional<std::string> Resources::FilePath(std::string_view path, std::string_view extension) {
    if (!safeRelative(path)) return std::nullopt;
    std::filesystem::path file = std::filesystem::path(root()) / std::string(path);
    // Appends rather than replaces, so "v1.2" becomes "v1.2.json".
    if (!extension.empty()) file += std::string(extension);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file.string();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    for (std::string_view ext : {".json", ".txt", ""}) {
        auto file = FilePath(path, ext);
        if (!file) continue;
        std::ifstream in(*file, std::ios::binary);
        if (!in) continue;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return FilePath(path, ".json") || FilePath(path, ".txt") || FilePath(path, "");
}

}  // namespace engine
