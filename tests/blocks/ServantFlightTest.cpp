#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "core/SoundManager.h"
#include "scenes/SharedServices.h"
#include "support/BlastFixture.h"

using namespace boardtest;

namespace {

int Plays(BoardWorld& w, const std::string& clip) {
    const auto& calls = w.harness.audioCalls();
    return int(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& c) { return c.clip == clip; }));
}

}  // namespace

// A blast across the shape destroys every block on its way into the master: the master still completes,
// with its sound, instead of waiting for flights that never land.
TEST(ServantFlightTest, AMasterWhoseFlightsAreAllLostStillCompletes) {
    for (bool allLost : {true, false}) {
        SCOPED_TRACE(allLost ? "all lost" : "none lost");
        BoardWorld w;
        engine::GameObject* sound = engine::GameObject::Create("SoundManager");
        scenes::SetUpSound(*sound, *sound->AddComponent<SoundManager>());
        w.Open(StageDrawing(std::vector<std::string>(9, ".........")).Blocks({
            "RGBYPRGBY", "GBYPRGBYP", "BYPRGBYPR", "YPRYRYPRG", "PRGBPRGBY", "RGBYRGBYP", "GBYPGBYPR",
            "BYPRBYPRG", "YPRGYPRGB"}).Build());
        // A line of four yellow across row 3 makes a line bomb; the other three fly into its master.
        MakeSpecial(w, {4, 3}, EID::NORMAL, EColor::YELLOW);
        MakeSpecial(w, {2, 3}, EID::NORMAL, EColor::YELLOW);
        auto* blocks = w.scene.blocks.get();
        ASSERT_TRUE(blocks->PopCheck(false));
        blocks->Pop();
        ASSERT_EQ(blocks->ItemList().size(), 1u);
        GameBlock* master = blocks->ItemList()[0].block.get();
        ASSERT_EQ(master->serventBlocks.size(), 3u);
        w.harness.ClearAudioCalls();
        if (allLost) {
            // A rocket at the row's end: the whole shape is hit while the flights run.
            MakeSpecial(w, {0, 3}, EID::HORIZONTAL);
            w.Tile({0, 3})->RegisterBombPop(w.Normal({0, 3}));
        }
        ASSERT_TRUE(RunBlasts(w));
        w.Step(30);
        EXPECT_TRUE(master->serventBlocks.empty());
        EXPECT_EQ(Plays(w, "Sounds/BlockCreateItem"), 1);
    }
}
