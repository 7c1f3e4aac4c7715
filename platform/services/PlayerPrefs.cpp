/*
 * Keeps named integers in a JSON file, each with a keyed hash that ties the number to its name.
 * The calls share one Store, which ensureLoaded fills on first access; changes go to memory first
 * and flush then writes the whole file, unless a Batch is open. GetInt checks the hash and gives
 * the caller's default when it does not match. If the main file cannot be read, the last-good copy
 * is loaded in its place. Install the keys before using values, because hashes made with other
 * keys do not verify.
 */
#include "platform/services/PlayerPrefs.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/core/Log.h"
#include "platform/services/Json.h"
#include "platform/services/SafeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kLastGoodName = "prefs.last-good.json";
constexpr int kFormat = 1;

// The hash is kept as read from the file and is not checked until GetInt. An entry that fails
// there stays in the map and is written back unchanged.
struct Entry {
    int value = 0;
    std::string hash;
};

struct Store {
    // Built-in defaults of the integrity keys; the game installs its own through SetKeys.
    std::array<std::string, 5> keys{"pQ7sK2mW", "x9LbR4tE", "Hv3nZ8c", "J5wYq1d", "Tm6Fg0a"};
    std::string dirSetting;  // --data-dir; empty for the default
    std::string dir;         // resolved on first use
    bool loaded = false;
    bool dirty = false;      // memory holds changes the file does not
    bool mainGood = false;   // the file on disk was read whole or written by us: fit to become the last-good copy
    bool writeFailReported = false;  // the current streak of failed writes has been logged
    int batchDepth = 0;
    // std::less with no type lets find take a string_view without building a string first.
    std::map<std::string, Entry, std::less<>> values;
    std::set<std::string, std::less<>> warned;
};

Store& store() {
    static Store s;
    return s;
}

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return (fs::path(xdg) / "pipsquall").string();  // relative values are ignored by XDG
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // Without HOME the account database supplies the folder; getpwuid gives null for a user
        // with no entry.
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || !*home) {
        Debug::LogWarning("no home folder; preferences are kept in the working directory");
        return "pipsquall-data";
    }
    return (fs::path(home) / ".local" / "share" / "pipsquall").string();
}

// The reference leads into the Store, and SetDataDir empties that string, so copy it to keep it.
const std::string& resolvedDir() {
    auto& s = store();
    if (s.dir.empty()) s.dir = s.dirSetting.empty() ? defaultDataDir() : s.dirSetting;
    return s.dir;
}

// HMAC-SHA256 as 64 lower-case hex digits. For key "coins" and value 5 the message is seven bytes:
// the name, a zero byte and "5". Changing how secret or message is put together makes the hashes
// in existing files fail.
std::string hashOf(std::string_view key, int value) {
    std::string secret;
    for (const std::string& k : store().keys) {
        const uint32_t n = uint32_t(k.size());  // length-prefixed, so that no two key sets blend into one
        secret.append(reinterpret_cast<const char*>(&n), sizeof n);
        secret += k;
    }
    std::string message(key);
    message.push_back('\0');  // binds the value to its key: a value copied to another key does not verify
    message += std::to_string(value);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), int(secret.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    // Overwrites the assembled secret before its memory is released; a plain memset here could be
    // optimised away.
    OPENSSL_cleanse(secret.data(), secret.size());
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

bool verifies(std::string_view key, const Entry& e) {
    const std::string expected = hashOf(key, e.value);
    // CRYPTO_memcmp reads the given length from both sides, so the sizes must be compared first.
    // Its running time does not depend on where the bytes differ.
    return e.hash.size() == expected.size() && CRYPTO_memcmp(e.hash.data(), expected.data(), expected.size()) == 0;
}

bool isStoredInt(const json::Json& v) {
    // The parser stores non-negative integers as unsigned. They are tested that way first because
    // 18446744073709551615 read as int64_t would become -1 and pass the range check below.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(INT_MAX);
    return v.is_number_integer() && v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
}

// The values of one file, or nothing when it is missing or not a preferences file.
std::optional<std::map<std::string, Entry, std::less<>>> parseFile(const fs::path& path) {
    auto text = SafeFile::Read(path);
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed text comes back as a discarded value.
    auto j = json::Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto format = j.find("format"), values = j.find("values");
    // A wrong format number rejects the file as a whole, unlike a malformed entry below, which
    // costs only itself.
    if (format == j.end() || *format != kFormat || values == j.end() || !values->is_object()) return std::nullopt;
    std::map<std::string, Entry, std::less<>> out;
    for (auto& [key, v] : values->items()) {
        if (!v.is_array() || v.size() != 2 || !isStoredInt(v[0]) || !v[1].is_string()) {
            Debug::LogWarning("preferences: value '", key, "' is malformed and reads as its default");
            continue;
        }
        out[key] = Entry{int(v[0].get<int64_t>()), v[1].get<std::string>()};
    }
    return out;
}

void ensureLoaded() {
    auto& s = store();
    if (s.loaded) return;
    // Set before reading, so a failed load is not repeated on each access; Reload and SetDataDir
    // clear it. A new load also discards changes that were not written.
    s.loaded = true;
    s.values.clear();
    s.warned.clear();
    s.dirty = false;
    s.mainGood = false;
    const fs::path main = PlayerPrefs::FilePath(), lastGood = PlayerPrefs::LastGoodPath();
    std::error_code ec;
    const bool mainExists = fs::exists(main, ec);
    if (auto values = parseFile(main)) {
        s.values = std::move(*values);
        s.mainGood = true;
        return;
    }
    if (!mainExists && !fs::exists(lastGood, ec)) return;  // a first run
    Debug::LogWarning("preferences file ", main.string(), mainExists ? " is unreadable" : " is missing",
                      "; reading the last-good copy");
    // mainGood stays false here, so the next write does not offer the unreadable main file as the
    // last-good copy. Nothing is marked dirty either: the main file returns with the next change.
    if (auto values = parseFile(lastGood)) {
        s.values = std::move(*values);
        return;
    }
    Debug::LogWarning("no readable preferences copy; every value reads as its default");
}

// The result has the form {"format":1,"values":{"coins":[5,"hash"]}}, the pair order parseFile
// expects.
std::string serialise() {
    json::Json values = json::Json::object();
    for (auto& [key, e] : store().values) values[key] = json::Json::array({e.value, e.hash});
    json::Json j;
    j["format"] = kFormat;
    j["values"] = std::move(values);
    return j.dump();
}

bool writeFile() {
    auto& s = store();
    std::error_code ec;
    fs::create_directories(resolvedDir(), ec);
    std::string error;
    const fs::path lastGood = PlayerPrefs::LastGoodPath();
    if (ec) {
        error = ec.message();
    } else if (SafeFile::Replace(PlayerPrefs::FilePath(), serialise(), error, s.mainGood ? &lastGood : nullptr)) {
        // Cleared only on success. After a failure dirty stays set, so the next flush or Save
        // tries again.
        s.dirty = false;
        s.mainGood = true;
        s.writeFailReported = false;
        return true;
    }
    // One line per failing streak: a folder that cannot be written would otherwise report every value set.
    if (!s.writeFailReported) Debug::LogError("preferences not saved to ", PlayerPrefs::FilePath(), ": ", error);
    else Debug::LogDebug("preferences not saved: ", error);
    s.writeFailReported = true;
    return false;
}

// Stores pending changes unless a batch holds them.
bool flush() {
    auto& s = store();
    // True means that nothing failed, not that the data is on disk: inside a batch the write is
    // still to come.
    if (s.batchDepth > 0 || !s.dirty) return true;
    return writeFile();
}

}  // namespace

