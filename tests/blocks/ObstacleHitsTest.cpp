/*
 * Opens a small drawn stage for each case, hits one obstacle through the helpers of
 * ObstacleDrive.h, then reads the block layers, hit points and mission counter to see what the hit
 * did. The first test is a table of kinds against kinds of hit; the others follow one rule each,
 * such as one damage per phase or a cover taking the hit. Each world is opened before any block is
 * looked up. A second hit on the same cell may be swallowed by the marks of the running phase, so
 * tests that need a fresh one end the phase or wave in between.
 */
#include <gtest/gtest.h>

#include "blocks/GameBlock.h"
#include "blocks/ObstacleDrive.h"
#include "blocks/obstacles/ChameleonBlock.h"
#include "blocks/obstacles/DuckPond.h"
#include "core/DataContainer.h"
#include "platform/anim/Animator.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;
using namespace obstacletest;

namespace {

// The "On" and plain "Blast" hits act on the obstacle's own cell, the "Beside" ones on the red
// block at its left, so a row shows whether the obstacle listens to its neighbour.
enum class Hit { MatchOn, MatchBeside, Blast, BlastBeside };

const char* HitName(Hit h) {
    switch (h) {
        case Hit::MatchOn: return "match on it";
        case Hit::MatchBeside: return "red match beside";
        case Hit::Blast: return "explosion";
        default: return "explosion beside";
    }
}

// The obstacle stands at (1, 1); a red plain block at (0, 1) makes the hits from beside. Kinds of the
// top layer cover a green plain block.
struct HitCase {
    EID id;
    // Used twice per row: as the colour of the placed object and in the packed mission kind. For
    // TURN_BOX it also selects the state, NONE for closed and RED for open.
    EColor colour;
    int hp;
    Hit hit;
    int hpAfter;  // -1: gone from the board
    // Independent of hpAfter: ACTINIARIA keeps its hit point and is still reported, while a BOX
    // going from 2 to 1 is not.
    bool counted;  // reported once to the missions
};

// The layer comes from the obstacle data table, so the table test looks for each kind where the
// game puts it. A kind without a row there is taken as NORMAL.
EDepth DepthOf(EID id) {
    const BlockProperty* row = DataContainer::GetInstance()->GetObstacleDataOrNULL(ToInt(id));
    return row ? row->depth : EDepth::NORMAL;
}

}  // namespace

