// The flat match search and shape reading against the versions they replaced, over many random boards
// whose cell records are drawn field by field (so no combination the live board might report is missed).
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "blocks/MatchFinder.h"
#include "blocks/ShapeRecognizer.h"
#include "blocks/reference/ReferenceMatch.h"

using engine::Vector2Int;

namespace {

// A board of random cell records, with its registry (positions, some repeated or off the board) and
// marks kept like the live board keeps them.
struct RandomSource {
    Vector2Int origin;
    int width = 0, height = 0;
    // Records are stored row by row from origin, so there must be width * height of them.
    std::vector<MatchBoard::CellInfo> cells;  // tile false: no cell
    std::vector<Vector2Int> registry;
    std::optional<Vector2Int> window;

    bool Inside(Vector2Int p) const {
        return p.x >= origin.x && p.y >= origin.y && p.x < origin.x + width && p.y < origin.y + height;
    }
    // The index counts from origin, not from (0, 0): with origin (-2, 1) and width 5, cell (0, 2)
    // is record (2 - 1) * 5 + (0 + 2) = 7. There is no bounds check, so p must lie on the board.
    MatchBoard::CellInfo& At(Vector2Int p) {
        return cells[size_t((p.y - origin.y) * width + (p.x - origin.x))];
    }
};

// Each board owns its copy of the source. Two boards built from one source therefore start equal,
// and the marks one search writes cannot reach the other.
class RandomBoard : public MatchBoard {
public:
    explicit RandomBoard(RandomSource source) : s_(std::move(source)) {
        SetArea(s_.origin, s_.width, s_.height);
        if (s_.window) SetPreViewWindow(*s_.window);
    }
    int BlockCount() const override { return int(s_.registry.size()); }
    std::optional<Pos> NormalBlockTile(int i) const override {
        const Pos p = s_.registry[size_t(i)];
        // Origins go no lower than -3, so -100 can never be a real column. Other positions off the
        // board, such as (-7, 2), are passed on as they are for the search to deal with.
        if (p.x == -100) return std::nullopt;  // a block on no cell
        return p;
    }
    const RandomSource& Source() const { return s_; }
    // The board changes between searches, as it does in play; the view forgets what it read.
    void SwapCells(size_t a, size_t b) {
        // The whole record moves, its mark included. Invalidate must follow, or the view could
        // answer from records it read before the swap.
        std::swap(s_.cells[a], s_.cells[b]);
        Invalidate();
    }
    std::vector<bool> Marks() const {
        std::vector<bool> out;
        for (const auto& c : s_.cells) out.push_back(c.mark);
        return out;
    }

private:
    // The cast only reaches the non-const At; the record is read, not changed. Copying it also
    // overwrites filled, which is why that flag is reset afterwards.
    void FillCell(Pos p, CellInfo& cell) const override {
        cell = const_cast<RandomSource&>(s_).At(p);
        cell.filled = false;
    }
    // The mark goes into the source, so it outlasts Invalidate: the next FillCell copies it back
    // into the view.
    void MarkWritten(Pos p) override { s_.At(p).mark = true; }
    RandomSource s_;
};

RandomSource MakeSource(std::mt19937& rng) {
    auto chance = [&](int percent) { return int(rng() % 100) < percent; };
    // Both ends are included: range(0, 4) takes rng() % 5 and gives 0 to 4.
    auto range = [&](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
    RandomSource s;
    s.origin = chance(80) ? Vector2Int{0, 0} : Vector2Int{range(-3, 3), range(-3, 3)};
    s.width = range(1, 13);
    s.height = range(1, 13);
    const int colours = range(1, 4);
    // These are percentages drawn once per board, so some boards have no falling blocks at all
    // while others have up to 40 in a hundred.
    const int falling = range(0, 40), maybe = range(0, 12);
    // Now and then colours no stage holds, out of range or past a byte.
    const bool odd = chance(10);
    // 256 and 261 have the same low byte as 0 and 5, so code that cut a colour down to a byte
    // would mix them up and form other groups.
    constexpr std::array kOddColours{-1, 7, 127, 255, 256, 261};
    for (int i = 0; i < s.width * s.height; ++i) {
        MatchBoard::CellInfo c;
        // Each field is drawn on its own, so a record without a tile may still hold a block and a
        // colour.
        c.tile = chance(93);
        c.popAble = chance(94);
        c.tileDropAble = chance(falling);
        c.jailed = chance(8);
        c.block = chance(92);
        c.dropAble = chance(70);
        c.dropAbleMaybe = chance(maybe);
        c.combine = chance(4);
        c.mark = chance(4);
        c.color = chance(4) ? EColor::NONE : EColor(range(0, colours - 1));
        if (odd && chance(5)) c.color = EColor(kOddColours[rng() % kOddColours.size()]);
        const int kind = range(0, 99);
        // Out of 100 values, 84 give a plain block, 6 a colour bomb, 4 a chameleon, 3 a box and 3
        // a horizontal special.
        c.id = kind < 84 ? EID::NORMAL : kind < 90 ? EID::COLOR_BOMB : kind < 94 ? EID::CHAMELEON : kind < 97 ? EID::BOX
                                                                                                  : EID::HORIZONTAL;
        s.cells.push_back(c);
    }
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) s.registry.push_back(s.origin + Vector2Int{x, y});
    // Registry order decides which block seeds a group first, so it is shuffled away from board
    // order.
    std::shuffle(s.registry.begin(), s.registry.end(), rng);
    // Up to four extra entries go in anywhere, the end included. Half of them repeat an entry; the
    // others split evenly between no cell (-100) and a position off the board (-7).
    for (int i = range(0, 4); i > 0; --i)
        s.registry.insert(s.registry.begin() + long(rng() % (s.registry.size() + 1)),
                          chance(50) ? s.registry[rng() % s.registry.size()] : Vector2Int{chance(50) ? -100 : -7, 2});
    // One board in ten has no window. The others may have one that hangs over an edge or, on a
    // small board, misses it: offset 5 on a board one cell wide covers nothing.
    if (chance(90)) s.window = s.origin + Vector2Int{range(-4, 5), range(-4, 5)};
    return s;
}

// Cells come from the board and a border one cell wide around it: for width 5, rng() % 7 - 1 gives
// -1 to 5. Repeats are possible.
std::vector<Vector2Int> RandomCells(std::mt19937& rng, const RandomSource& s, int count) {
    std::vector<Vector2Int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(s.origin + Vector2Int{int(rng() % unsigned(s.width + 2)) - 1, int(rng() % unsigned(s.height + 2)) - 1});
    return out;
}

// New recognizers are made for each group, and the direction counts are read after the check, so
// both sides are compared on this group alone.
void ExpectSameShapes(RandomBoard& oldBoard, RandomBoard& newBoard, const std::vector<Vector2Int>& group) {
    reference::ShapeRecognizer was(oldBoard);
    ShapeRecognizer is(newBoard);
    EXPECT_EQ(is.ItemCreateCheck(group), was.ItemCreateCheck(group)) << ::testing::PrintToString(group);
    EXPECT_EQ(is.DirectionMatchCounts(), was.DirectionMatchCounts());
}

}  // namespace