void PlayerPrefs::SetKeys(const std::array<std::string, 5>& keys) {
    store().keys = keys;
    // Lets a value that fails under the new keys be logged again. Stored hashes are not
    // recomputed.
    store().warned.clear();
}

void PlayerPrefs::SetDataDir(std::string dir) {
    auto& s = store();
    s.dirSetting = std::move(dir);
    s.dir.clear();
    // The next access loads from the new folder and drops unsaved changes, so call Save first to
    // keep them.
    s.loaded = false;
}

const std::string& PlayerPrefs::DataDir() { return resolvedDir(); }

bool PlayerPrefs::CheckWritable(std::string& error) {
    std::error_code ec;
    const fs::path dir = resolvedDir();
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = ec ? ec.message() : "not a folder";
        return false;
    }
    // Writes a real file through the same Replace as the preferences, so the test meets the errors
    // a save would meet.
    const fs::path probe = dir / ".write-probe";
    if (!SafeFile::Replace(probe.string(), "", error, nullptr)) return false;
    fs::remove(probe, ec);
    return true;
}
std::string PlayerPrefs::FilePath() { return (fs::path(resolvedDir()) / kFileName).string(); }
std::string PlayerPrefs::LastGoodPath() { return (fs::path(resolvedDir()) / kLastGoodName).string(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    ensureLoaded();
    auto& s = store();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (verifies(key, it->second)) return it->second.value;
    // insert reports true only the first time, which limits the log to one line per key.
    if (s.warned.insert(std::string(key)).second)
        Debug::LogWarning("preferences: value '", key, "' failed its integrity check and reads as its default");
    return defaultValue;
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    ensureLoaded();
    auto& s = store();
    Entry e{value, hashOf(key, value)};
    auto it = s.values.find(key);
    // An unchanged value causes no new write, but flush still retries an earlier failed one. The
    // hash is compared too, so setting the same number repairs an entry whose hash was wrong.
    if (it != s.values.end() && it->second.value == e.value && it->second.hash == e.hash) return flush();
    s.values.insert_or_assign(std::string(key), std::move(e));
    if (auto w = s.warned.find(key); w != s.warned.end()) s.warned.erase(w);
    s.dirty = true;
    return flush();
}

// Tells only whether an entry exists; GetInt may still return the default for it if the hash
// fails.
bool PlayerPrefs::HasKey(std::string_view key) {
    ensureLoaded();
    return store().values.find(key) != store().values.end();
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    ensureLoaded();
    auto& s = store();
    auto it = s.values.find(key);
    if (it == s.values.end()) return flush();
    s.values.erase(it);
    s.dirty = true;
    return flush();
}

bool PlayerPrefs::DeleteAll() {
    ensureLoaded();
    auto& s = store();
    // Must be tested before the clear, so that emptying an already empty store writes nothing.
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
    return flush();
}

bool PlayerPrefs::Save() {
    ensureLoaded();
    // Goes past flush, so it writes even while a Batch is open.
    return !store().dirty || writeFile();
}

void PlayerPrefs::Reload() { store().loaded = false; }

PlayerPrefs::Batch::Batch() { ++store().batchDepth; }

PlayerPrefs::Batch::~Batch() {
    // Batches nest, and only the outermost one writes. A destructor cannot return the result, so a
    // failure shows in the log and the changes stay pending.
    if (--store().batchDepth == 0) flush();
}

}  // namespace engine
