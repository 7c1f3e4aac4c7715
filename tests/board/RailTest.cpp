/*
 * Checks how rail pieces are joined into lines and how those lines carry blocks during a turn. The
 * first tests lay pieces on an empty-handed stage and read back the order, links, loop flag and
 * power of the line the board built. The later ones draw coloured blocks, start the rail step with
 * MovingRail(), step frames until IsRailEnd and compare the colours. Pieces belong together
 * through the order number packed into their data, and a piece's kind decides which sides it
 * joins.
 */
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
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
    // This is an EXPECT because gtest's ASSERT macros need a function that returns void. The early
    // return below guards lines[0] instead.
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
    // A loop has no head, so its pieces are sorted: column 1 before column 0, and the upper cell
    // first within a column. This is not the travel order, which the next and previous links hold:
    // {0, 0} leads to {1, 0} and is fed from {0, 1}.
    EXPECT_EQ(cells, (std::vector<Vector2Int>{{1, 0}, {1, 1}, {0, 0}, {0, 1}})) << "x falling, then y rising";
    Rail* topLeft = w.scene.board->Rails()[0].get();
    EXPECT_EQ(topLeft->NextRail()->RailProperty().matrix, (Vector2Int{1, 0}));
    EXPECT_EQ(topLeft->PreRail()->RailProperty().matrix, (Vector2Int{0, 1}));
}

TEST(RailTest, AnOpenLineRunsFromItsHeadAndTakesItsFirstPiecesPower) {
    BoardWorld w;
    // Starts with the opposite of the expected value, so the check fails if the flag is not
    // written.
    bool circle = true;
    int power = 0;
    // The pieces are added out of order with powers 5, 2 and 9. The line starts at {0, 0}, the
    // piece with nothing before it, so its power is 2 and not the 5 of the piece added first.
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
    // 0 and 13 lie just outside the kinds 1 to 12.
    EXPECT_EQ(Rail::NextDirectionOf(0), EDirection::NONE);
    EXPECT_EQ(Rail::PreDirectionOf(13), EDirection::NONE);
}

namespace {

struct Track {
    int order;
    std::vector<Piece> pieces;
};

// A board of plain blocks drawn in `blocks` with rail lines laid on it.
void OpenWithRails(BoardWorld& w, std::vector<std::string> blocks, const std::vector<Track>& tracks) {
    // The cell grid takes its size from blocks before Blocks() takes the rows over; C++17
    // evaluates the object of a call before its arguments. At least one row is needed, because
    // blocks[0] is read.
    StageMapData d = StageDrawing(std::vector<std::string>(blocks.size(), std::string(blocks[0].size(), '.')))
                         .Blocks(std::move(blocks))
                         .Build();
    for (const Track& t : tracks)
        for (const Piece& p : t.pieces)
            stagedata::AddObject(d, p.at, EID::RAIL, stagedata::PackRailEtc(t.order, false), p.power, p.kind);
    w.Open(d);
}

// The board's colours within the drawing's width and height.
std::vector<std::string> Seen(BoardWorld& w, size_t width, size_t height) {
    std::vector<std::string> rows = w.Colours();
    rows.resize(height);
    for (auto& r : rows) r.resize(width);
    return rows;
}

// The turn's rail step, run to its end; the frames it took.
int RunRails(BoardWorld& w) {
    // The call that is checked also starts the step, so it must come before the loop. The
    // 600-frame limit turns a step that does not end into a failure instead of a hang.
    EXPECT_TRUE(w.scene.board->MovingRail());
    int frames = 0;
    while (!w.scene.board->IsRailEnd && frames < 600) {
        w.Step();
        ++frames;
    }
    EXPECT_TRUE(w.scene.board->IsRailEnd);
    return frames;
}

}  // namespace

TEST(RailTest, ALoopCarriesEveryBlockOnePieceClockwise) {
    BoardWorld w;
    OpenWithRails(w, {"RG", "BY"}, {{1, {{{0, 0}, 7}, {{1, 0}, 8}, {{1, 1}, 12}, {{0, 1}, 11}}}});
    RunRails(w);
    // R moves right, G down, Y left and B up, so the rows RG, BY become BR, YG.
    EXPECT_EQ(Seen(w, 2, 2), (std::vector<std::string>{"BR", "YG"}));
}

TEST(RailTest, ALineShiftsForwardAndItsLastBlockComesRoundToTheStart) {
    struct Case {
        const char* name;
        int power;
        std::vector<std::string> after;
    };
    // One shift turns RGY into YRG, and a second one turns that into GYR.
    for (const Case& c : {Case{"power 1", 1, {"YRG"}}, Case{"power 2: twice a turn", 2, {"GYR"}}}) {
        SCOPED_TRACE(c.name);
        BoardWorld w;
        // Only the first piece's power counts.
        OpenWithRails(w, {"RGY"}, {{1, {{{0, 0}, 2, c.power}, {{1, 0}, 2, 5}, {{2, 0}, 2, 1}}}});
        RunRails(w);
        EXPECT_EQ(Seen(w, 3, 1), c.after);
    }
}

TEST(RailTest, TwoLinesMoveOneAfterTheOther) {
    BoardWorld w;
    OpenWithRails(w, {"RGY", "BPR"},
                  {{1, {{{0, 0}, 2}, {{1, 0}, 2}, {{2, 0}, 2}}}, {2, {{{0, 1}, 2, 2}, {{1, 1}, 2}, {{2, 1}, 2}}}});
    ASSERT_TRUE(w.scene.board->MovingRail());
    bool firstDone = false;
    for (int frame = 0; frame < 600 && !w.scene.board->IsRailEnd; ++frame) {
        w.Step();
        const auto now = Seen(w, 3, 2);
        // Matching colours are not enough: the blocks must also have come to rest. This is tested
        // before the second row, so that row may start in the same frame in which the first is
        // found finished.
        if (now[0] == "YRG" && !w.scene.blocks->IsDropMoving() && w.scene.blocks->IsMovingEnd()) firstDone = true;
        if (now[1] != "BPR") {
            EXPECT_TRUE(firstDone) << "the second line moved before the first had finished";
        }
    }
    // The second line has power 2, so BPR passes through RBP to PRB.
    EXPECT_EQ(Seen(w, 3, 2), (std::vector<std::string>{"YRG", "PRB"}));
}

TEST(RailTest, AOnePieceLineKeepsItsBlock) {
    BoardWorld w;
    OpenWithRails(w, {"RG"}, {{1, {{{0, 0}, 2}}}});
    RunRails(w);
    // Extra frames after the end of the step show that the block stays in place and is not removed
    // later.
    w.Step(30);
    EXPECT_EQ(Seen(w, 2, 1), (std::vector<std::string>{"RG"}));
    ASSERT_NE(w.Normal({0, 0}), nullptr);
    EXPECT_EQ(w.Normal({0, 0})->Tile(), w.Tile({0, 0}));
}

TEST(RailTest, WithoutRailsTheStepReportsNothingToMoveAndEndsAtOnce) {
    BoardWorld w;
    OpenWithRails(w, {"RG"}, {});
    EXPECT_FALSE(w.scene.board->MovingRail());
    // No frame has run, so the flag must be set by MovingRail() itself or before it; a turn that
    // waits for it would not be held up.
    EXPECT_TRUE(w.scene.board->IsRailEnd);
}
