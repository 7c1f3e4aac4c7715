/*
 * Hits objects that cover several cells and checks what each of them loses, or how it moves. Boxes
 * give up their parts, a tablet leaves once the floor under it is gone, and a gear carries the
 * blocks of its ring around a core. The tests draw a small board, strike it through MatchPop,
 * Blast or BombPop, and call EndPhase to close a wave. Hits made before that call belong to the
 * same wave, which matters for boxes that lose one part per wave. Progress is read from the active
 * parts and from the mission counts.
 */
#include <gtest/gtest.h>

#include "blocks/BigObject.h"
#include "blocks/Gear.h"
#include "blocks/GearCore.h"
#include "blocks/ObstacleDrive.h"
#include "blocks/SideBigObject.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;
using namespace obstacletest;

namespace {

// A part counts while its pointer is set and its object is active, so parts that were taken but
// remain in the list as inactive objects are not counted.
int PartsLeft(const BigObject* big) {
    int n = 0;
    for (const auto& p : big->subParts) n += p && p->gameObject()->activeSelf();
    return n;
}

// Gives null when there is no big object and also when there are several, so a test never goes on
// with an arbitrary one.
BigObject* OnlyBig(BoardWorld& w) {
    const auto bigs = w.scene.board->BigObjects();
    return bigs.size() == 1 ? bigs[0] : nullptr;
}

// A 4 by 4 board with a box of the kind on (1, 1) to (2, 2) and plain blocks around it.
StageDrawing BoxStage(EID id, EColor colour = EColor::NONE) {
    StageDrawing s({"....", "....", "....", "...."});
    // The x cells are the four the box covers. The mission asks for nine, so a single count leaves
    // 8 and the mission stays open.
    s.Blocks({"RGRG", "BxxB", "YxxY", "GRGR"}).Object({1, 1}, id, 0, ToInt(colour), 1);
    s.Missions({stagedata::PackKind(9, id, EColor::NONE)});
    return s;
}

}  // namespace

TEST(BigObjectTest, ABoxLosesOnePartPerWaveAndGoesWithItsLast) {
    BoardWorld w;
    w.Open(BoxStage(EID::BIG_SIDE).Build());
    BigObject* box = OnlyBig(w);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(PartsLeft(box), 4);
    for (int wave = 1; wave <= 4; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        // A match beside it and a blast on it in the same wave.
        MatchPop(w, {0, 1});
        // The match at (0, 1) touches the box from the left and the blast strikes its cell (2, 2).
        // Two hits in one wave must still cost one part, so the waves leave 3, 2, 1 and 0.
        w.Tile({2, 2})->BombPop();
        EXPECT_FALSE(w.scene.board->CheckEndBigAnim()) << "the pop state waits for the part to fly off";
        w.Step(40);
        // After the fourth wave the box may already be gone, so its pointer is not read again.
        if (wave < 4) {
            EXPECT_EQ(PartsLeft(box), 4 - wave);
            EXPECT_TRUE(w.scene.board->CheckEndBigAnim());
        }
        EndPhase(w);
        // The match used up the block at (0, 1); the next wave needs a new one there to match.
        w.Put({0, 1}, EID::NORMAL, BlockProperty::PlainDefault(), EColor::BLUE);
    }
    EXPECT_TRUE(w.scene.board->BigObjects().empty());
    for (Vector2Int at : {Vector2Int{1, 1}, Vector2Int{2, 1}, Vector2Int{1, 2}, Vector2Int{2, 2}})
        EXPECT_EQ(w.Normal(at), nullptr);
    // Nine less one: this box counts once as a whole, not once for each of its four parts.
    EXPECT_EQ(Remaining(EID::BIG_SIDE), 8);
}

TEST(BigObjectTest, AColourBoxGivesUpOnlyPartsOfTheMatchingColour) {
    {
        // The inner scope closes the first world before the second opens. A box without a colour
        // of its own gets five parts of different colours, in this order.
        BoardWorld w;
        w.Open(BoxStage(EID::BIG_SIDE_COLOR).Build());
        std::vector<EColor> colours;
        for (const auto& p : OnlyBig(w)->subParts) colours.push_back(p->Color);
        EXPECT_EQ(colours, (std::vector<EColor>{EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE}));
    }
    BoardWorld w;
    w.Open(BoxStage(EID::BIG_SIDE_COLOR, EColor::BLUE).Build());
    BigObject* box = OnlyBig(w);
    for (const auto& p : box->subParts) EXPECT_EQ(p->Color, EColor::BLUE);
    MatchPop(w, {1, 0});  // red: it only shakes
    EXPECT_EQ(PartsLeft(box), 5);
    MatchPop(w, {0, 1});  // blue
    EXPECT_EQ(PartsLeft(box), 4);
    EXPECT_EQ(Remaining(EID::BIG_SIDE_COLOR), 8) << "each part counts as it is taken";
    // The block at (3, 1) is blue as well, but no EndPhase has come since the last part was taken,
    // so the box keeps its 4.
    MatchPop(w, {3, 1});
    EXPECT_EQ(PartsLeft(box), 4) << "one part per wave";
}

