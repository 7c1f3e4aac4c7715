/*
 * Checks the decimal packing of stage records: a kind entry, a board cell, a map size and a placed
 * object are numbers whose digit groups are split apart and, in several cases, packed again. Later
 * tests fill small StageMapData records by hand to pin down where the object list stops and how -1
 * entries count among the missions. The last test covers the enum name tables and the direction
 * helpers.
 */
#include <gtest/gtest.h>

#include "core/StageMapData.h"

using namespace stagedata;

TEST(StageMapDataTest, PackedKindsUnpackByPowersOfTen) {
    struct Case {
        int entry, amount;
        EID id;
        EColor color;
    };
    // The amount is the entry divided by 10000, the last digit is the colour and the digits
    // between are the kind: 50110 splits into 5, 11 (JAM) and 0 (RED).
    const Case cases[] = {
        {250003, 25, EID::NORMAL, EColor::BLUE},    // plain blue, weight 25
        {50031, 5, EID::RHOMBUS, EColor::YELLOW},   // rhombus yellow, weight 5
        {120004, 12, EID::NORMAL, EColor::PURPLE},  // 12 purple blocks
        {50110, 5, EID::JAM, EColor::RED},          // 5 jam
        {30496, 3, EID::DROP_RELIC3, EColor::NONE},
    };
    for (const auto& c : cases) {
        const auto k = UnpackKind(c.entry);
        EXPECT_EQ(k.amount, c.amount) << c.entry;
        EXPECT_EQ(k.id, c.id) << c.entry;
        EXPECT_EQ(k.color, c.color) << c.entry;
        EXPECT_EQ(PackKind(c.amount, c.id, c.color), c.entry);
    }
}

TEST(StageMapDataTest, CellsScreensAndObjectsUnpack) {
    // The ones digit is the cell kind and the tens digit the drop direction, so 3 falls in
    // direction 0 (UP) and 33 in direction 3 (DOWN).
    EXPECT_EQ(TileKindOf(3), ETileKind::END);
    EXPECT_EQ(TileDirectionOf(3), EDirection::UP);
    EXPECT_EQ(TileKindOf(33), ETileKind::END);
    EXPECT_EQ(TileDirectionOf(33), EDirection::DOWN);
    EXPECT_EQ(TileKindOf(31), ETileKind::VOID);
    EXPECT_EQ(PackTile(ETileKind::START, EDirection::DOWN), 32);

    EXPECT_EQ(ScreensAcross(32), 3);
    EXPECT_EQ(ScreensDown(32), 2);
    EXPECT_EQ(Columns(32), 27);
    EXPECT_EQ(Rows(32), 18);
    // Cells run row by row over the whole stage width: size 21 is two screens, 18 columns, so (4,
    // 2) is cell 40.
    EXPECT_EQ(TileIndex(4, 2, 21), 4 + 2 * 18);
    // Screen numbers count from 0, unlike map sizes: 12 is one screen right and two down.
    EXPECT_EQ(ScreenOrigin(12), (engine::Vector2Int{9, 18}));

    // Tunnel entrance at (2, 3) whose exit is (7, 5).
    auto tunnel = UnpackObject(203, 705034, 101);
    EXPECT_EQ(tunnel.cell, (engine::Vector2Int{2, 3}));
    EXPECT_EQ(tunnel.id, EID::TUNNEL_ENTRANCE);
    EXPECT_EQ(UnpackCell(tunnel.etc), (engine::Vector2Int{7, 5}));
    // Rail of order 2, removal flag set, power 3, kind 5.
    auto rail = UnpackObject(0, 21037, 305);
    EXPECT_EQ(rail.id, EID::RAIL);
    EXPECT_EQ(rail.etc / 10, 2);
    EXPECT_EQ(rail.etc % 10, 1);
    EXPECT_EQ(rail.color, 3);
    EXPECT_EQ(rail.hp, 5);
    EXPECT_EQ(PackRailEtc(2, true) * 1000 + 37, 21037);
    // Left-edge barricade and a plain block of random colour.
    EXPECT_EQ(UnpackObject(0, 1033, 601).etc, 1);
    EXPECT_EQ(UnpackObject(0, 0, 601).Color(), EColor::NONE);
}

TEST(StageMapDataTest, ObjectListEndsAtShortestArrayOrFirstMinusOne) {
    StageMapData d;
    d.object_XY = {101, 202, 303, 404};
    d.object_EtcID = {0, 9, 9};
    d.object_ColorHp = {101, 601, 601, 601};
    EXPECT_EQ(ObjectCount(d), 3u);  // shortest array

    d.object_EtcID = {0, 9, 9, 9};
    d.object_ColorHp = {101, -1, 601, 601};
    EXPECT_EQ(ObjectCount(d), 1u);  // -1 in one array ends the list though the others go on

    d.object_XY = {-1, 202};
    EXPECT_EQ(ObjectCount(d), 0u);
    EXPECT_TRUE(Objects(d).empty());
}

TEST(StageMapDataTest, MissionsSkipMinusOneAndFirstMissionNamesTheKind) {
    StageMapData d;
    EXPECT_EQ(FirstMissionId(d), EID::NONE);
    d.missions = {-1};
    EXPECT_EQ(FirstMissionId(d), EID::NONE);
    EXPECT_TRUE(Missions(d).empty());
    d.missions = {50110, -1, 120004};
    EXPECT_EQ(FirstMissionId(d), EID::JAM);
    ASSERT_EQ(Missions(d).size(), 2u);
    // The -1 takes no place in the result, so the third entry arrives at index 1.
    EXPECT_EQ(Missions(d)[1].color, EColor::PURPLE);
}

TEST(EnumsTest, NamesParseExactlyAndNumbersAreUnique) {
    EXPECT_EQ(ParseEnum<EID>("BOX"), EID::BOX);
    EXPECT_EQ(ParseEnum<EDepth>("TOP"), EDepth::TOP);
    EXPECT_FALSE(ParseEnum<EID>("box").has_value());
    EXPECT_FALSE(ParseEnum<EID>("BOX ").has_value());
    EXPECT_EQ(EnumName(EID::TABLET_FLOOR), "TABLET_FLOOR");
    EXPECT_EQ(EnumName(static_cast<EID>(29)), "");
    for (int v = 28; v <= 31; ++v) EXPECT_FALSE(IsEnumValue<EID>(v)) << v;
    // Every number from -1 to 49 but 28..31 names exactly one kind.
    int count = 0;
    for (int v = -1; v <= 49; ++v) count += IsEnumValue<EID>(v);
    EXPECT_EQ(count, 51 - 4);
    // As many names as valid numbers means that no two names share a number.
    EXPECT_EQ(EnumTable<EID>::entries.size(), 47u);
    EXPECT_EQ(DirectionStep(EDirection::UP_RIGHT), (engine::Vector2Int{1, -1}));
    EXPECT_EQ(DirectionStep(EDirection::DOWN), (engine::Vector2Int{0, 1}));
    EXPECT_EQ(OppositeDirection(EDirection::LEFT), EDirection::RIGHT);
}
