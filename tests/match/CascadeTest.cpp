/*
 * Plays small drawn boards through the match states and checks where the blocks end up, which
 * states were walked and what the stage counted. A drawing becomes a board in a BoardWorld, is
 * stepped frame by frame until it rests, and is then compared as a character grid or through the
 * stage's counters. Moves are made on the tile itself and not by the pointer, so the pop state is
 * entered by hand after them. Tests whose refills draw random blocks set the seed first, so that
 * their runs repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/SoundManager.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "match/states/PopLogic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;
using Names = std::vector<std::string>;

namespace {

// Steps until the player's turn with nothing moving; false when it does not come within `frames`.
bool Settle(BoardWorld& w, int frames = 1200) {
    // The step comes before the look, so a call with `frames` at 1 advances the match by one frame
    // and tells whether it now rests. The tests below loop over such calls to inspect the board
    // between frames.
    for (int i = 0; i < frames; ++i) {
        w.Step();
        if (w.scene.logic->GetStateName() == "WAITUSERINPUT" && w.scene.blocks->IsMovingEnd() &&
            !w.scene.blocks->IsDropMoving())
            return true;
    }
    return false;
}

// The board as 'o' (a block on the NORMAL layer), '.' (an empty cell) and '#' (no cell, VOID or LADDER).
std::vector<std::string> Occupancy(const BoardWorld& w, Vector2Int size) {
    // Rows come first, so cell (x, y) is out[y][x], the layout of the drawings and of the expected
    // grids. A cell left at '#' is one that holds no block by its kind.
    std::vector<std::string> out(size_t(size.y), std::string(size_t(size.x), '#'));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            GameTile* t = w.Tile({x, y});
            if (!t || t->TileKind() == ETileKind::VOID || t->TileKind() == ETileKind::LADDER) continue;
            out[size_t(y)][size_t(x)] = t->NormalBlock() ? 'o' : '.';
        }
    return out;
}

// Each end of a tunnel carries the packed cell of the other end: the entrance at (0, 1) gets
// Pack(0, 3) and the exit at (0, 3) gets Pack(0, 1).
int Pack(int x, int y) { return stagedata::PackCell(x, y); }

// The player's swap, then the match goes to the pop state as the player's turn does after a swap.
void Swap(BoardWorld& w, Vector2Int cell, EDirection direction) {
    // The swap has to finish before the look for matches, so up to 60 frames pass while the swap
    // count is above zero. The state is changed only if the match still waits for the player; a
    // match that has moved on by itself is left alone.
    w.Tile(cell)->Swap(direction);
    for (int i = 0; i < 60 && w.scene.blocks->SwapCount() > 0; ++i) w.Step();
    if (w.scene.logic->GetStateName() == "WAITUSERINPUT") w.scene.logic->ChangeLogicState<PopLogic>();
}

}  // namespace

// The Latin square of three colours has no line in a row or a column, so the opening look finds
// nothing and neither ITEM_CREATE nor DROP may appear in the walk. Five frames are enough to reach
// the turn.
TEST(CascadeTest, ASettledBoardReachesThePlayersTurnThroughTheObstacleStateWithoutTheObstaclesActing) {
    BoardWorld w;
    w.Play(StageDrawing({"SSS", "...", "EEE"}).Blocks({"RGB", "GBR", "BRG"}).Build());
    EXPECT_EQ(w.scene.logic->GetStateName(), "MAPSETTING");
    w.Step(5);
    EXPECT_EQ(w.states, (Names{"MAPSETTING", "POP", "OBSTACLE", "WAITUSERINPUT"}));
    EXPECT_TRUE(w.scene.blocks->IsSwapAble);
}

// Each board starts with holes (kept empty by the stage) or a match; the cascade fills what its drop
// paths reach and then settles.
TEST(CascadeTest, BoardsSettleAlongTheirDropPaths) {
    // In the block rows '-' marks a hole. `settled` is the expected Occupancy grid, and its own
    // width and height also say how much of the board to read, so its rows must be equally long.
    // With the barrier at (0, 2), for example, the START fills rows 0 and 1 while the holes in
    // rows 2 and 3 stay, which gives o, o, '.', '.'.
    struct Case {
        const char* name;
        StageDrawing stage;
        std::vector<std::string> settled;
    };
    const Case cases[] = {
        {"a column refills from its START after a match", StageDrawing({"SSS", "...", "...", "EEE"}).Blocks({"GBY", "BYG", "YGB", "RRR"}),
         {"ooo", "ooo", "ooo", "ooo"}},
        {"ladders pass the fall on", StageDrawing({"S", ".", "L", "L", ".", "E"}).Blocks({"", "", "", "", "-", "-"}),
         {"o", "o", "#", "#", "o", "o"}},
        {"a tunnel carries blocks across a gap",
         StageDrawing({"S", ".", "#", ".", "E"})
             .Blocks({"", "", "", "-", "-"})
             .Object({0, 1}, EID::TUNNEL_ENTRANCE, Pack(0, 3))
             .Object({0, 3}, EID::TUNNEL_EXIT, Pack(0, 1)),
         {"o", "o", "#", "o", "o"}},
        {"a barrier stops the fall", StageDrawing({"S", ".", ".", "E"}).Blocks({"", "", "-", "-"}).Object({0, 2}, EID::BARRICADE, 0),
         {"o", "o", ".", "."}},
        {"a diagonal fall passes a staying box",
         StageDrawing({"SS", "..", "..", "EE"}).Blocks({"RG", "GR", " B", "-Y"}).Object({0, 2}, EID::BOX),
         {"oo", "oo", "oo", "oo"}},
        {"a box that lets nothing in is passed diagonally",
         StageDrawing({"SS", "..", "..", "EE"})
             .Blocks({"", "-", "-", "-"})
             .Object({0, 1}, EID::RELIC_IN_INVISIBLE_BOX, 0, ToInt(EColor::RED), 2),
         {"oo", ".o", "oo", "oo"}},
        {"upwards", StageDrawing({"E", ".", ".", "S"}).Drops({"^", "^", "^", "^"}).Blocks({"-", "-", "", ""}),
         {"o", "o", "o", "o"}},
        {"leftwards", StageDrawing({"E..S"}).Drops({"<<<<"}).Blocks({"--"}), {"oooo"}},
        {"rightwards", StageDrawing({"S..E"}).Drops({">>>>"}).Blocks({"  --"}), {"oooo"}},
        {"two START walks that meet both fall", StageDrawing({"S#S", ".<<", "E##"}).Blocks({"", "--", "-"}),
         {"o#o", "ooo", "o##"}},
        {"an END that no START reaches gathers what is above it, and the START beside feeds it diagonally",
         StageDrawing({"S.", "E.", "#E"}).Blocks({"", " -", " -"}), {"o.", "oo", "#o"}},
    };
    for (const Case& c : cases) {
        // Seeding inside the loop gives each case the same refill whatever ran before it, so cases
        // can be added or reordered without changing the others.
        engine::Random::InitState(11);
        BoardWorld w;
        w.Play(c.stage.Build());
        // A board that still moves has no final grid to compare, hence the assertion that ends the
        // test here.
        ASSERT_TRUE(Settle(w)) << c.name;
        const Vector2Int size{int(c.settled.front().size()), int(c.settled.size())};
        EXPECT_EQ(Occupancy(w, size), c.settled) << c.name;
    }
}

// Every DROP visit while blocks fall hands back to POP; one "DROP POP" stands for a run of them.
Names Hops(const Names& states) {
    // Walk DROP, POP, DROP, POP: when the second POP arrives the list ends in DROP, POP, DROP, so
    // the last DROP is taken off and the POP is not added, leaving one DROP, POP. An ITEM_CREATE
    // in between breaks the pattern, so separate matches stay apart.
    Names out;
    for (const std::string& s : states) {
        const size_t n = out.size();
        if (s == "POP" && n >= 3 && out[n - 1] == "DROP" && out[n - 2] == "POP" && out[n - 3] == "DROP") {
            out.pop_back();
            continue;
        }
        out.push_back(s);
    }
    return out;
}

// No START cells: nothing drops in, so the cascade after the swap is fixed: three matches, one after the other.
TEST(CascadeTest, AMoveWalksTheCascadeStatesAndTheThirdMatchPlaysTheComboSound) {
    // The swap brings G down to (2, 4) and completes GGG in the bottom row. The three columns
    // above fall by one, which lines up GGG at (1, 3) to (3, 3). When those go, column 3 closes up
    // to RRR in rows 2 to 4, the third match, and what is left has no line.
    BoardWorld w;
    engine::AudioClip combo{"ComboMatch", "", 1, -1};
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->SFXSource.emplace_back(sound->gameObject()->AddComponent<engine::AudioSource>());
    sound->ComboMatch = &combo;
    w.Play(StageDrawing({"....", "....", "....", "....", "EEEE"})
               .Blocks({"YGGY", "RYBR", "YGGR", "GBGG", "GGBR"})
               .Build());
    ASSERT_TRUE(Settle(w));
    // The opening look has already left states and perhaps sounds behind; both records start empty
    // so that the checks cover the move alone.
    w.states.clear();
    w.harness.ClearAudioCalls();

    Swap(w, {2, 3}, EDirection::DOWN);
    std::vector<int> combosHeardAt;  // the combo count whenever the sound was heard
    for (int i = 0; i < 1200 && !Settle(w, 1); ++i) {
        // The calls are cleared after each frame, so a sound is noted once and together with the
        // combo count of the frame in which it was heard.
        for (const auto& call : w.harness.audioCalls())
            if (call.clip == "ComboMatch") combosHeardAt.push_back(w.scene.stage->ComboCount);
        w.harness.ClearAudioCalls();
    }
    EXPECT_EQ(w.scene.stage->ComboCount, 3);
    // A single 3 proves two things: the sound was heard once, and not at the first or second
    // match.
    EXPECT_EQ(combosHeardAt, std::vector<int>{3});

    Names hops = Hops(w.states);
    ASSERT_FALSE(hops.empty());
    EXPECT_EQ(hops.back(), "WAITUSERINPUT");
    // The last state is checked before this cut. What follows the first OBSTACLE is dropped, so
    // the comparison covers the cascade only.
    hops.erase(std::find(hops.begin(), hops.end(), "OBSTACLE") + 1, hops.end());
    EXPECT_EQ(hops, (Names{"POP", "ITEM_CREATE", "DROP", "POP", "ITEM_CREATE", "DROP", "POP", "ITEM_CREATE", "DROP",
                           "POP", "OBSTACLE"}));
}

// Swapping (0, 1) to the right puts R at (1, 1) between the R of (1, 0) and that of (1, 2). The
// cleared middle column refills from its START, and the relic comes down it to the E cell at (1,
// 2).
TEST(CascadeTest, ARelicDropsAfterTheFirstTurnFallsToItsTargetAndIsCollected) {
    engine::Random::InitState(5);
    BoardWorld w;
    w.Play(StageDrawing({"SSS", "...", "EEE"})
               .Blocks({"YRB", "RGY", "BRG"})
               .Missions({stagedata::PackKind(1, EID::DROP_RELIC1, EColor::NONE)})
               .Build());
    ASSERT_TRUE(Settle(w));
    EXPECT_TRUE(w.scene.blocks->GetBlocksToUseID(EID::DROP_RELIC1).empty()) << "none before the first turn";
    bool seenOnTarget = false;
    Swap(w, {0, 1}, EDirection::RIGHT);  // the middle column matches and empties
    // The relic is gone again by the time the board rests, so its stay on the target can be seen
    // only by looking between frames.
    for (int i = 0; i < 1200 && !Settle(w, 1); ++i)
        if (GameBlock* b = w.Normal({1, 2}); b && b->ID() == EID::DROP_RELIC1) seenOnTarget = true;
    EXPECT_TRUE(seenOnTarget);
    EXPECT_TRUE(w.scene.blocks->GetBlocksToUseID(EID::DROP_RELIC1).empty()) << "collected at the target";
    EXPECT_EQ(w.scene.stage->GetMissions().front().count, 0);
    EXPECT_TRUE(w.scene.stage->IsStageClear());
    EXPECT_EQ(Occupancy(w, {3, 3}), (std::vector<std::string>{"ooo", "ooo", "ooo"}));
}

// A match under jails is found again after each hit until the jails break; then it pops for real. No
// match repeats without end.
TEST(CascadeTest, AJailedLinePopsOnceAndItsJailsTakeTheHit) {
    // The line is there from the start, so no swap is needed. With hp 1 at least two combos are
    // expected, with hp 2 at least three; the bound is open upwards because random refills may
    // match as well.
    for (int hp : {1, 2}) {
        engine::Random::InitState(2);
        BoardWorld w;
        StageDrawing d = StageDrawing({"SSS", "...", "...", "EEE"}).Blocks({"GBY", "BYG", "YGB", "RRR"});
        for (int x = 0; x < 3; ++x) d.Object({x, 3}, EID::JAIL, 0, ToInt(EColor::NONE), hp);
        w.Play(d.Build());
        ASSERT_TRUE(Settle(w)) << hp;
        EXPECT_TRUE(w.scene.blocks->GetBlocksToUseID(EID::JAIL).empty()) << hp;
        EXPECT_GE(w.scene.stage->ComboCount, hp + 1) << "one match per jail hit, then the line itself";
    }
}