// The seed is fixed, so a failing round can be run again; the loop stops after the first round
// that fails.
TEST(MatchDifferentialTest, SearchAndShapesAgreeWithThePreviousVersionsOnRandomBoards) {
    std::mt19937 rng(20261227);
    for (int round = 0; round < 1500 && !HasFailure(); ++round) {
        const RandomSource source = MakeSource(rng);
        SCOPED_TRACE("round " + std::to_string(round));
        for (bool isFirstSetting : {false, true}) {
            // New boards for each setting keep the marks of the first run out of the second.
            RandomBoard oldBoard(source), newBoard(source);
            reference::MatchFinder was(oldBoard);
            MatchFinder is(newBoard);
            for (int pass = 0; pass < 2; ++pass) {  // the second search meets the marks of the first
                const auto expected = was.PopCheck(isFirstSetting);
                ASSERT_EQ(is.PopCheck(isFirstSetting), expected) << "first setting " << isFirstSetting;
                // Marks feed the next search, so the test stops here if they differ; later
                // comparisons would start from unequal boards.
                ASSERT_EQ(newBoard.Marks(), oldBoard.Marks());
                // The group is a copy, since it is shuffled and extended below.
                for (auto group : expected) {
                    ExpectSameShapes(oldBoard, newBoard, group);
                    // The same blocks in another order, and with a stray cell among them.
                    std::shuffle(group.begin(), group.end(), rng);
                    group.insert(group.begin() + long(rng() % group.size()), RandomCells(rng, source, 1)[0]);
                    ExpectSameShapes(oldBoard, newBoard, group);
                }
            }
            for (int i = 0; i < 4; ++i) {
                // The list holds 0 to 8 cells, so the empty list is tried too.
                const auto cells = RandomCells(rng, source, int(rng() % 9));
                EXPECT_EQ(is.NormalPopCheck(cells, isFirstSetting), was.NormalPopCheck(cells, isFirstSetting));
                ExpectSameShapes(oldBoard, newBoard, cells);
            }
        }
        // These boards start without the marks of the searches above. Marks are then compared
        // after each question, as they may add up over the six cells.
        RandomBoard oldBoard(source), newBoard(source);
        reference::MatchFinder was(oldBoard);
        MatchFinder is(newBoard);
        for (Vector2Int p : RandomCells(rng, source, 6)) {
            EXPECT_EQ(is.GroupAt(p), was.GroupAt(p));
            ASSERT_EQ(newBoard.Marks(), oldBoard.Marks());
        }
    }
}

// One view and one finder live through four rounds of questions and swaps, so a record wrongly
// kept from before a swap shows up as a different result.
TEST(MatchDifferentialTest, AViewKeptBetweenSearchesReadsTheChangedBoardAfresh) {
    std::mt19937 rng(1227);
    for (int round = 0; round < 600 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RandomBoard kept(MakeSource(rng));
        MatchFinder is(kept);
        for (int step = 0; step < 4; ++step) {
            // Questions that fill cells here and there, the window's and others.
            const RandomSource& source = kept.Source();
            // source refers to the kept board's own data, so later marks and swaps show through
            // it.
            for (Vector2Int p : RandomCells(rng, source, 2)) is.GroupAt(p);
            ShapeRecognizer(kept).ItemCreateCheck(RandomCells(rng, source, 5));
            is.NormalPopCheck(RandomCells(rng, source, 4), rng() % 2 == 0);
            is.PopCheck(rng() % 2 == 0);
            for (int n = 0; n < 5; ++n) kept.SwapCells(rng() % source.cells.size(), rng() % source.cells.size());
            // A view made now has read nothing yet.
            RandomBoard fresh(kept.Source());
            // The fresh board copies the kept one's cells with their marks, so both searches start
            // equal and only what the kept view remembers can set them apart.
            const bool isFirstSetting = rng() % 2 == 0;
            ASSERT_EQ(is.PopCheck(isFirstSetting), reference::MatchFinder(fresh).PopCheck(isFirstSetting));
            ASSERT_EQ(kept.Marks(), fresh.Marks());
        }
    }
}
