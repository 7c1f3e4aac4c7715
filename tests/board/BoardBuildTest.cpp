/*
 * Checks where tiles stand in the world and how a one-screen board shifts when its edge rows or
 * columns are void. Each case draws a stage, opens it in a new world and compares the probed
 * tile's x and y.
 */
#include <gtest/gtest.h>

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;
using engine::Vector3;

namespace {

const std::vector<std::string> kFull(9, std::string(9, '.'));

std::vector<std::string> WithVoidRows(std::initializer_list<int> rows) {
    auto d = kFull;
    for (int r : rows) d[size_t(r)] = std::string(9, '#');
    return d;
}

std::vector<std::string> WithVoidColumns(std::initializer_list<int> columns) {
    auto d = kFull;
    for (auto& row : d)
        for (int c : columns) row[size_t(c)] = '#';
    return d;
}

}  // namespace

TEST(BoardBuildTest, CellPositionsAndOneScreenCentring) {
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        Vector2Int probe;
        Vector3 expected;
    };
    // Cells are 0.8 apart, starting at (-3.2, 1.84), so cell (8, 8) is at (-3.2 + 6.4, 1.84 - 6.4)
    // = (3.2, -4.56). Each void edge row or column shifts the board by half a cell, 0.4: two rows
    // give 0.8, four columns 1.6, and five rows still 1.6 because the count stops at four.
    const Case cases[] = {
        {"full screen, first cell", kFull, {0, 0}, {-3.2f, 1.84f, 0}},
        {"full screen, last cell", kFull, {8, 8}, {3.2f, -4.56f, 0}},
        {"void rows 0 and 1: one cell higher", WithVoidRows({0, 1}), {4, 4}, {0.f, 1.84f - 3.2f + 0.8f, 0}},
        {"void rows 7 and 8: one cell lower", WithVoidRows({7, 8}), {4, 4}, {0.f, 1.84f - 3.2f - 0.8f, 0}},
        {"void columns 0 to 3: two cells left", WithVoidColumns({0, 1, 2, 3}), {4, 4}, {-1.6f, 1.84f - 3.2f, 0}},
        {"at most four edge rows count", WithVoidRows({0, 1, 2, 3, 4}), {4, 8}, {0.f, 1.84f - 6.4f + 1.6f, 0}},
        {"two screens are never centred", {std::string(18, '.'), "#################", "#"}, {0, 0}, {-3.2f, 1.84f, 0}},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        w.Open(StageDrawing(c.cells).Build());
        GameTile* t = w.Tile(c.probe);
        ASSERT_NE(t, nullptr) << c.name;
        const Vector3 p = t->GetPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.name;
    }
}
