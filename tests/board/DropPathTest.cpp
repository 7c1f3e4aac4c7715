/*
 * Checks the paths blocks fall along between START and END cells, and the passes that mark and
 * move blocks on them. The first two tests compare the paths as text and ask for the neighbours of
 * single cells. The last two run a marking pass, CheckDirectionDrop or DropCheck, look at the
 * flags it set and then call Drop, which moves the marked blocks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;

namespace {

// The drop paths as "x,y x,y ..." from the END side.
std::vector<std::string> Paths(const TileManager& board) {
    std::vector<std::string> out;
    for (const auto& path : board.EndToStartTiles()) {
        std::string line;
        for (const auto& cell : path) {
            if (!line.empty()) line += ' ';
            line += std::to_string(cell->Matrix().x) + "," + std::to_string(cell->Matrix().y);
        }
        out.push_back(line);
    }
    return out;
}

// A missing neighbour becomes "none", so null results can be compared and printed like cells.
std::string At(const GameTile* t) {
    return t ? std::to_string(t->Matrix().x) + "," + std::to_string(t->Matrix().y) : "none";
}

int Pack(int x, int y) { return stagedata::PackCell(x, y); }

}  // namespace

TEST(DropPathTest, PathsFollowDropDirectionsLaddersAndTunnelsFromEveryStartAndToEveryEnd) {
    struct Case {
        const char* name;
        StageDrawing stage;
        std::vector<std::string> paths;
    };
    // Coordinates are column, row, with the END first. In the ladder case row 2 is the ladder, so
    // the path goes from 0,3 straight to 0,1. In the sideways case the first row falls from 0,0 to
    // 3,0 and is listed backwards, while column 0 falls upwards from the START at 0,4 to the END
    // at 0,2.
    const Case cases[] = {
        {"a plain column, END first",
         StageDrawing({"S", ".", ".", ".", ".", ".", ".", ".", "E"}),
         {"0,8 0,7 0,6 0,5 0,4 0,3 0,2 0,1 0,0"}},
        {"a ladder passes the fall on and is not on the path", StageDrawing({"S", ".", "L", ".", "E"}),
         {"0,4 0,3 0,1 0,0"}},
        {"a tunnel's entrance and exit are neighbours on the path",
         StageDrawing({"S", ".", "#", ".", "E"})
             .Object({0, 1}, EID::TUNNEL_ENTRANCE, Pack(0, 3))
             .Object({0, 3}, EID::TUNNEL_EXIT, Pack(0, 1)),
         {"0,4 0,3 0,1 0,0"}},
        {"sideways and upwards walks",
         StageDrawing({"S..E", "E..S", "E...", "....", "S..."}).Drops({">>>>", "<<<<", "^", "^", "^"}),
         {"3,0 2,0 1,0 0,0", "0,1 1,1 2,1 3,1", "0,2 0,3 0,4"}},
        {"a second walk stops before the first walk's cell",
         StageDrawing({"S#S", ".<<", "E##"}),
         {"0,2 0,1 0,0", "1,1 2,1 2,0"}},
        {"an END no START reaches is walked upstream", StageDrawing({"S.", "E.", "#E"}),
         {"0,1 0,0", "1,2 1,1 1,0"}},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        w.Open(c.stage.Build());
        EXPECT_EQ(Paths(*w.scene.board), c.paths) << c.name;
    }
}

TEST(DropPathTest, NeighboursAlongThePathsAndWhereTwoWalksMeet) {
    BoardWorld w;
    // The first walk takes column 0, and the second goes 2,0 2,1 1,1 and meets it at 0,1. The
    // neighbour links must continue across that join although the second path's list stops before
    // it.
    w.Open(StageDrawing({"S#S", ".<<", "E##"}).Build());
    const TileManager& b = *w.scene.board;
    EXPECT_EQ(At(b.GetNextTileOrNull(w.Tile({0, 2}))), "none") << "an END leads nowhere";
    EXPECT_EQ(At(b.GetPreviousTileOrNull(w.Tile({0, 2}))), "0,1");
    EXPECT_EQ(At(b.GetPreviousTileOrNull(w.Tile({0, 0}))), "none");
    EXPECT_EQ(At(b.GetNextTileOrNull(w.Tile({2, 1}))), "1,1");
    EXPECT_EQ(At(b.GetNextTileOrNull(w.Tile({1, 1}))), "0,1") << "the merged walk falls on into the meeting cell";
}

// A cell whose straight way down is full may fall diagonally into an empty cell that nothing above it
// will fill: a staying obstacle there lets it, a START that can still feed the cell does not.
TEST(DropPathTest, ADiagonalFallIsMarkedOnlyWhenNothingAboveWillFillTheTarget) {
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        bool box;
        bool marked;
    };
    // The target is the empty cell (0, 3), and the blue block at (1, 2) stands on a full cell. In
    // the first case the box at (0, 2) closes column 0. In the second the red block at (0, 0) has
    // a free way down, and in the third column 0 is empty but its START can still supply a block.
    const Case cases[] = {
        {"a box stays above the target", {"RG", "GR", " B", "-Y"}, true, true},
        {"the START's block will fall into it", {"RG", "-R", "-B", "-Y"}, false, false},
        {"the empty START will feed it", {"-G", "-R", "-B", "-Y"}, false, false},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        StageDrawing d = StageDrawing({"SS", "..", "..", "EE"}).Blocks(c.blocks);
        if (c.box) d.Object({0, 2}, EID::BOX);
        w.Open(d.Build());
        GameTile* basic = w.Tile({1, 2});
        // The pass for LEFT makes the block fall one down and one to the left, from (1, 2) to (0,
        // 3).
        EXPECT_EQ(w.scene.board->CheckDirectionDrop(EDirection::LEFT), c.marked) << c.name;
        EXPECT_EQ(basic->IsSideDrop, c.marked) << c.name;
        if (!c.marked) continue;
        EXPECT_EQ(basic->SideDropDirection, EDirection::DOWN_LEFT) << c.name;
        EXPECT_TRUE(basic->NormalBlock()->IsDropped);
        EXPECT_TRUE(w.Tile({0, 3})->IsDroppedBlock);
        // One call moves both blocks: blue leaves (1, 2) for the target, and red drops from (1, 1)
        // into the cell it left.
        w.scene.board->Drop();
        EXPECT_EQ(w.Normal({0, 3}) ? w.Normal({0, 3})->Color() : EColor::NONE, EColor::BLUE) << "it fell";
        EXPECT_EQ(w.Normal({1, 2})->Color(), EColor::RED) << "and the block above followed it down";
    }
}

TEST(DropPathTest, TheStraightPassMarksAWholeColumnAboveAHoleInOnePass) {
    BoardWorld w;
    w.Open(StageDrawing({"S", ".", ".", "E"}).Blocks({"R", "G", "B", "-"}).Build());
    EXPECT_TRUE(w.scene.board->DropCheck());
    // The blocks at rows 0 and 1 have a full cell below them and are marked all the same, because
    // the cell below is about to empty.
    for (int y = 0; y < 3; ++y) EXPECT_TRUE(w.Normal({0, y})->IsDropped) << y;
    // Each block moves one row: blue from row 2 to 3, green to 2 and red to 1, which leaves the
    // START cell empty.
    w.scene.board->Drop();
    EXPECT_EQ(w.Normal({0, 0}), nullptr) << "each block stepped once, the lowest first";
    EXPECT_EQ(w.Normal({0, 3})->Color(), EColor::BLUE);
}
