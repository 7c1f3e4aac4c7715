/*
 * Puts the preference store through restarts, altered files, changed integrity keys and failed
 * writes, using real files in a temporary folder. Outside a batch SetInt writes to disk straight
 * away, and Reload makes the store forget what it holds in memory, so the next read comes from the
 * file as after a restart. Tests that damage the file write it directly and must call Reload
 * before the store can notice. Each value is stored with a hash, and an earlier good file is kept
 * as a last-good copy. The store is global, so the fixture points it at a new folder for each
 * test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/core/Log.h"
#include "platform/services/Json.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::FileSizeLimit;
using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;

namespace {

const std::array<std::string, 5> kGameKeys{"A1b2C3d4", "E5f6G7h8", "I9j0K1l", "M2n3O4p", "Q5r6S7t"};

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetKeys(kGameKeys);
        PlayerPrefs::SetDataDir(dir.path().string());
    }
    // Runs before the fixture's members are destroyed, so the global store has let go of the
    // folder while dir still exists.
    void TearDown() override { PlayerPrefs::SetDataDir(""); }

    std::filesystem::path file() const { return PlayerPrefs::FilePath(); }
    // Rewrites one stored value in the file behind the store's back, keeping its hash.
    void Tamper(const std::string& key, int value) {
        // An entry is an array with the value at index 0 and its hash at index 1. Changing index 0
        // alone leaves a hash that no longer fits.
        auto j = json::Parse(ReadAll(file()), "prefs");
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(j);
        (*j)["values"][key][0] = value;
        WriteAll(file(), json::Write(*j));
    }

    TempDir dir;
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 5), 5) << "first run: the default";
    // Reading with a default does not store that default, so the key is still absent.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 1200));
    ASSERT_TRUE(PlayerPrefs::SetInt("Star_Level27", 3));
    // The lowest int has no positive counterpart, so it shows whether sign and full range survive
    // the trip through text.
    ASSERT_TRUE(PlayerPrefs::SetInt("Negative", INT_MIN));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 1200);
    EXPECT_EQ(PlayerPrefs::GetInt("Star_Level27"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), INT_MIN);
    EXPECT_TRUE(PlayerPrefs::HasKey("Gold"));

    ASSERT_TRUE(PlayerPrefs::DeleteKey("Gold"));
    // The reload shows that the deletion reached the file and not just memory.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", -1), -1);
    ASSERT_TRUE(PlayerPrefs::DeleteAll());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("Star_Level27"));
}

TEST_F(PlayerPrefsTest, DataFolderFollowsXdgUnlessSet) {
    // With no folder set, the location comes from the environment. Setting one below overrides
    // that at once.
    PlayerPrefs::SetDataDir("");
    const char* xdg = getenv("XDG_DATA_HOME");
    ASSERT_NE(xdg, nullptr);  // set by the test main to a scratch folder
    EXPECT_EQ(PlayerPrefs::DataDir(), (std::filesystem::path(xdg) / "pipsquall").string());
    PlayerPrefs::SetDataDir(dir.path().string());
    EXPECT_EQ(PlayerPrefs::DataDir(), dir.path().string());
    EXPECT_EQ(std::filesystem::path(PlayerPrefs::FilePath()).parent_path(), dir.path());
}

TEST_F(PlayerPrefsTest, TamperedValueReadsAsItsDefault) {
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 100));
    ASSERT_TRUE(PlayerPrefs::SetInt("ItemHammer", 3));
    Tamper("Gold", 999999);
    PlayerPrefs::Reload();
    // Capture starts after Reload, so the warning below has to come from the read itself: a value
    // is checked when it is asked for or first loaded, not when Reload is called.
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemHammer", 3), 3);
    EXPECT_TRUE(log.Contains("'Gold' failed its integrity check", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("ItemHammer"));

    // A value and hash copied from another key do not verify either.
    auto j = json::Parse(ReadAll(file()), "prefs");
    (*j)["values"]["Gold"] = (*j)["values"]["ItemHammer"];
    // The pair is intact, but its hash was made for another key. It must fail under Gold, or a
    // large value could be moved from one key to another.
    WriteAll(file(), json::Write(*j));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", -1), -1);

    // Values of the wrong shape or size are dropped with a warning.
    j = json::Parse(ReadAll(file()), "prefs");
    (*j)["values"]["Gold"] = json::Json::array({"5", (*j)["values"]["ItemHammer"][1]});
    (*j)["values"]["Huge"] = json::Json::array({uint64_t(1) << 63, "00"});
    // Gold now holds the string "5" beside a hash, and Huge holds 2 to the power of 63, one more
    // than a signed 64-bit integer can hold. Both must be dropped without harming ItemHammer,
    // which still reads 3.
    WriteAll(file(), json::Write(*j));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Huge", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemHammer"), 3);
    EXPECT_TRUE(log.Contains("'Huge' is malformed", LogLevel::Warning));

    // Setting the value again makes it good.
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 50));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 50);
}

TEST_F(PlayerPrefsTest, OtherIntegrityKeysMakeEveryValueADefault) {
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 100));
    // One character of the last key differs, and that is enough for no stored hash to fit.
    PlayerPrefs::SetKeys({"A1b2C3d4", "E5f6G7h8", "I9j0K1l", "M2n3O4p", "Q5r6S7u"});
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 7), 7);
    PlayerPrefs::SetKeys(kGameKeys);
    // With the first keys back the value reads as 100 again, so a failed check hides the stored
    // value and does not delete it.
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 7), 100);
}

TEST_F(PlayerPrefsTest, IntegrityKeysAreNeverLoggedOrStored) {
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 1));
    Tamper("Gold", 2);
    // With the last-good copy spoiled as well, writing garbage to the main file further down
    // leaves no readable copy, so the messages for that case are captured along with those for the
    // altered value.
    WriteAll(PlayerPrefs::LastGoodPath(), "garbage");
    PlayerPrefs::Reload();
    PlayerPrefs::GetInt("Gold");
    WriteAll(file(), "garbage");
    PlayerPrefs::Reload();
    PlayerPrefs::GetInt("Gold");
    // The checks on the log would pass on an empty one, so it must hold something first.
    ASSERT_FALSE(log.entries().empty());
    const std::string stored = ReadAll(file()) + ReadAll(PlayerPrefs::LastGoodPath());
    for (const std::string& key : kGameKeys) {
        EXPECT_FALSE(log.Contains(key)) << "a log line shows an integrity key";
        EXPECT_EQ(stored.find(key), std::string::npos);
    }
}

TEST_F(PlayerPrefsTest, UnreadableFileFallsBackToTheLastGoodCopy) {
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 10));
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 20));  // the file with 10 is now the last-good copy
    // In order: an empty file, one cut short, text that is not JSON, JSON that is not an object, a
    // format of the wrong type, and values that are not an object. Parsing alone catches the first
    // three; the others need a check of the shape.
    for (const char* damage : {"", "{\"format\":1,\"values\":", "not json at all", "[1,2,3]", "{\"format\":\"one\"}",
                               "{\"format\":1,\"values\":[]}"}) {
        SCOPED_TRACE(damage);
        WriteAll(file(), damage);
        PlayerPrefs::Reload();
        // A fresh capture for each kind of damage keeps an earlier round's warning from satisfying
        // this one.
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 10);
        EXPECT_TRUE(log.Contains("last-good", LogLevel::Warning));
    }
    // The damaged file is not made the last-good copy: the next write keeps the good one.
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 30));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 30);
    // Removing the main file exposes the last-good copy. It still holds 10, so the write of 30 did
    // not replace it with the damaged file.
    std::filesystem::remove(file());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 10);

    // Neither copy readable: every value is its default, with a warning.
    WriteAll(file(), "x");
    WriteAll(PlayerPrefs::LastGoodPath(), "y");
    PlayerPrefs::Reload();
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 3), 3);
    EXPECT_TRUE(log.Contains("every value reads as its default", LogLevel::Warning));
}

TEST_F(PlayerPrefsTest, FailedSaveIsReportedAndLeavesNoHalfWrittenFile) {
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 10));
    const std::string before = ReadAll(file());
    LogCapture log;
    {
        // Fifty more entries need far more than 8 extra bytes, so the write is sure to fail
        // partway. The batch is declared after the limit and therefore ends before it, so a write
        // at its end would also run under the limit.
        FileSizeLimit limit(before.size() + 8);  // the next file stops partway
        PlayerPrefs::Batch batch;
        // Inside a batch SetInt succeeds without touching the disk; the failure shows up at Save.
        for (int n = 1; n <= 50; ++n) EXPECT_TRUE(PlayerPrefs::SetInt("Star_Level" + std::to_string(n), 3));
        EXPECT_FALSE(PlayerPrefs::SetInt("Gold", 11) && PlayerPrefs::Save());
    }
    EXPECT_TRUE(log.Contains("preferences not saved", LogLevel::Error));
    EXPECT_EQ(ReadAll(file()), before) << "the old file stays whole";
    // A partial file left over would have .prefs in its name, so no name in the folder may contain
    // it.
    for (auto& name : dir.Files()) EXPECT_EQ(name.find(".prefs"), std::string::npos) << name << " left behind";

    // Nothing is lost: the next write stores everything.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("Star_Level50"), 3);

    // A data folder that cannot be made.
    WriteAll(dir.path() / "blocked", "a file, not a folder");
    // The parent of this path is a regular file, so creating the folder has to fail.
    PlayerPrefs::SetDataDir((dir.path() / "blocked" / "sub").string());
    // The result reports the failed write, yet the new value stays in memory and reads as 1.
    EXPECT_FALSE(PlayerPrefs::SetInt("Gold", 1));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 1) << "kept in memory";
}

TEST_F(PlayerPrefsTest, BatchWritesOnceWhenTheOutermostEnds) {
    ASSERT_TRUE(PlayerPrefs::SetInt("Gold", 1));
    // The file as it was before the batch; comparing with it shows when a write happens.
    const std::string before = ReadAll(file());
    {
        PlayerPrefs::Batch outer;
        PlayerPrefs::SetInt("Gold", 2);
        {
            PlayerPrefs::Batch inner;
            // Ending this inner batch must not write, since the outer one is still open. With n %
            // 4 the stored values run from 0 to 3, and 699 gives the 3 checked at the end.
            for (int n = 1; n <= 700; ++n) PlayerPrefs::SetInt("Star_Level" + std::to_string(n), n % 4);
        }
        EXPECT_EQ(ReadAll(file()), before) << "the inner batch does not write";
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 2) << "reads see the batch at once";
    }
    // The outer batch has just ended, and its end alone put the changes on disk; no Save was
    // called.
    EXPECT_NE(ReadAll(file()), before);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Star_Level699"), 3);
}
