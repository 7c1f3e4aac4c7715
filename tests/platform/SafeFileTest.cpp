/*
 * Checks that SafeFile accepts only bare file names, that a write replaces a file as a whole and
 * that a failed write leaves the folder unchanged. The tests that write work in a TempDir and
 * compare its full listing, so a leftover temporary file fails them too.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/SafeFile.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::FileSizeLimit;
using testing_support::ReadAll;
using testing_support::TempDir;

// Two dots are refused even inside a name, as in "stage..json", while one leading dot is fine.
// Backslashes count as separators on every platform. The name with a zero byte is given its length
// of 3, since a plain literal would end at the zero.
TEST(SafeFileTest, AcceptsPlainFileNamesOnly) {
    struct Case {
        std::string_view name;
        bool plain;
    };
    const Case cases[] = {
        {"0001.json", true},   {"TestStage 12.json", true}, {".hidden", true},       {"", false},
        {"..", false},         {".", false},                 {"a/b.json", false},     {"/etc/passwd", false},
        {"..\\x", false},      {"dir\\file", false},        {"stage..json", false},  {"../0001.json", false},
        {std::string_view("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeFile::IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(SafeFileTest, WritesAndReplacesInTheWorkingDirectory) {
    TempDir dir(true);
    ASSERT_TRUE(SafeFile::WriteText("0001.json", "{\"a\":1}"));
    ASSERT_TRUE(SafeFile::WriteText("0001.json", "{}"));
    EXPECT_EQ(ReadAll(dir.path() / "0001.json"), "{}");
    EXPECT_EQ(SafeFile::ReadText("0001.json"), "{}");
    EXPECT_EQ(dir.Files(), std::set<std::string>{"0001.json"}) << "no temporary file stays behind";

    LogCapture log;
    EXPECT_FALSE(SafeFile::WriteText("../escape.json", "x"));
    EXPECT_FALSE(SafeFile::WriteText("", "x"));
    // Looks in the parent folder itself: a refusal is no use if the file was written anyway.
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.json"));
    EXPECT_TRUE(log.Contains("plain file name", LogLevel::Error));
    EXPECT_FALSE(SafeFile::ReadText("../0001.json"));
}

TEST(SafeFileTest, FailedWriteLeavesTheOldFileWhole) {
    TempDir dir(true);
    const std::string old = "old contents";
    ASSERT_TRUE(SafeFile::WriteText("report.json", old));
    LogCapture log;
    {
        // Scoped so that the limit is lifted before the checks below. Writing over the old file
        // directly would have destroyed its 12 bytes before the failure showed.
        FileSizeLimit limit(8);  // the new text stops after 8 bytes
        EXPECT_FALSE(SafeFile::WriteText("report.json", std::string(4096, 'n')));
    }
    EXPECT_EQ(ReadAll(dir.path() / "report.json"), old);
    EXPECT_EQ(dir.Files(), std::set<std::string>{"report.json"});
    EXPECT_TRUE(log.Contains("report.json", LogLevel::Error));

    // A name that is a folder cannot be replaced; the folder is left as it was.
    std::filesystem::create_directory(dir.path() / "taken");
    // Here the failure comes from the target and not from the size of the text, and it too must
    // leave no temporary file in the listing.
    EXPECT_FALSE(SafeFile::WriteText("taken", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken"));
    EXPECT_EQ(dir.Files(), (std::set<std::string>{"report.json", "taken"}));
}