// Rows that differ in one value isolate a rule: a red match beside breaks a red BOX_COLOR but
// leaves a blue one at 1, and METAL_BOX ignores the match beside yet loses a point to an
// explosion.
TEST(ObstacleHitsTest, EachKindTakesTheHitsItsFlagsAllowAndReportsWhenItBreaks) {
    const HitCase cases[] = {
        {EID::BOX, EColor::NONE, 1, Hit::MatchBeside, -1, true},
        {EID::BOX, EColor::NONE, 2, Hit::MatchBeside, 1, false},
        {EID::BOX, EColor::NONE, 1, Hit::Blast, -1, true},
        {EID::BOX, EColor::NONE, 1, Hit::BlastBeside, -1, true},
        {EID::BOX, EColor::NONE, 1, Hit::MatchOn, 1, false},
        {EID::BOX_COLOR, EColor::RED, 1, Hit::MatchBeside, -1, true},
        {EID::BOX_COLOR, EColor::BLUE, 1, Hit::MatchBeside, 1, false},
        {EID::GLASS_COLOR, EColor::RED, 1, Hit::BlastBeside, 1, false},
        {EID::GLASS_COLOR, EColor::RED, 1, Hit::Blast, -1, true},
        {EID::METAL_BOX, EColor::NONE, 2, Hit::MatchBeside, 2, false},
        {EID::METAL_BOX, EColor::NONE, 2, Hit::Blast, 1, false},
        {EID::OAK, EColor::NONE, 3, Hit::MatchBeside, 2, false},
        {EID::LAVA, EColor::NONE, 1, Hit::BlastBeside, -1, true},
        {EID::CLAM, EColor::NONE, 2, Hit::MatchBeside, 1, false},
        {EID::TIMEBOMB_ICE, EColor::BLUE, 1, Hit::MatchOn, -1, true},
        {EID::TIMEBOMB_ICE, EColor::BLUE, 1, Hit::MatchBeside, 1, false},
        {EID::CHAMELEON, EColor::BLUE, 1, Hit::MatchOn, -1, true},
        {EID::GIFTBOX, EColor::BLUE, 1, Hit::Blast, -1, true},
        {EID::GEAR_CORE, EColor::NONE, 1, Hit::Blast, 1, false},
        {EID::TURN_BOX, EColor::NONE, 1, Hit::Blast, 1, false},  // closed
        {EID::TURN_BOX, EColor::RED, 1, Hit::Blast, -1, true},   // open
        {EID::ACTINIARIA, EColor::NONE, 1, Hit::MatchBeside, 1, true},
        {EID::ACTINIARIA, EColor::NONE, 1, Hit::Blast, 1, true},
        {EID::ICE, EColor::NONE, 1, Hit::MatchBeside, -1, true},
        {EID::ICE, EColor::NONE, 2, Hit::Blast, 1, false},
        {EID::BANDAGE, EColor::NONE, 2, Hit::MatchBeside, 1, false},
        {EID::JAIL, EColor::NONE, 1, Hit::MatchOn, -1, true},
        {EID::JAIL, EColor::NONE, 1, Hit::MatchBeside, 1, false},
    };
    for (const HitCase& c : cases) {
        // Names the row in a failure message, since all rows share the same checks below.
        SCOPED_TRACE(std::string(EnumName(c.id)) + " " + std::string(EnumName(c.colour)) + " hp " +
                     std::to_string(c.hp) + ", " + HitName(c.hit));
        BoardWorld w;
        // A top-layer kind needs a plain block to cover, so the centre is drawn G; any other kind
        // has its centre drawn x and the object placed there.
        const bool top = DepthOf(c.id) == EDepth::TOP;
        w.Open(StageDrawing({"...", "...", "..."})
                   .Blocks({"GBY", top ? "RGP" : "RxP", "BGY"})
                   .Object({1, 1}, c.id, 0, ToInt(c.colour), c.hp)
                   .Missions({stagedata::PackKind(5, c.id, c.colour)})
                   .Build());
        const EDepth depth = DepthOf(c.id);
        // Must come before the hit: an obstacle that was never placed would otherwise pass the
        // "gone" check of the rows with -1.
        ASSERT_NE(On(w, {1, 1}, depth), nullptr);
        switch (c.hit) {
            case Hit::MatchOn: MatchPop(w, {1, 1}); break;
            case Hit::MatchBeside: MatchPop(w, {0, 1}); break;
            case Hit::Blast: Blast(w, {1, 1}); break;
            case Hit::BlastBeside: Blast(w, {0, 1}); break;
        }
        GameBlock* after = On(w, {1, 1}, depth);
        if (c.hpAfter < 0) {
            // An empty layer and a block of another kind both count as gone, because something
            // else may take the slot once the obstacle breaks.
            EXPECT_TRUE(!after || after->ID() != c.id) << "still on the board";
        } else {
            ASSERT_TRUE(after && after->ID() == c.id) << "left the board";
            EXPECT_EQ(after->HP(), c.hpAfter);
        }
        // The cover has to use up the hit, even when it breaks: a match on a JAIL with one hit
        // point removes the jail and leaves the green block.
        if (top && c.hit != Hit::MatchBeside) {
            EXPECT_NE(w.Normal({1, 1}), nullptr) << "the covered block went too";
        }
        // The mission starts at 5, so one report leaves 4. A double report would leave 3 and fail
        // as well.
        EXPECT_EQ(Remaining(c.id), c.counted ? 4 : 5);
    }
}

// The box goes 3 to 2 on the first match and ignores the second; after the phase ends it goes 2 to
// 1 on the first explosion and ignores the other.
TEST(ObstacleHitsTest, OnePopPhaseDamagesACellOnce) {
    BoardWorld w;
    // Two red matches on both sides of a box of three hit points.
    w.Open(StageDrawing({"...", "...", "..."}).Blocks({"GBY", "RxR", "BGY"}).Object({1, 1}, EID::BOX, 0, 6, 3).Build());
    MatchPop(w, {0, 1});
    MatchPop(w, {2, 1});
    EXPECT_EQ(w.Normal({1, 1})->HP(), 2);
    EndPhase(w);
    Blast(w, {1, 1});
    Blast(w, {1, 1});
    EXPECT_EQ(w.Normal({1, 1})->HP(), 1) << "a new phase hits again, but only once";
}

