#pragma once
// Integer preferences by key, each guarded by an HMAC-SHA256 integrity hash, in one file of the user's
// data folder. A tampered or unreadable value reads as its default, with a warning.
#include <array>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // The five strings that key the integrity hash; settings with built-in defaults, never logged.
    static void SetKeys(const std::array<std::string, 5>& keys);
    // The folder of the preferences file: --data-dir, else $XDG_DATA_HOME/pipsquall, else ~/.local/share/pipsquall.
    // An empty dir goes back to that default. The store reads the new folder on its next use.
    static void SetDataDir(std::string dir);
    static const std::string& DataDir();
    // The file the values live in, and the copy of the last file that was written or read whole.
    static std::string FilePath();
    // Whether the data folder can take the preferences file (made when missing); the reason when not.
    static bool CheckWritable(std::string& error);
    static std::string LastGoodPath();

    static int GetInt(std::string_view key, int defaultValue = 0);
    // Stores at once (or at the end of the outermost batch). False (with a log line) when the write failed;
    // the value is kept in memory and the next write tries again.
    static bool SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    // Writes now if anything changed; false (and a log line) when the write failed.
    static bool Save();
    // Drops what is in memory and reads the file again.
    static void Reload();

    // Inside a batch, writes are kept in memory and stored once when the outermost batch ends.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace engine
