/*
 * Checks which groups MatchFinder reports on small boards drawn as text. Most tests go through a
 * helper that runs one PopCheck and sorts the cells inside each group, so the order of the groups
 * still counts but the order within them does not; the seed order test calls the search directly
 * to check both. A search leaves marks on its board that keep those cells out of the next one.
 * Tests therefore draw a new board or clear the marks between searches, except where the marks
 * themselves are being tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/MatchDrawnBoard.h"
#include "blocks/MatchFinder.h"

using engine::Vector2Int;

namespace {

// Comparisons are made element by element, so expected groups must be in this order as well.
std::vector<Vector2Int> Sorted(std::vector<Vector2Int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The groups of one search, each as the sorted cells it holds.
std::vector<std::vector<Vector2Int>> Groups(DrawnBoard& board, bool isFirstSetting = false) {
    std::vector<std::vector<Vector2Int>> out;
    for (auto& g : MatchFinder(board).PopCheck(isFirstSetting)) out.push_back(Sorted(g));
    return out;
}

struct FindCase {
    const char* name;
    std::vector<std::string> board;
    // Groups are listed in the order their seeds come in the registry, which here is board order:
    // the left line before the right, the upper before the lower.
    std::vector<std::vector<std::string>> groups;  // each drawn with 'o'; empty for no match
};

}  // namespace

TEST(MatchFinderTest, GroupsThatHoldALineOfThree) {
    // A lower-case letter is a block about to fall. It can spoil a line it is not part of: "r.."
    // over "RRR" has three resting blocks in a row and still gives no group.
    const std::vector<FindCase> cases = {
        {"line of three", {"RRR"}, {{"ooo"}}},
        {"line of four, vertical", {"G", "G", "G", "G"}, {{"o", "o", "o", "o"}}},
        {"line of five", {"BBBBB"}, {{"ooooo"}}},
        {"two in a line", {"RR."}, {}},
        {"other colour breaks the line", {"RRYR"}, {}},
        {"empty cell breaks the line", {"RR.R"}, {}},
        {"missing cell breaks the line", {"RR R"}, {}},
        {"L of five is one group", {"R..", "R..", "RRR"}, {{"o..", "o..", "ooo"}}},
        {"T and plus", {".Y.", "YYY", ".Y."}, {{".o.", "ooo", ".o."}}},
        {"square alone", {"RR", "RR"}, {}},
        {"square attached to a line is one group of seven", {"RRR", "RR.", "RR."}, {{"ooo", "oo.", "oo."}}},
        {"two lines of one colour apart", {"RRR.RRR"}, {{"ooo...."}, {"....ooo"}}},
        {"two colours side by side", {"RRR", "GGG"}, {{"ooo", "..."}, {"...", "ooo"}}},
        {"colour bomb never joins", {"RRR*R"}, {{"ooo.."}}},
        {"colour bombs never match", {"***"}, {}},
        {"colourless obstacles never match", {"xxx"}, {}},
        {"block about to fall in the middle", {"RrR"}, {}},
        {"block about to fall ends the look of its neighbour", {"r..", "RRR"}, {}},
        {"block about to fall beside a run fails the run test", {"..r", "RRR"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnBoard board(c.board);
        std::vector<std::vector<Vector2Int>> want;
        for (const auto& g : c.groups) want.push_back(Sorted(CellsOf(g, 'o')));
        EXPECT_EQ(Groups(board), want);
    }
}

TEST(MatchFinderTest, GroupsComeInSeedOrderAndGrowBreadthFirst) {
    DrawnBoard board({"RRR.GGG"});
    // The order starts at the right, so the G line comes first although it lies last on the board.
    // (5, 0) and (4, 0) already belong to the group of (6, 0) and start none of their own.
    board.SetOrder({{6, 0}, {5, 0}, {4, 0}, {1, 0}, {0, 0}, {2, 0}});
    auto groups = MatchFinder(board).PopCheck(false);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<Vector2Int>{{6, 0}, {5, 0}, {4, 0}}));
    EXPECT_EQ(groups[1], (std::vector<Vector2Int>{{1, 0}, {0, 0}, {2, 0}}));  // LEFT before RIGHT
}

TEST(MatchFinderTest, ALandedBlockMatchesAndMarksHoldUntilCleared) {
    DrawnBoard board({"RrR"});
    EXPECT_TRUE(Groups(board).empty());
    // With the marks cleared, landing is the only difference between this search and the next.
    board.ClearMarks();
    board.Land({1, 0});
    EXPECT_EQ(Groups(board).size(), 1u);
    EXPECT_TRUE(Groups(board).empty());  // still marked by the first search
    board.ClearMarks();
    EXPECT_EQ(Groups(board).size(), 1u);
}

TEST(MatchFinderTest, MovingCombiningAndUnpoppableBlocksStayOut) {
    struct Case {
        const char* name;
        void (*change)(DrawnBoard&);
    };
    const std::vector<Case> cases = {
        {"sliding block", [](DrawnBoard& b) { b.At({1, 0}).popAble = false; }},
        {"combining pair", [](DrawnBoard& b) { b.At({1, 0}).combine = true; }},
        {"seed combining", [](DrawnBoard& b) { b.At({0, 0}).combine = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnBoard board({"RRR"});
        // The line has just three blocks, so keeping one out leaves too few for a match.
        c.change(board);
        EXPECT_TRUE(Groups(board).empty());
    }
}

TEST(MatchFinderTest, TheWindowEdgeInPlayAndAtBuildTime) {
    // The window covers columns 0 to 8; the lines reach past its right edge.
    const std::vector<std::string> rows = {"......RRRR..", ".......GGGG.", "YYY.........", "........BBBB"};
    DrawnBoard play(rows);
    // Inside the window the R line keeps columns 6 to 8 and matches. The G line keeps only 7 and
    // 8, and the B line only 8, so neither does.
    EXPECT_EQ(Groups(play), (std::vector<std::vector<Vector2Int>>{{{6, 0}, {7, 0}, {8, 0}}, {{0, 2}, {1, 2}, {2, 2}}}));

    DrawnBoard build(rows);
    // At build time the window does not cut the lines, so all four are found whole. Group 2 is the
    // Y line of three, which is why its size is not among those checked.
    auto all = Groups(build, true);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].size(), 4u);
    EXPECT_EQ(all[1].size(), 4u);
    EXPECT_EQ(all[3].size(), 4u);

    // A window moved to the second screen sees only what lies in it.
    DrawnBoard moved(rows);
    // From column 9 on, R has one block left, G two and B three, so only B matches.
    moved.SetWindow({9, 0});
    EXPECT_EQ(Groups(moved), (std::vector<std::vector<Vector2Int>>{{{9, 3}, {10, 3}, {11, 3}}}));
}

TEST(MatchFinderTest, NormalPopCheckNeedsAStraightRun) {
    DrawnBoard board({"RR", "R."});
    MatchFinder finder(board);
    // The three cells touch and share a colour, but no row or column holds more than two of them.
    EXPECT_FALSE(finder.NormalPopCheck({{0, 0}, {1, 0}, {0, 1}}, false));
    DrawnBoard line({"RRR"});
    EXPECT_TRUE(MatchFinder(line).NormalPopCheck({{0, 0}, {1, 0}, {2, 0}}, false));
}
