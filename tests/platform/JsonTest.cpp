/*
 * Checks two ways of turning data into text and back: JSON records and enum name tables. Sample
 * plays a game record, where ToJson fills an object in declaration order for json::Write, and Read
 * copies fields back over defaults that are already in place. The enum tests look up the same kind
 * of table from both sides, for one enum named by the macro and one with a handwritten table.
 */
#include <gtest/gtest.h>

#include "platform/services/EnumNames.h"
#include "platform/services/Json.h"

using namespace engine;

namespace {

enum class EDepthSample { NORMAL = 400, TOP = 500, BOTTOM = 100 };
ENGINE_ENUM_NAMES(EDepthSample, NORMAL, TOP, BOTTOM)

enum Shade { Light, Dark };
// The argument is never read; its type alone selects this overload, so a lookup templated on the
// enum finds the right table. A handwritten table can give names that differ from the enumerators,
// here "dark" for Dark.
constexpr std::array<EnumEntry<Shade>, 2> EnumNameTable(Shade) { return {{{Light, "light"}, {Dark, "dark"}}}; }

// A record as game code writes it: fields in declaration order.
struct Sample {
    int stage = 1;
    std::string title = "none";
    std::vector<int> missions{-1};
    bool locked = true;

    json::Json ToJson() const {
        json::Json j;
        j["stage"] = stage;
        j["title"] = title;
        j["missions"] = missions;
        j["locked"] = locked;
        return j;
    }
    void Read(const json::Json& j) {
        json::ReadField(j, "stage", stage, "sample");
        json::ReadField(j, "title", title, "sample");
        json::ReadField(j, "missions", missions, "sample");
        json::ReadField(j, "locked", locked, "sample");
    }
};

}  // namespace

TEST(JsonTest, WriterIsCompactAndKeepsDeclarationOrder) {
    Sample s;
    s.stage = 27;
    s.missions = {3, 4};
    EXPECT_EQ(json::Write(s.ToJson()), R"({"stage":27,"title":"none","missions":[3,4],"locked":true})");
}

TEST(JsonTest, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    LogCapture log;
    // Two fields have the wrong type here. In missions the 1 would fit, but 2.5 makes the whole
    // list refused, so the default {-1} stays and no half-read list appears.
    auto j = json::Parse(R"({"zzz":1,"title":"Forest","stage":"seven","missions":[1,2.5]})", "sample");
    ASSERT_TRUE(j);
    Sample s;
    s.Read(*j);
    EXPECT_EQ(s.title, "Forest");
    EXPECT_EQ(s.stage, 1) << "a wrong type keeps the default";
    EXPECT_EQ(s.missions, std::vector<int>{-1});
    EXPECT_TRUE(s.locked);
    EXPECT_TRUE(log.Contains("'stage'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("'missions'", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("zzz"));

    EXPECT_FALSE(json::Parse("{\"stage\":", "broken.json"));
    EXPECT_TRUE(log.Contains("broken.json", LogLevel::Warning));
    // A value that an int cannot hold is refused, not wrapped.
    Sample big;
    big.Read(*json::Parse(R"({"stage":4294967297})", "sample"));
    EXPECT_EQ(big.stage, 1);
}

TEST(EnumNamesTest, MembersByNameAndNamesByMember) {
    EXPECT_EQ(EnumFromName<EDepthSample>("TOP"), EDepthSample::TOP);
    EXPECT_EQ(EnumFromName<EDepthSample>("BOTTOM"), EDepthSample::BOTTOM);
    EXPECT_EQ(EnumName(EDepthSample::NORMAL), "NORMAL");
    EXPECT_EQ(EnumFromName<EDepthSample>("top"), std::nullopt) << "names match exactly";
    EXPECT_EQ(EnumFromName<EDepthSample>(""), std::nullopt);
    EXPECT_EQ(EnumFromName<EDepthSample>("NORMAL "), std::nullopt);
    // No enumerator has the value 401, so the name comes back empty. The cast itself is valid,
    // because an enum class can hold any value of its underlying int.
    EXPECT_EQ(EnumName(EDepthSample(401)), "");
    EXPECT_EQ(EnumFromName<Shade>("dark"), Dark);
    EXPECT_EQ(EnumName(Light), "light");
    // The lookup must also work in constant expressions; a change that makes it run-time only
    // stops this file from building.
    static_assert(EnumFromName<EDepthSample>("TOP") == EDepthSample::TOP);
}