TEST(ObstacleHitsTest, AFloorUnderABlockIsHitInThePhaseTheBlockWasDamaged) {
    BoardWorld w;
    w.Open(StageDrawing({"..", ".."})
               .Blocks({"RG", "BY"})
               .Object({0, 0}, EID::GOLD, 0, 6, 1)
               .Missions({stagedata::PackKind(3, EID::GOLD, EColor::NONE)})
               .Build());
    // A single explosion does both jobs: it destroys the red block and, with no phase end in
    // between, breaks the floor beneath it. The mission then drops from 3 to 2.
    Blast(w, {0, 0});
    EXPECT_EQ(w.Normal({0, 0}), nullptr);
    EXPECT_EQ(On(w, {0, 0}, EDepth::FLOOR), nullptr) << "the gold under it broke in the same phase";
    EXPECT_EQ(Remaining(EID::GOLD), 2);
}

TEST(ObstacleHitsTest, AJailTakesTheMatchMeantForTheObstacleInside) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."})
               .Blocks({"GBY", "RxP", "BGY"})
               .Object({1, 1}, EID::TIMEBOMB_ICE, 9, ToInt(EColor::BLUE), 1)
               .Object({1, 1}, EID::JAIL, 0, 6, 1)
               .Build());
    // The pop is called on the block inside, yet the jail is what breaks. A bare TIMEBOMB_ICE with
    // one hit point is gone after this same match, as the table above shows, so its survival here
    // proves the jail took the hit.
    MatchPop(w, {1, 1});
    EXPECT_EQ(w.Tile({1, 1})->GetTopBlockOrNull(), nullptr) << "the jail broke";
    ASSERT_NE(w.Normal({1, 1}), nullptr);
    EXPECT_EQ(w.Normal({1, 1})->ID(), EID::TIMEBOMB_ICE);
}

// The contents are random, so the checks accept every permitted outcome and repeat over eight
// boxes instead of expecting one result.
TEST(ObstacleHitsTest, AGiftBoxAlwaysLeavesASpecialOfABasicColour) {
    BoardWorld w;
    // Eight gift boxes, each bombed open; their contents are drawn anew for each.
    StageDrawing stage({"....", "....", "....", "...."});
    stage.Blocks({"xxxx", "xxxx", "GRBY", "YGRB"});
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) stage.Object({x, y}, EID::GIFTBOX, 0, ToInt(EColor::RED), 1);
    w.Open(stage.Build());
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) Blast(w, {x, y});
    // Runs after all the explosions, because the specials are looked up only once this step has
    // replaced the opened boxes.
    w.scene.blocks->CreateGiftBlock();
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) {
            GameBlock* gift = w.Normal({x, y});
            ASSERT_NE(gift, nullptr);
            const EID id = gift->ID();
            EXPECT_TRUE(id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::COLOR_BOMB);
            // The colour bomb is left out of the colour check; for the other specials a basic
            // colour is one whose enum value lies below ORANGE.
            if (id != EID::COLOR_BOMB) {
                EXPECT_LT(ToInt(gift->Color()), ToInt(EColor::ORANGE));
            }
        }
}

