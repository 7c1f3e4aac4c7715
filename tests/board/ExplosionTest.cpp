/*
 * Sets off specials and combinations of two specials, and checks which cells they hit and how long
 * the cell stays bombing. The shape tests prepare a board, start the blast through SetOff or Pop,
 * wait with RunBlasts and compare HitMap with a drawing. Others build an Explosion directly to
 * look at its waves, or step frame by frame to watch IsBombing.
 */
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/Explosion.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "blocks/AnimationManager.h"
#include "core/DataContainer.h"
#include "support/BlastFixture.h"

using namespace boardtest;
using engine::Vector2Int;

namespace {

using Drawing = std::vector<std::string>;

// combine decides which half applies: with NONE the special in kind pops alone, otherwise kind is
// ignored and PairOf names the two specials.
struct HitCase {
    const char* name;
    EID kind;           // a special popping at (4, 4), or
    ECombine combine;   // two specials swapped from (4, 4) to (5, 4)
    Drawing hits;
};

// Gives one pair that makes the combination; the first stands on the blast's cell, the second on
// its right neighbour. A combination not listed comes back as NONE twice, so a new case needs its
// pair here.
std::pair<EID, EID> PairOf(ECombine c) {
    switch (c) {
        case ECombine::CROSS: return {EID::HORIZONTAL, EID::VERTICAL};
        case ECombine::ASTERISK: return {EID::X, EID::HORIZONTAL};
        case ECombine::BIG_CROSS: return {EID::RHOMBUS, EID::VERTICAL};
        case ECombine::BIG_X: return {EID::X, EID::RHOMBUS};
        case ECombine::BIG_RHOMBUS: return {EID::RHOMBUS, EID::RHOMBUS};
        case ECombine::X_X: return {EID::X, EID::X};
        case ECombine::RAINBOW_RAINBOW: return {EID::COLOR_BOMB, EID::COLOR_BOMB};
        default: return {EID::NONE, EID::NONE};
    }
}

// The cell to the right of at must exist when a combination is used. The assertion needs a void
// function and leaves only this helper when it fails.
void SetOff(BoardWorld& w, const HitCase& c, Vector2Int at) {
    if (c.combine == ECombine::NONE) {
        MakeSpecial(w, at, c.kind)->Pop(true);
        return;
    }
    const auto [a, b] = PairOf(c.combine);
    const Vector2Int partner{at.x + 1, at.y};
    MakeSpecial(w, at, a);
    MakeSpecial(w, partner, b);
    ASSERT_TRUE(Combine(w, at, partner));
}

const std::vector<HitCase>& OpenWindowCases() {
    // Distances from (4, 4) explain the shapes. RHOMBUS hits where column and row distance add up
    // to at most 3, BIG_RHOMBUS at most 4. BIG_X hits where the two distances differ by at most 1:
    // row 0 is four away, so columns three or four away are hit, 0, 1, 7 and 8. ASTERISK and X_X
    // both send rays in all eight directions and share one drawing.
    static const std::vector<HitCase> cases = {
        {"HORIZONTAL", EID::HORIZONTAL, ECombine::NONE,
         {".........", ".........", ".........", ".........", "xxxx@xxxx", ".........", ".........", ".........",
          "........."}},
        {"VERTICAL", EID::VERTICAL, ECombine::NONE,
         {"....x....", "....x....", "....x....", "....x....", "....@....", "....x....", "....x....", "....x....",
          "....x...."}},
        {"RHOMBUS", EID::RHOMBUS, ECombine::NONE,
         {".........", "....x....", "...xxx...", "..xxxxx..", ".xxx@xxx.", "..xxxxx..", "...xxx...", "....x....",
          "........."}},
        {"X", EID::X, ECombine::NONE,
         {"x.......x", ".x.....x.", "..x...x..", "...x.x...", "....@....", "...x.x...", "..x...x..", ".x.....x.",
          "x.......x"}},
        {"CROSS", EID::NONE, ECombine::CROSS,
         {"....x....", "....x....", "....x....", "....x....", "xxxx@xxxx", "....x....", "....x....", "....x....",
          "....x...."}},
        {"ASTERISK", EID::NONE, ECombine::ASTERISK,
         {"x...x...x", ".x..x..x.", "..x.x.x..", "...xxx...", "xxxx@xxxx", "...xxx...", "..x.x.x..", ".x..x..x.",
          "x...x...x"}},
        {"BIG_CROSS", EID::NONE, ECombine::BIG_CROSS,
         {"...xxx...", "...xxx...", "...xxx...", "xxxxxxxxx", "xxxx@xxxx", "xxxxxxxxx", "...xxx...", "...xxx...",
          "...xxx..."}},
        {"BIG_X", EID::NONE, ECombine::BIG_X,
         {"xx.....xx", "xxx...xxx", ".xxx.xxx.", "..xxxxx..", "...x@x...", "..xxxxx..", ".xxx.xxx.", "xxx...xxx",
          "xx.....xx"}},
        {"BIG_RHOMBUS", EID::NONE, ECombine::BIG_RHOMBUS,
         {"....x....", "...xxx...", "..xxxxx..", ".xxxxxxx.", "xxxx@xxxx", ".xxxxxxx.", "..xxxxx..", "...xxx...",
          "....x...."}},
        {"X_X", EID::NONE, ECombine::X_X,
         {"x...x...x", ".x..x..x.", "..x.x.x..", "...xxx...", "xxxx@xxxx", "...xxx...", "..x.x.x..", ".x..x..x.",
          "x...x...x"}},
        {"RAINBOW_RAINBOW", EID::NONE, ECombine::RAINBOW_RAINBOW,
         {"xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxx@xxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx"}},
    };
    return cases;
}

}  // namespace

