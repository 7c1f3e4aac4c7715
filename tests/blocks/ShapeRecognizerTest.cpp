/*
 * Draws boards as rows of letters, lets MatchFinder build the group and checks which entries
 * ShapeRecognizer makes of it: the item, the master cell and the blocks used up. Expected results
 * are drawn over the same grid, so a case can be read by laying one drawing on the other. The
 * order of blocks within an entry is ignored, but the order of the entries is checked. Board
 * changes such as jails or a registry order have to be made before the group is searched.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/MatchDrawnBoard.h"
#include "blocks/MatchFinder.h"
#include "blocks/ShapeRecognizer.h"

using engine::Vector2Int;

namespace {

// Takes a copy, so the caller's order is kept. Sorting both sides makes the comparison independent
// of the order in which a shape collects its blocks.
std::vector<Vector2Int> Sorted(std::vector<Vector2Int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The single group the board holds, in the order match finding builds it.
std::vector<Vector2Int> OnlyGroup(DrawnBoard& board) {
    auto groups = MatchFinder(board).PopCheck(false);
    EXPECT_EQ(groups.size(), 1u);
    return groups.empty() ? std::vector<Vector2Int>{} : groups.front();
}

// An expected entry drawn over the board: M the master, o the other blocks used up.
struct Expected {
    EItem item;
    // Other characters are ignored, so cells that are dots here but R on the board are group
    // members the entry must leave alone.
    std::vector<std::string> drawing;
};

struct ShapeCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<Expected> result;
    std::vector<Vector2Int> order = {};  // registry order, when not board order
};

// The size check has to stop the helper, since the loop indexes got by the length of want. It
// returns only from this helper; the calling test goes on with its next case.
void ExpectEntries(const std::vector<ShapeEntry>& got, const std::vector<Expected>& want, const char* name) {
    ASSERT_EQ(got.size(), want.size()) << name;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(name);
        EXPECT_EQ(got[i].eItem, want[i].item);
        auto masters = CellsOf(want[i].drawing, 'M');
        // A drawing without M demands that there is no master at all. This is separate from the
        // item: "T of four" makes NONE and still has a master.
        if (masters.empty())
            EXPECT_FALSE(got[i].masterBlock.has_value());
        else
            EXPECT_EQ(got[i].masterBlock, masters.front());
        auto used = CellsOf(want[i].drawing, 'o');
        // The master is itself among the removed blocks, so "oMoo" expects four cells and not
        // three.
        used.insert(used.end(), masters.begin(), masters.end());
        EXPECT_EQ(Sorted(got[i].removeBlocks), Sorted(used));
    }
}

Vector2Int p(int x, int y) { return {x, y}; }

}  // namespace

// Some pairs show the effect of the seed: a vertical four puts its master second from the seed, at
// (0, 1) from the top but (0, 2) from below, while a five keeps it at (0, 0) even when seeded in
// the middle. Others show blocks left over, as the sixth in "six in a line".
TEST(ShapeRecognizerTest, WorkedShapes) {
    const std::vector<ShapeCase> cases = {
        {"three in a line", {"RRR"}, {{EItem::NONE, {"ooo"}}}},
        {"four vertical", {"R", "R", "R", "R"}, {{EItem::HORIZONTAL_BOMB, {"o", "M", "o", "o"}}}},
        {"four vertical found from below",
         {"R", "R", "R", "R"},
         {{EItem::HORIZONTAL_BOMB, {"o", "o", "M", "o"}}},
         {p(0, 3), p(0, 2), p(0, 1), p(0, 0)}},
        {"four horizontal", {"RRRR"}, {{EItem::VERTICAL_BOMB, {"oMoo"}}}},
        {"T of four", {"RRR", ".R."}, {{EItem::NONE, {"Moo", "..."}}}},
        {"L of four", {"R..", "RRR"}, {{EItem::NONE, {"...", "Moo"}}}},
        {"five in a line", {"RRRRR"}, {{EItem::COLOR_BOMB, {"Moooo"}}}},
        {"five in a line seeded in the middle",
         {"RRRRR"},
         {{EItem::COLOR_BOMB, {"Moooo"}}},
         {p(2, 0), p(0, 0), p(1, 0), p(3, 0), p(4, 0)}},
        {"L of two threes", {"R..", "R..", "RRR"}, {{EItem::RHOMBUS_BOMB, {"o..", "o..", "Moo"}}}},
        {"plus of five", {".R.", "RRR", ".R."}, {{EItem::RHOMBUS_BOMB, {".o.", "oMo", ".o."}}}},
        {"T of two threes", {"RRR", ".R.", ".R."}, {{EItem::X_BOMB, {"oMo", ".o.", ".o."}}}},
        {"six in a line", {"RRRRRR"}, {{EItem::COLOR_BOMB, {"Moooo."}}}},
        {"five crossed at its middle by three",
         {"..R..", "RRRRR", "..R.."},
         {{EItem::COLOR_BOMB, {".....", "Moooo", "....."}}}},
        {"square with one block below a column", {"RR", "RR", "R."}, {{EItem::NONE, {"M.", "o.", "o."}}}},
        {"four and three crossing at the four's end",
         {"RRRR", "R...", "R..."},
         {{EItem::RHOMBUS_BOMB, {"Moo.", "o...", "o..."}}}},
        {"square attached to a line of three",
         {"RRR", "RR.", "RR."},
         {{EItem::RHOMBUS_BOMB, {"Moo", "o..", "o.."}}}},
    };
    for (const auto& c : cases) {
        DrawnBoard board(c.board);
        // Has to precede the group search, which takes its seeds in registry order. Most cases
        // pass an empty list and stay in board order.
        board.SetOrder(c.order);
        const auto group = OnlyGroup(board);
        ExpectEntries(ShapeRecognizer(board).ItemCreateCheck(group), c.result, c.name);
    }
}

TEST(ShapeRecognizerTest, GroupOfFourWithoutALineOfThreeMakesNothing) {
    // Only a group handed over directly can be like this: match finding never passes it.
    DrawnBoard board({"RR", "RR"});
    // A two by two square has no straight three in any direction, so not even a NONE entry comes
    // out.
    EXPECT_TRUE(ShapeRecognizer(board).ItemCreateCheck({p(0, 0), p(1, 0), p(0, 1), p(1, 1)}).empty());
}

// The search for a new master follows group order from the first block. In the third case (0, 0)
// and (0, 1) are jailed and (0, 2) is a special, so (0, 3) gets it.
TEST(ShapeRecognizerTest, JailedMasterMovesToTheFirstFreePlainBlockOfTheGroup) {
    struct Case {
        const char* name;
        std::vector<Vector2Int> jailed;
        std::vector<std::pair<Vector2Int, EID>> kinds;
        Vector2Int master;
    };
    // A vertical line of four; its master would be (0, 1).
    const std::vector<Case> cases = {
        {"free master stays", {}, {}, p(0, 1)},
        {"first group block takes it", {p(0, 1)}, {}, p(0, 0)},
        {"jailed and special blocks are passed over",
         {p(0, 1), p(0, 0)},
         {{p(0, 2), EID::HORIZONTAL}},
         p(0, 3)},
        {"a chameleon may take it", {p(0, 1)}, {{p(0, 0), EID::CHAMELEON}}, p(0, 0)},
        {"no free block: it stays jailed", {p(0, 0), p(0, 1), p(0, 2), p(0, 3)}, {}, p(0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnBoard board({"R", "R", "R", "R"});
        // Set before OnlyGroup reads the board. Jailed and special blocks still join the group by
        // colour, so the line remains a four in every case.
        for (auto j : c.jailed) board.At(j).jailed = true;
        for (auto [at, id] : c.kinds) board.At(at).id = id;
        auto entries = ShapeRecognizer(board).ItemCreateCheck(OnlyGroup(board));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].eItem, EItem::HORIZONTAL_BOMB);
        EXPECT_EQ(entries[0].masterBlock, c.master);
        // Moving the master does not change which blocks are used up: all four go, wherever it
        // ends.
        EXPECT_EQ(entries[0].removeBlocks.size(), 4u);
    }
}

TEST(ShapeRecognizerTest, OneGroupCanGiveSeveralEntriesInAcceptanceOrder) {
    // A line of five and a line of three joined through one block: the bomb first, then the plain three;
    // the joining block is in no accepted entry and stays.
    DrawnBoard board({"RRRRR", "..R..", "RRR.."});
    // Of the nine blocks, five go to the bomb and three to the lower line. The column through (2,
    // 1) is also three long, but its two ends are already taken by those entries.
    ExpectEntries(ShapeRecognizer(board).ItemCreateCheck(OnlyGroup(board)),
                  {{EItem::COLOR_BOMB, {"Moooo", ".....", "....."}}, {EItem::NONE, {".....", ".....", "Moo.."}}},
                  "five and three");
}

TEST(ShapeRecognizerTest, OutsideTheWindowOrFallingCellsAreNoMembers) {
    // At build time a group may reach past the window; the shapes read only its part inside.
    DrawnBoard board({"..........", "......RRRR"});
    // Passing true lets the whole board take part, which OnlyGroup does not do; only so can the
    // group contain (9, 1), outside the window.
    auto groups = MatchFinder(board).PopCheck(true);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].size(), 4u);
    auto entries = ShapeRecognizer(board).ItemCreateCheck(groups[0]);
    ASSERT_EQ(entries.size(), 1u);
    // Four in a row would make a line bomb, but with (9, 1) not counted only three remain, which
    // is a plain match.
    EXPECT_EQ(entries[0].eItem, EItem::NONE);
    EXPECT_EQ(Sorted(entries[0].removeBlocks), Sorted({p(6, 1), p(7, 1), p(8, 1)}));
}

// The boards cover a very long line, solid blocks containing two by two squares, and a line with
// several crossings; each must form a single group, as OnlyGroup checks.
TEST(ShapeRecognizerTest, NoShapeMakesFish) {
    for (const auto& rows : std::vector<std::vector<std::string>>{
             {"RRRRRRRRR"}, {"RRR", "RRR", "RRR"}, {"R.R.R", "RRRRR", "R.R.R"}, {".R.", "RRR", "RRR", ".R."}}) {
        DrawnBoard board(rows);
        for (const auto& e : ShapeRecognizer(board).ItemCreateCheck(OnlyGroup(board)))
            EXPECT_NE(e.eItem, EItem::FISH);
    }
}