TEST(ObstacleHitsTest, AnActiniariaCountsEachWaveOnceAndNeverBreaks) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."})
               .Blocks({"GBY", "RxR", "BGY"})
               .Object({1, 1}, EID::ACTINIARIA, 0, 6, 1)
               .Missions({stagedata::PackKind(9, EID::ACTINIARIA, EColor::NONE)})
               .Build());
    Blast(w, {1, 1});
    Blast(w, {1, 1});
    EXPECT_EQ(Remaining(EID::ACTINIARIA), 8) << "a second explosion in the same wave counts nothing";
    // Only the block manager's half of the phase end is needed here: it clears the mark that made
    // the second explosion count nothing.
    w.scene.blocks->BombEnd();
    Blast(w, {1, 1});
    // From 8, the explosion gives 7 and the two side matches 6 and 5. The matches count although
    // they fall in the same wave as the explosion, so the limit of one applies to explosions, not
    // to side pops.
    MatchPop(w, {0, 1});
    MatchPop(w, {2, 1});
    EXPECT_EQ(Remaining(EID::ACTINIARIA), 5) << "a new wave and each side pop count again";
    ASSERT_NE(w.Normal({1, 1}), nullptr);
    EXPECT_EQ(w.Normal({1, 1})->ID(), EID::ACTINIARIA);
}

TEST(ObstacleHitsTest, ASpecialBornOnAChameleonFiresAndLeavesWhenPopped) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."})
               .Blocks({"GBY", "RxP", "BGY"})
               .Object({1, 1}, EID::CHAMELEON, 0, ToInt(EColor::BLUE), 1)
               .Build());
    auto* chameleon = dynamic_cast<ChameleonBlock*>(w.Normal({1, 1}));
    ASSERT_NE(chameleon, nullptr);
    // The choice is only stored here; CreateSpecialBlock below carries it out. The same object
    // then changes kind, which is why the pointer is still used afterwards.
    chameleon->SetMasterBlock(EItem::HORIZONTAL_BOMB);
    w.scene.blocks->CreateSpecialBlock();
    ASSERT_EQ(chameleon->ID(), EID::HORIZONTAL);
    EXPECT_FALSE(chameleon->ChangeColorSprite->gameObject()->activeSelf()) << "it shows as the special";
    // Comes after the creation and before the pop, so that the new special is popped as an
    // ordinary block and no longer as a master.
    w.scene.blocks->SetNotMasterBlock();
    MatchPop(w, {1, 1});
    EXPECT_EQ(w.Normal({1, 1}), nullptr);
}

TEST(ObstacleHitsTest, AnObstaclesAnimatorSleepsAtRestAndWakesToShakeWhenHit) {
    BoardWorld w;
    // Three hit points let the box survive the match, so the pointer taken below stays usable
    // through the whole shake.
    w.Open(StageDrawing({"...", "...", "..."}).Blocks({"GBY", "RxP", "BGY"}).Object({1, 1}, EID::BOX, 0, 6, 3).Build());
    GameBlock* box = w.Normal({1, 1});
    w.Step(3);
    ASSERT_NE(box->animator, nullptr);
    EXPECT_FALSE(box->animator->enabled()) << "an idle obstacle costs its frame nothing";
    MatchPop(w, {0, 1});
    // Four frames land inside the shake, where the rotation is not zero; the 40 frames later on
    // are enough for it to finish and the animator to switch off again.
    w.Step(4);
    EXPECT_TRUE(box->animator->enabled());
    EXPECT_NE(box->transform()->localRotation(), 0.f) << "it shakes";
    w.Step(40);
    EXPECT_FALSE(box->animator->enabled());
    EXPECT_FLOAT_EQ(box->transform()->localRotation(), 0.f);
}

TEST(ObstacleHitsTest, ADucksPondShowsTheDuckAboveTheWaterOnItsLastHitPoint) {
    BoardWorld w;
    w.Open(StageDrawing({"...", "...", "..."})
               .Blocks({"GBY", "RGP", "BGY"})
               .Object({1, 1}, EID::RELIC_IN_INVISIBLE_BOX, 0, 6, 2)
               .Build());
    auto* pond = dynamic_cast<DuckPond*>(w.Tile({1, 1})->GetTopBlockOrNull());
    ASSERT_NE(pond, nullptr);
    // Read before the hit, so the orders of the duck and its cover are measured against the water
    // as it was at two hit points.
    const int water = pond->Renderer()->sortingOrder;
    MatchPop(w, {0, 1});
    w.Step(3);
    EXPECT_EQ(pond->HP(), 1);
    EXPECT_EQ(pond->duckRender->sortingOrder, water + 1);
    EXPECT_EQ(pond->coverRender->sortingOrder, water + 2);
}
