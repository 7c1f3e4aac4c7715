#pragma once
// Text resources by path without extension, under the resources folder.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The folder every path is read from ("resources" by default; PQ_RESOURCES overrides it).
    static void SetRoot(std::string root);
    static const std::string& Root();
    // "MapData/0001" reads MapData/0001.json, .txt or the bare name, the first that exists.
    // Nothing for a missing file or a path that leaves the resources folder.
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
    // The file behind a resource path with the given extension, or nothing when it is unsafe or missing.
    static std::optional<std::string> FilePath(std::string_view path, std::string_view extension);
};

}  // namespace engine
