// Placeholder store kept in memory until the integrity-hashed file store replaces it.
#include "platform/services/PlayerPrefs.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, int, std::less<>>& values() {
    static std::map<std::string, int, std::less<>> v;
    return v;
}
std::string& dataDir() {
    static std::string d;
    return d;
}
}  // namespace

void PlayerPrefs::SetKeys(const std::array<std::string, 5>&) {}
void PlayerPrefs::SetDataDir(std::string dir) { dataDir() = std::move(dir); }
const std::string& PlayerPrefs::DataDir() { return dataDir(); }
int PlayerPrefs::GetInt(std::string_view key, int d) {
    auto it = values().find(key);
    return it == values().end() ? d : it->second;
}
void PlayerPrefs::SetInt(std::string_view key, int value) { values()[std::string(key)] = value; }
bool PlayerPrefs::HasKey(std::string_view key) { return values().find(key) != values().end(); }
void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto it = values().find(key); it != values().end()) values().erase(it);
}
void PlayerPrefs::DeleteAll() { values().clear(); }
bool PlayerPrefs::Save() { return true; }
void PlayerPrefs::Reload() {}
PlayerPrefs::Batch::Batch() = default;
PlayerPrefs::Batch::~Batch() = default;

}  // namespace engine