TEST(BigObjectTest, ADirectionBoxLosesThePlateFacingTheHitAndFiresOnceWhenEmpty) {
    BoardWorld w;
    w.Open(BoxStage(EID::BIG_SIDE_DIRECTION).Build());
    BigObject* box = OnlyBig(w);
    ASSERT_EQ(PartsLeft(box), 8);
    MatchPop(w, {1, 0});  // above the left-top cell: only its top plate goes
    EXPECT_EQ(PartsLeft(box), 7);
    MatchPop(w, {0, 1});  // left of it: its left plate
    EXPECT_EQ(PartsLeft(box), 6);
    // Each of the four cells carries two plates. The two matches have stripped (1, 1), so the
    // three blasts that follow leave 4, 2 and 0, and the box breaks only with the last.
    Blast(w, {2, 1});  // a bomb takes both plates of its cell
    EXPECT_EQ(PartsLeft(box), 4);
    Blast(w, {1, 2});
    EXPECT_FALSE(w.scene.blocks->IsRainbowBoxBroken());
    Blast(w, {2, 2});
    EXPECT_EQ(PartsLeft(box), 0);
    EXPECT_TRUE(w.scene.blocks->IsRainbowBoxBroken());
    // More hits on the emptied box in the same cascade.
    MatchPop(w, {3, 2});
    EndPhase(w);
    Blast(w, {2, 2});
    // The emptied box was hit again both before and after EndPhase. Had a later hit queued it a
    // second time, the flag would still be set once the firing has ended.
    w.scene.blocks->ActiveRainbowBox();
    auto* blocks = w.scene.blocks.get();
    // The two colour bombs' blast plays its visual to the end first.
    EXPECT_TRUE(w.harness.RunUntil([blocks] { return blocks->IsEndObstacleActive; }, 300));
    EXPECT_FALSE(w.scene.blocks->IsRainbowBoxBroken()) << "queued once, fired once";
    EXPECT_TRUE(w.scene.board->BigObjects().empty());
}

TEST(BigObjectTest, APartNeverTakesAMatchPop) {
    BoardWorld w;
    w.Open(BoxStage(EID::BIG_SIDE).Build());
    // The match is aimed at a cell under the box itself, not beside it: no part goes and the cell
    // keeps its block.
    MatchPop(w, {1, 1});
    EXPECT_EQ(PartsLeft(OnlyBig(w)), 4);
    EXPECT_NE(w.Normal({1, 1}), nullptr);
}

TEST(BigObjectTest, ATabletIsCollectedInTheFrameItsLastFloorGoes) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "..."})
               .Blocks({"RGB", "BRG"})
               .Object({0, 0}, EID::TABLET, 3, 6, 1)  // kind 1: two cells across
               .Object({0, 0}, EID::TABLET_FLOOR, 0, 6, 1)
               .Object({1, 0}, EID::TABLET_FLOOR, 0, 6, 1)
               .Missions({stagedata::PackKind(2, EID::TABLET, EColor::NONE)})
               .Build());
    ASSERT_EQ(w.scene.board->Tablets().size(), 1u);
    Blast(w, {0, 0});
    w.Step();
    EXPECT_EQ(w.scene.board->Tablets().size(), 1u) << "half covered, it stays";
    // Closes the first blast's phase, so the second floor goes in a phase of its own. The tablet
    // counts once although it had two floors, which takes the mission from 2 to 1.
    EndPhase(w);
    Blast(w, {1, 0});
    w.Step();
    EXPECT_TRUE(w.scene.board->Tablets().empty());
    EXPECT_EQ(Remaining(EID::TABLET), 1);
}

TEST(BigObjectTest, TwoGearsTurnTheirRingsInOneFrameAndCarryAGapAlong) {
    BoardWorld w;
    StageDrawing stage({"......", "......", "......"});
    stage.Blocks({"RGBYPR", "YxBGxY", "BPRBRP"});
    // Each gear covers three by three cells from its left-top corner, which puts the cores on the
    // x cells (1, 1) and (4, 1).
    stage.Object({0, 0}, EID::GEAR, 0, 6, 1).Object({3, 0}, EID::GEAR, 1, 6, 1);  // the second turns the other way
    w.Open(stage.Build());
    ASSERT_EQ(w.scene.board->Gears().size(), 2u);
    // Empty the left-top cell of the first ring.
    Blast(w, {0, 0});
    EndPhase(w);
    const auto before = w.Colours();
    w.scene.board->MovingGear();
    // One frame in, the turn must still be under way; IsRailEnd turns true only after the blocks
    // have arrived.
    w.Step();
    EXPECT_FALSE(w.scene.board->IsRailEnd);
    w.Step(60);
    EXPECT_TRUE(w.scene.board->IsRailEnd);
    const auto after = w.Colours();
    // Clockwise on the screen: the top row moves right, the right column down, and so on.
    EXPECT_EQ(after[0][1], '.') << "the gap moved on";
    // Each ring moves by one cell. In the first, the Y of (0, 1) comes up into the corner and the
    // G of (1, 0) goes right to (2, 0). In the second, the P of (4, 0) goes left to (3, 0) and the
    // Y there goes down.
    EXPECT_EQ(after[0][0], before[1][0]);
    EXPECT_EQ(after[0][2], before[0][1]);
    EXPECT_EQ(after[1][1], before[1][1]) << "the core stays";
    // The second gear turns the other way.
    EXPECT_EQ(after[0][3], before[0][4]);
    EXPECT_EQ(after[1][3], before[0][3]);
}

TEST(BigObjectTest, TappingTheCoreReversesItsGear) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."}).Blocks({"RGB", "YxB", "BPR"}).Object({0, 0}, EID::GEAR, 0, 6, 1).Build());
    Gear* gear = w.scene.board->Gears()[0].get();
    auto* core = dynamic_cast<GearCore*>(w.Normal({1, 1}));
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(gear->IsClockwise());
    engine::PointerEventData press;
    core->OnPointerDown(press);
    EXPECT_FALSE(gear->IsClockwise());
    // A clockwise walk of the ring from (0, 0) ends at (0, 1), so the reversed list begins there.
    // The tap takes effect at once, with no frame in between.
    EXPECT_EQ(gear->Tiles().front()->Matrix(), (Vector2Int{0, 1})) << "the ring order reversed";
}
