/*
 * Checks the shipped sprite manifest against the picture files and the names and sizes that the
 * game's tables expect. Each test loads the manifest into the registry behind Sprites, then
 * compares that registry with the raw JSON rows, the SVG headers, a list of names or the board's
 * cell size. The registry is shared by the whole process, so the fixture empties it before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/services/Json.h"
#include "platform/services/Resources.h"

using namespace engine;

namespace {

constexpr const char* kManifest = "Sprites/manifest";

const std::vector<std::string> kColors = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};

struct SpriteManifestTest : ::testing::Test {
    // Sprites left by another test would upset the count of rows against entries and could stand
    // in for a missing name.
    void SetUp() override { Sprites::Clear(); }
    void TearDown() override { Sprites::Clear(); }
};

// Returns at most the given number of bytes. A shorter file ends the read early, so the string is
// cut to what gcount reports; a file that cannot be opened gives an empty string.
std::string ReadHead(const std::string& file, size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), std::streamsize(bytes));
    head.resize(size_t(in.gcount()));
    return head;
}

}  // namespace

TEST_F(SpriteManifestTest, LoadsCleanlyWithOneEntryPerRow) {
    LogCapture log;
    ASSERT_TRUE(Sprites::LoadManifest(kManifest));
    // ADD_FAILURE does not stop the test, so every logged line is reported in one run.
    for (auto& e : log.entries()) ADD_FAILURE() << "manifest load logged: " << e.text;

    // Sprites::Add replaces a repeated name, so a duplicate row would hide a picture.
    auto text = Resources::LoadText(kManifest);
    ASSERT_TRUE(text);
    auto rows = json::Parse(*text, kManifest);
    ASSERT_TRUE(rows && rows->is_array());
    // Ten rows with one name used twice would leave nine sprites, and the counts would differ.
    EXPECT_EQ(rows->size(), Sprites::All().size());
    // Without a lower bound, an empty manifest would pass, as zero rows equal zero sprites.
    EXPECT_GT(Sprites::All().size(), 200u);
}

TEST_F(SpriteManifestTest, EveryPictureExistsAsAnSvgOfTheListedSize) {
    ASSERT_TRUE(Sprites::LoadManifest(kManifest));
    // Width must come directly before height, both as whole numbers without a unit: width="80"
    // height="80" matches, width="80px" does not. The raw string needs its own delimiter because
    // the pattern itself contains a parenthesis followed by a quote.
    const std::regex size(R"re(<svg[^>]*\swidth="(\d+)"\s+height="(\d+)")re");
    for (const Sprite* s : Sprites::All()) {
        SCOPED_TRACE(s->name);
        auto file = Resources::FilePath(s->file, "");
        ASSERT_TRUE(file) << s->file << " is missing";
        // The svg tag, up to its height, must lie within the first 200 bytes, so a long comment
        // ahead of it would fail the test. The match refers into this string, which therefore has
        // to outlive it.
        const std::string head = ReadHead(*file, 200);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(head, m, size)) << "no svg header in " << s->file;
        EXPECT_EQ(std::stof(m[1]), s->size.x);
        EXPECT_EQ(std::stof(m[2]), s->size.y);
        // The pivot is a fraction of the picture's size, so it must lie between 0 and 1 on both
        // axes.
        EXPECT_GE(s->pivot.x, 0.f);
        EXPECT_LE(s->pivot.x, 1.f);
        EXPECT_GE(s->pivot.y, 0.f);
        EXPECT_LE(s->pivot.y, 1.f);
    }
}

TEST_F(SpriteManifestTest, HoldsTheNamesTheSceneTablesUse) {
    ASSERT_TRUE(Sprites::LoadManifest(kManifest));
    std::vector<std::string> names = {
        "Tile_NORMAL", "Tile_START", "Tile_END", "Tile_LADDER",
        "TileLine_TOP", "TileLine_LEFT", "TileLine_RIGHT", "TileLine_BOTTOM",
        "TileLine_TOP_LEFT", "TileLine_TOP_RIGHT", "TileLine_BOTTOM_LEFT", "TileLine_BOTTOM_RIGHT",
        "Block_COLOR_BOMB", "Marker_Arrow", "Marker_SpecialTile", "Marker_Blank",
        "Barricade_Horizontal", "Barricade_Vertical", "Tunnel_ENTRANCE", "Tunnel_EXIT",
        "Obstacle_ICE_HP1", "Obstacle_ICE_HP3", "Obstacle_BOX_HP1", "Obstacle_OAK_HP1", "Obstacle_LAVA_HP2",
        "Obstacle_BANDAGE_HP4", "Obstacle_JAM", "Obstacle_JAIL", "Obstacle_CLAM_HP2", "Obstacle_TURN_BOX_RED",
        "Obstacle_TURN_BOX_NONE", "Obstacle_CHAMELEON", "Obstacle_GEAR_CORE", "Obstacle_DROP_RELIC3",
        "Obstacle_RELIC_IN_INVISIBLE_BOX_HP1", "Obstacle_TABLET_FLOOR_HP1", "Obstacle_RAIL_COVER_HP1",
        "Marker_SpecialTile_HP4", "Obstacle_TURN_BOX", "Obstacle_RELIC_IN_INVISIBLE_BOX_RED_HP2",
        "Big_GEAR", "Big_GEAR_CLOCKWISE", "Big_GEAR_COUNTERCLOCKWISE", "Big_TABLET_0", "Big_TABLET_4",
        "Big_BIG_SIDE", "Big_BIG_SIDE_Part", "Big_BIG_SIDE_COLOR", "Big_BIG_SIDE_DIRECTION",
        "Big_BIG_SIDE_DIRECTION_Part", "Mission_ICE", "Mission_TABLET", "Fx_Spark", "Fx_Ray", "Fx_Rocket_NONE",
        "Fx_ChangeItem", "Fx_Bomb", "Fx_BigBomb", "Fx_Rainbow", "Fx_DoubleRainbow"};
    // Six kinds in six colours make 36 names, such as Block_FISH_RED.
    for (const char* eid : {"NORMAL", "HORIZONTAL", "VERTICAL", "RHOMBUS", "X", "FISH"})
        for (auto& c : kColors) names.push_back(std::string("Block_") + eid + "_" + c);
    // The colour comes last in some names and before the hit points in others, as in
    // Obstacle_BOX_COLOR_RED_HP1.
    for (auto& c : kColors) {
        names.push_back("Mission_NORMAL_" + c);
        names.push_back("Obstacle_BOX_COLOR_" + c + "_HP1");
        names.push_back("Obstacle_GLASS_COLOR_" + c + "_HP3");
        names.push_back("Obstacle_TIMEBOMB_ICE_" + c);
        names.push_back("Obstacle_TIMEBOMB_LAVA_" + c);
        names.push_back("Obstacle_GIFTBOX_" + c);
        names.push_back("Obstacle_CHAMELEON_" + c);
        names.push_back("Big_BIG_SIDE_COLOR_" + c);
        names.push_back("Fx_Rocket_" + c);
    }
    // The numbers are not padded: Rail_1 to Rail_12.
    for (int k = 1; k <= 12; ++k) names.push_back("Rail_" + std::to_string(k));
    for (const char* d : {"UP", "LEFT", "RIGHT", "DOWN"}) names.push_back(std::string("Marker_Gravity_") + d);

    // EXPECT lets the loop go on, so one run lists every missing name.
    for (auto& n : names) EXPECT_NE(Sprites::Get(n), nullptr) << n;
}

TEST_F(SpriteManifestTest, BlocksAndCellsKeepTheBoardGeometry) {
    ASSERT_TRUE(Sprites::LoadManifest(kManifest));
    // A cell is 0.8 units; blocks sit inside it with a margin, centred on the cell.
    for (const char* n : {"Tile_NORMAL", "Tile_START", "Tile_END", "Tile_LADDER"}) {
        const Sprite* s = Sprites::Get(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_FLOAT_EQ(s->worldSize().x, 0.8f) << n;
        EXPECT_FLOAT_EQ(s->worldSize().y, 0.8f) << n;
    }
    for (const Sprite* s : Sprites::All()) {
        // Searching backwards from position 0 can only match at the start, so this tests for the
        // prefix.
        if (s->name.rfind("Block_", 0) != 0) continue;
        // This size is in pixels. At 100 pixels a unit, 80 is the width of a 0.8 unit cell. Only
        // the width is limited here, not the height.
        EXPECT_LE(s->size.x, 80.f) << s->name;
        EXPECT_FLOAT_EQ(s->pivot.x, 0.5f) << s->name;
        EXPECT_FLOAT_EQ(s->pivot.y, 0.5f) << s->name;
    }
}
