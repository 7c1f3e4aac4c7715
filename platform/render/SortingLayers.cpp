/*
 * Keeps one process-wide list of layer names and values, searched from the front by each look-up.
 * The list starts with "Default" and is built on first use, so layers can be defined during static
 * initialisation.
 */
#include "platform/render/SortingLayers.h"

#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {
std::vector<std::pair<std::string, int>>& layers() {
    static std::vector<std::pair<std::string, int>> l{{"Default", 0}};
    return l;
}
}  // namespace

void SortingLayers::Define(std::string name, int value) {
    for (auto& [n, v] : layers())
        if (n == name) {
            v = value;
            return;
        }
    layers().emplace_back(std::move(name), value);
}

int SortingLayers::ValueOf(std::string_view name) {
    for (auto& [n, v] : layers())
        if (n == name) return v;
    Debug::LogWarning("unknown sorting layer '", name, "'; using Default");
    return 0;
}

std::string SortingLayers::NameOf(int value) {
    // Two names may share a value; the one defined first is returned.
    for (auto& [n, v] : layers())
        if (v == value) return n;
    return {};
}

void SortingLayers::Clear() { layers() = {{"Default", 0}}; }

}  // namespace engine
