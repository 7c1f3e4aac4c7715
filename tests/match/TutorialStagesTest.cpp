// Every authored tutorial plays through to its end on its own stage: each swap a chapter asks for is one
// the stage's opening board makes, and no chapter holds the stage.
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "board/GameTile.h"
#include "core/DataContainer.h"
#include "match/StageManager.h"
#include "match/TutorialController.h"
#include "match/states/LogicManager.h"
#include "platform/services/Json.h"
#include "platform/services/Resources.h"
#include "support/BoardFixture.h"

namespace {

// Collects the stage number from each row of tutoDatas. If the resource fails to load, the list
// comes back empty, and the size check in the test reports that instead of letting the loop pass
// without running a stage.
std::vector<int> TutorialStages() {
    std::vector<int> out;
    auto text = engine::Resources::LoadText("PracticeTutorialData");
    if (!text) return out;
    const auto index = engine::json::Json::parse(*text);
    for (const auto& row : index["tutoDatas"]) out.push_back(row["stage"].get<int>());
    return out;
}

}  // namespace

TEST(TutorialStagesTest, EveryTutorialStagePlaysThroughItsChapters) {
    const std::vector<int> stages = TutorialStages();
    ASSERT_GE(stages.size(), 40u);
    for (int n : stages) {
        SCOPED_TRACE("stage " + std::to_string(n));
        // Built inside the loop, so each stage gets its own world and the previous one is torn
        // down first.
        boardtest::BoardWorld w;
        auto* data = DataContainer::GetInstance();
        data->LoadBaseMapData();
        data->LoadMapData(n);
        data->LoadTutoData();
        w.Play(*data->GetMapDataOrNULL(n));
        // Both parts are needed: the logic must be waiting for the player and the blocks must
        // accept a swap, or the first drag could come too early.
        auto turn = [&] { return w.scene.logic->GetStateName() == "WAITUSERINPUT" && w.scene.blocks->IsSwapAble; };
        ASSERT_TRUE(w.harness.RunUntil(turn, 1200));
        StageManager& stage = *w.scene.stage;
        TutorialController& t = *stage.tutorialController;
        ASSERT_TRUE(t.HasChapters());
        stage.TutorialStart();
        ASSERT_TRUE(stage.IsTutorialActive());
        // A move that finishes the stage ends the tutorial with it.
        for (size_t c = 0; c < t.Chapters().size() && !stage.VictoryLogicShow; ++c) {
            const TutorialChapter& chapter = t.Chapters()[c];
            // Chapters must advance one at a time. A chapter that was skipped or never finished
            // shows here, before its input is sent.
            ASSERT_EQ(t.ChapterNumber(), int(c));
            if (chapter.condition == ETutorialCondition::SWAP) {
                // Read before the drag, so the later check measures this swap alone.
                const int played = stage.MovesPlayed();
                GameTile* from = w.Tile(chapter.swapPosition);
                ASSERT_NE(from, nullptr);
                GameTile* to = from->GetConnectTileOrNull(chapter.swapDirection);
                ASSERT_NE(to, nullptr);
                w.harness.PressAt(from->transform()->position());
                w.harness.DragTo(to->transform()->position(), 3);
                w.harness.Release();
                // With c = 2 this waits for chapter number 3. The second condition covers a
                // winning swap, which may end the tutorial without raising the number.
                ASSERT_TRUE(w.harness.RunUntil([&] { return t.ChapterNumber() > int(c) || !stage.IsTutorialActive(); }, 900));
                EXPECT_EQ(stage.MovesPlayed(), played + 1) << "the asked swap makes a match";
            } else {
                ASSERT_EQ(chapter.condition, ETutorialCondition::TOUCH);
                // A touch chapter needs no tile, so the tap is given in screen coordinates. No
                // wait follows, so the next pass expects the chapter number to have moved already.
                w.harness.PressAtScreen({360, 900});
                w.harness.ReleaseAtScreen({360, 900});
            }
        }
        EXPECT_FALSE(stage.IsTutorialActive());
    }
}