TEST(ExplosionTest, EveryKindAndCombinationHitsItsShapeInAnOpenWindow) {
    for (const HitCase& c : OpenWindowCases()) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the hits of one blast out of the next one's map.
        BoardWorld w;
        OpenPlainBoard(w);
        SetOff(w, c, {4, 4});
        ASSERT_TRUE(RunBlasts(w));
        EXPECT_EQ(HitMap(w, {4, 4}), c.hits);
    }
}

// The window's right edge is the first screen's last column: nothing beyond it is hit, and the rays of a
// neighbour that lies outside the window reach nothing.
TEST(ExplosionTest, BlastsStopAtTheWindowsEdge) {
    // The drawings are 18 columns wide and the window is columns 0 to 8, so a blast at (8, 4) can
    // spread up, down and left but not right. BIG_CROSS would be three columns wide in an open
    // window; here just columns 7 and 8 show, plus the partner's cell at (9, 4).
    const std::vector<HitCase> cases = {
        {"HORIZONTAL", EID::HORIZONTAL, ECombine::NONE,
         {"..................", "..................", "..................", "..................",
          "xxxxxxxx@.........", "..................", "..................", "..................",
          ".................."}},
        {"RHOMBUS", EID::RHOMBUS, ECombine::NONE,
         {"..................", "........x.........", ".......xx.........", "......xxx.........",
          ".....xxx@.........", "......xxx.........", ".......xx.........", "........x.........",
          ".................."}},
        {"BIG_CROSS", EID::NONE, ECombine::BIG_CROSS,
         {".......xx.........", ".......xx.........", ".......xx.........", "xxxxxxxxx.........",
          "xxxxxxxx@x........", "xxxxxxxxx.........", ".......xx.........", ".......xx.........",
          ".......xx........."}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardWorld w;
        // Two screens side by side give 18 columns, so there are real cells beyond the window that
        // could be hit by mistake.
        OpenPlainBoard(w, 2);
        // A combination's partner lies outside the window: it leaves its cell, nothing more.
        SetOff(w, c, {8, 4});
        ASSERT_TRUE(RunBlasts(w));
        EXPECT_EQ(HitMap(w, {8, 4}), c.hits);
    }
}

TEST(ExplosionTest, AShieldClosesTheRayBehindIt) {
    struct Case {
        const char* name;
        EID kind;
        ECombine combine;
        Vector2Int shield;
        Drawing hits;  // 's' the shield, hit and standing
    };
    // The rocket's ray reaches the shield at column 6 and leaves columns 7 and 8 alone. For the
    // two X bombs the shield at (4, 3) closes the ray upwards, so rows 0 and 1 of column 4 stay
    // clear, while (4, 2) is still hit.
    const std::vector<Case> cases = {
        {"a rocket's ray stops behind the shield", EID::HORIZONTAL, ECombine::NONE, {6, 4},
         {".........", ".........", ".........", ".........", "xxxx@xs..", ".........", ".........", ".........",
          "........."}},
        // Two cells up is also on the short rays of the pair of X bombs: it is hit all the same.
        {"the short rays of two X bombs reach past it", EID::NONE, ECombine::X_X, {4, 3},
         {"x.......x", ".x.....x.", "..x.x.x..", "...xsx...", "xxxx@xxxx", "...xxx...", "..x.x.x..", ".x..x..x.",
          "x...x...x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardWorld w;
        OpenPlainBoard(w);
        GameTile* cell = w.Tile(c.shield);
        // The plain block has to leave the cell before the shield takes its place.
        cell->RemoveBlock(cell->NormalBlock());
        GameBlock* shield = w.Put(c.shield, EID::SHIELD,
                                  *DataContainer::GetInstance()->GetObstacleDataOrNULL(ToInt(EID::SHIELD)), EColor::NONE,
                                  3);
        // SetOff does not read the drawing, so it is left empty here.
        SetOff(w, {c.name, c.kind, c.combine, {}}, {4, 4});
        ASSERT_TRUE(RunBlasts(w));
        Drawing map = HitMap(w, {4, 4});
        EXPECT_TRUE(cell->IsDamagedThisTurn);
        // The shield starts with 3 and loses exactly one, even where several rays of a combination
        // pass close by.
        EXPECT_EQ(shield->HP(), 2);
        // The shield's cell is overwritten for the comparison, which is why its damage is checked
        // separately above.
        map[size_t(c.shield.y)][size_t(c.shield.x)] = 's';
        EXPECT_EQ(map, c.hits);
    }
}

TEST(ExplosionTest, JamSpreadsAlongARayUntilAKindItNeverSpreadsOnto) {
    struct Case {
        const char* name;
        Vector2Int rocket;
        std::vector<Vector2Int> jam;
        Vector2Int box;
        std::string row;  // row 4 afterwards: 'j' jam, 'b' the box, '.' no jam
    };
    // In the first case the rocket stands on jam, so both rays carry it: columns 0 to 6 get jam,
    // the box at 7 does not, and column 8 behind it stays free. In the second the ray to the right
    // picks jam up at column 3 and carries it to column 7; the ray to the left never meets any, so
    // columns 0 to 2 stay free.
    const std::vector<Case> cases = {
        {"from a jam cell both ways, stopped by a box", {4, 4}, {{4, 4}}, {7, 4}, "jjjjjjjb."},
        {"a ray without jam picks it up on its way", {1, 4}, {{3, 4}}, {8, 4}, "...jjjjjb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageDrawing drawing(Drawing(9, "........."));
        drawing.Spawn(PlainSpawn({EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE}));
        for (Vector2Int j : c.jam) drawing.Object(j, EID::JAM);
        drawing.Object(c.box, EID::BOX, 0, ToInt(EColor::NONE), 3);
        BoardWorld w;
        w.Open(drawing.Build());
        MakeSpecial(w, c.rocket, EID::HORIZONTAL)->Pop(true);
        ASSERT_TRUE(RunBlasts(w));
        std::string row;
        for (int x = 0; x < 9; ++x) {
            const GameTile* t = w.Tile({x, 4});
            // The box is looked for first, so its cell reads 'b' whatever lies on the floor.
            const bool boxed = t->NormalBlock() && t->NormalBlock()->ID() == EID::BOX;
            row += boxed ? 'b' : t->GetBlockOrNULL(EDepth::FLOOR) ? 'j' : '.';
        }
        EXPECT_EQ(row, c.row);
    }
}

TEST(ExplosionTest, TwoColourBombsReachTheWindowRingByRingAndLeaveNoMarks) {
    StageDrawing drawing(Drawing(9, "........."));
    drawing.Spawn(PlainSpawn({EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE}));
    drawing.Object({2, 3}, EID::JAM);
    BoardWorld w;
    w.Open(drawing.Build());
    GameTile* origin = w.Tile({2, 3});
    Explosion rings = Explosion::OfCombine(*origin, ECombine::RAINBOW_RAINBOW, false);
    // From (2, 3) the farthest column is 8, six away, and the farthest row is 8, five away, so the
    // rings end at distance 6.
    ASSERT_EQ(rings.Waves().size(), 7u);  // distances 1 to 6, then the empty ring
    for (size_t k = 0; k < rings.Waves().size(); ++k)
        for (const GameTile* cell : rings.Waves()[k]) {
            const Vector2Int d = cell->Matrix() - origin->Matrix();
            // The distance is the larger of the column and row distances, so each wave is a square
            // ring, and wave k holds the cells at distance k + 1.
            EXPECT_EQ(std::max(std::abs(d.x), std::abs(d.y)), int(k) + 1);
        }
    EXPECT_TRUE(rings.Waves().back().empty());
    // This explosion was built just to be inspected and is never played, so its marks are cleared
    // by hand before the real blast uses the same cells.
    rings.ClearMarks();

    // Swapped on jam, the pair carries it: every cell of the window is hit and gets jam, and no mark stays
    // behind to make the next such blast skip a cell.
    MakeSpecial(w, {2, 3}, EID::COLOR_BOMB);
    MakeSpecial(w, {3, 3}, EID::COLOR_BOMB);
    ASSERT_TRUE(Combine(w, {2, 3}, {3, 3}));
    ASSERT_TRUE(RunBlasts(w));
    for (const auto& cell : w.scene.board->Tiles()) {
        // IsDoubleRainbow is the mark that must be gone from each cell once the blast has been
        // played.
        EXPECT_FALSE(cell->IsDoubleRainbow) << cell->Matrix();
        EXPECT_TRUE(cell->GetBlockOrNULL(EDepth::FLOOR)) << cell->Matrix();
    }
    EXPECT_EQ(HitMap(w, {2, 3}), (Drawing{"xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xx@xxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                                          "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx"}));
    Explosion again = Explosion::OfCombine(*origin, ECombine::RAINBOW_RAINBOW, false);
    size_t reached = 0;
    for (const auto& wave : again.Waves()) reached += wave.size();
    // The window's 81 cells without the origin. A mark left over from the blast would make this
    // number smaller.
    EXPECT_EQ(reached, 80u);
    again.ClearMarks();
}

TEST(ExplosionTest, ASecondPopOnABusyCellIsIgnored) {
    BoardWorld w;
    OpenPlainBoard(w);
    GameTile* cell = w.Tile({4, 4});
    // Both specials are registered without a step in between, so the second arrives while the
    // first explosion holds the cell.
    cell->RegisterBombPop(MakeSpecial(w, {4, 4}, EID::HORIZONTAL));
    cell->RegisterBombPop(MakeSpecial(w, {4, 4}, EID::VERTICAL));  // ignored: the cell is bombing
    ASSERT_TRUE(RunBlasts(w));
    const Drawing map = HitMap(w, {4, 4});
    // The vertical rocket would have hit column 4 of row 0, so an empty row 0 shows that its blast
    // never ran.
    EXPECT_EQ(map[0], ".........");
    EXPECT_EQ(map[4], "xxxx@xxxx");
}

// A combination set off on a cell whose explosion still runs plays all its own waves, and the cell stays
// bombing until the later one ends.
TEST(ExplosionTest, ACombinationOnABusyCellKeepsItsOwnRays) {
    BoardWorld w;
    OpenPlainBoard(w);
    GameTile* busy = w.Tile({4, 4});
    busy->RegisterBombPop(MakeSpecial(w, {4, 4}, EID::HORIZONTAL));
    w.Step(12);  // about half of the first blast's five waves
    busy->RegisterCombinePop(ECombine::CROSS, EColor::RED);
    // Counts the frames from the second registration until the cell is released; the limit of 600
    // keeps the loop finite.
    int bombingFrames = 0;
    while (busy->IsBombing && bombingFrames < 600) w.Step(), ++bombingFrames;
    // Twelve frames were about half of the first blast, so on its own it would free the cell after
    // roughly twelve more. Lasting beyond 16 takes the later blast.
    EXPECT_GT(bombingFrames, 16);  // the later blast's five waves, 0.065 s each
    const Drawing cross = HitMap(w, {4, 4});
    for (int y = 0; y < 9; ++y) {
        // Row 4 is also hit by the first rocket and proves nothing about the CROSS; the rest of
        // column 4 can only come from it.
        if (y != 4) {
            EXPECT_EQ(cross[size_t(y)][4], 'x') << y;
        }
    }
}

TEST(ExplosionTest, AKindWithoutRaysHoldsTheCellUntilItsFloorIsHit) {
    BoardWorld w;
    OpenPlainBoard(w);
    // A blocking visual elsewhere holds the animation gate for a while.
    w.scene.animation->ShowBomb(ECombine::BIG_RHOMBUS, EColor::RED, w.Tile({0, 0}));
    // The counter is static and shared by all worlds, so this also requires that nothing was
    // counted before ShowBomb.
    ASSERT_EQ(AnimationManager::AnimCount, 1);
    GameTile* cell = w.Tile({4, 4});
    MakeSpecial(w, {4, 4}, EID::FISH)->Pop(true);
    // The cell counts as bombing right after the pop, although this kind sends out no rays, and it
    // stays so while the gate is closed.
    EXPECT_TRUE(cell->IsBombing);
    w.harness.RunUntil([] { return AnimationManager::AnimCount == 0; }, 600);
    EXPECT_TRUE(cell->IsBombing);  // the gate opened this frame; the routine goes on in the next
    // The steps let the waiting routine resume and finish, after which the cell and the board both
    // report that nothing is bombing.
    w.Step(2);
    EXPECT_FALSE(cell->IsBombing);
    EXPECT_FALSE(w.scene.board->IsBombing());
}
