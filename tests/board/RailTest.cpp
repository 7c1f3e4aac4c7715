#include <gtest/gtest.h>

#include "board/Rail.h"
#include "board/RailUnion.h"
#include "board/TileManager.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;

namespace {

struct Piece {
    Vector2Int at;
    int kind;
    int power = 1;
};

// The rail lines a board builds from pieces of one order, read back as cells in line order.
std::vector<Vector2Int> Line(BoardWorld& w, const std::vector<Piece>& pieces, bool* circle = nullptr,
                             int* power = nullptr) {
    StageMapData d = StageDrawing(std::vector<std::string>(9, std::string(9, '.'))).Build();
    for (const Piece& p : pieces) stagedata::AddObject(d, p.at, EID::RAIL, stagedata::PackRailEtc(1, false), p.power, p.kind);
    w.Open(d);
    const auto& lines = w.scene.board->RailUnions();
    EXPECT_EQ(lines.size(), 1u);
    std::vector<Vector2Int> cells;
    if (lines.empty()) return cells;
    for (Rail* r : lines[0].Rails()) cells.push_back(r->RailProperty().matrix);
    if (circle) *circle = lines[0].IsCircle();
    if (power) *power = lines[0].Power();
    return cells;
}

}  // namespace

TEST(RailTest, FourPiecesFormAClockwiseLoopStartingTopRight) {
    BoardWorld w;
    bool circle = false;
    const auto cells = Line(w, {{{0, 0}, 7}, {{1, 0}, 8}, {{1, 1}, 12}, {{0, 1}, 11}}, &circle);
    EXPECT_TRUE(circle);
    EXPECT_EQ(cells, (std::vector<Vector2Int>{{1, 0}, {1, 1}, {0, 0}, {0, 1}})) << "x falling, then y rising";
    Rail* topLeft = w.scene.board->Rails()[0].get();
    EXPECT_EQ(topLeft->NextRail()->RailProperty().matrix, (Vector2Int{1, 0}));
    EXPECT_EQ(topLeft->PreRail()->RailProperty().matrix, (Vector2Int{0, 1}));
}

TEST(RailTest, AnOpenLineRunsFromItsHeadAndTakesItsFirstPiecesPower) {
    BoardWorld w;
    bool circle = true;
    int power = 0;
    const auto cells = Line(w, {{{2, 0}, 2, 5}, {{0, 0}, 2, 2}, {{1, 0}, 2, 9}}, &circle, &power);
    EXPECT_FALSE(circle);
    EXPECT_EQ(cells, (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(power, 2);
}

TEST(RailTest, FollowingLinksStopsAtTheFirstPieceMetTwice) {
    BoardWorld w;
    bool circle = true;
    // Pieces whose next links run round in a ring while their previous sides point off it: the line's
    // head (the last piece without a previous one) leads round and back to itself.
    const auto cells = Line(w, {{{0, 1}, 3}, {{0, 0}, 2}, {{1, 0}, 4}, {{1, 1}, 1}}, &circle);
    EXPECT_FALSE(circle);
    EXPECT_EQ(cells, (std::vector<Vector2Int>{{1, 1}, {0, 1}, {0, 0}, {1, 0}})) << "each piece once";
}

TEST(RailTest, KindsNameTheirSidesAndUnknownKindsNone) {
    EXPECT_EQ(Rail::NextDirectionOf(1), EDirection::LEFT);
    EXPECT_EQ(Rail::PreDirectionOf(1), EDirection::RIGHT);
    EXPECT_EQ(Rail::NextDirectionOf(12), EDirection::LEFT);
    EXPECT_EQ(Rail::PreDirectionOf(12), EDirection::UP);
    EXPECT_EQ(Rail::NextDirectionOf(0), EDirection::NONE);
    EXPECT_EQ(Rail::PreDirectionOf(13), EDirection::NONE);
}
