#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "match/EditorAutoModeControll.h"
#include "match/GameUI.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/ui/Image.h"
#include "support/BoardFixture.h"

using boardtest::BoardWorld;
using boardtest::StageDrawing;
using engine::Vector2Int;
using Names = std::vector<std::string>;

namespace {

// No START cells, so nothing refills: a few rows whose only matches are the ones drawn. A stage without
// missions is won as soon as the player may act, so the boards that test the turn keep one open.
StageMapData Board(std::vector<std::string> blocks, int moves = 20, std::vector<int> missions = {}) {
    std::vector<std::string> cells;
    for (const auto& row : blocks) cells.push_back(std::string(row.size(), '.'));
    StageMapData d = StageDrawing(cells).Blocks(blocks).Missions(missions).Build();
    d.moveCount = moves;
    return d;
}

int Mission(int count, EColor colour) { return stagedata::PackKind(count, EID::NORMAL, colour); }

// A match played to its end, by a person's drags or by the automatic turn, with the result taken the way
// a run without a person takes it.
struct Match {
    BoardWorld w;
    std::optional<StageManager::StageResult> result;
    int flightsAtResult = -1;

    explicit Match(const StageMapData& stage, bool automatic = false) {
        EditorAutoModeControll::_isAutoMode = automatic;
        StageManager::onStageEnd = [this](const StageManager::StageResult& r) {
            result = r;
            flightsAtResult = StageManager::CollectAnimCount;
        };
        w.Play(stage);
    }
    ~Match() {
        StageManager::onStageEnd = nullptr;
        EditorAutoModeControll::_isAutoMode = false;
    }
    StageManager& stage() { return *w.scene.stage; }
    std::string_view State() { return w.scene.logic->GetStateName(); }
    bool Turn() { return w.harness.RunUntil([this] { return State() == "WAITUSERINPUT" && w.scene.blocks->IsSwapAble; }, 300); }
    void Drag(Vector2Int from, Vector2Int to) {
        w.harness.PressAt(w.Tile(from)->transform()->position());
        w.harness.DragTo(w.Tile(to)->transform()->position(), 3);
        w.harness.Release();
    }
    // The states walked, without the cascade's own hops.
    Names Walk() const {
        Names out;
        for (const auto& s : w.states)
            if (s == "WAITUSERINPUT" || s == "VICTORY_BOMB" || s == "BONUS_BOMB")
                if (out.empty() || out.back() != s) out.push_back(s);
        return out;
    }
};

}  // namespace

TEST(StageEndTest, ADragThroughThePointerSwapsAndTheMatchCostsOneMove) {
    Match m(Board({"RRGR", "GBYB", "YGBY"}, 20, {Mission(50, EColor::PURPLE)}));
    ASSERT_TRUE(m.Turn());
    m.Drag({3, 0}, {2, 0});
    ASSERT_TRUE(m.w.harness.RunUntil([&] { return m.State() == "POP"; }, 120));
    EXPECT_EQ(m.stage().PreMoveCount, 19);
    EXPECT_EQ(m.stage().MovesPlayed(), 1);
}

TEST(StageEndTest, ASwapThatNeitherMatchesNorCombinesIsUndoneAndCostsNoMove) {
    Match m(Board({"RRGR", "GBYB", "YGBY"}, 20, {Mission(50, EColor::PURPLE)}));
    ASSERT_TRUE(m.Turn());
    const auto before = m.w.Colours();
    m.Drag({0, 1}, {0, 2});
    m.w.Step(60);
    EXPECT_EQ(m.w.Colours(), before);
    EXPECT_EQ(m.stage().PreMoveCount, 20);
    EXPECT_EQ(m.State(), "WAITUSERINPUT");
    EXPECT_EQ(std::count(m.w.states.begin(), m.w.states.end(), "POP"), 1) << "only the opening look for matches";
}

TEST(StageEndTest, AWonStageFiresItsMovesAsMissilesThenShowsTheResult) {
    // Three reds to collect; the one red line is one swap away.
    Match m(Board({"RRGRY", "GBYBP", "YGBYG", "PYPGB"}, 6, {Mission(3, EColor::RED)}), true);
    ASSERT_TRUE(m.w.harness.RunUntil([&] { return m.result.has_value(); }, 3000));
    EXPECT_TRUE(m.result->won);
    EXPECT_EQ(m.result->movesLeft, 5);
    EXPECT_EQ(m.result->movesPlayed, 1);
    EXPECT_EQ(m.result->stars, m.stage().ResultStars());
    EXPECT_EQ(m.stage().PreMoveCount, 0) << "every remaining move went out as a missile";
    // Each missile scores 1500 on top of the match.
    EXPECT_GE(m.result->score, 5 * 1500);
    EXPECT_EQ(m.Walk(), (Names{"WAITUSERINPUT", "VICTORY_BOMB", "WAITUSERINPUT", "BONUS_BOMB", "WAITUSERINPUT"}));
    EXPECT_TRUE(m.stage().GameClear);
    EXPECT_FALSE(m.w.scene.blocks->IsActiveBomb());
}

TEST(StageEndTest, TheFailPathOpensOnlyAfterEveryMissionFlightHasLanded) {
    // One move for a mission it cannot finish: the red match collects three of ten, and their flights
    // are still in the air when the turn comes back with no move left.
    Match m(Board({"RRGRY", "GBYBP", "YGBYG", "PYPGB"}, 1, {Mission(10, EColor::RED)}), true);
    ASSERT_TRUE(m.w.harness.RunUntil([&] { return m.stage().PreMoveCount == 0 && m.State() == "WAITUSERINPUT"; }, 600));
    EXPECT_GT(StageManager::CollectAnimCount, 0);
    EXPECT_FALSE(m.result);
    ASSERT_TRUE(m.w.harness.RunUntil([&] { return m.result.has_value(); }, 600));
    EXPECT_FALSE(m.result->won);
    EXPECT_EQ(m.flightsAtResult, 0);
    EXPECT_EQ(m.stage().uiMissionCounts.front(), 7);
}

TEST(StageEndTest, TheScoreBarAndStarsFollowTheThresholdsOfTwentyMoves) {
    Match m(Board({"RGB", "GBR", "BRG"}, 20, {Mission(50, EColor::PURPLE)}));
    ASSERT_TRUE(m.Turn());
    GameUI& ui = *GameUI::GetInstance();
    auto lit = [&ui] {
        int n = 0;
        for (const auto& s : ui.stars) n += !s->activeSelf();
        return n;
    };
    struct Step {
        int score;
        float bar;
        int stars;
    };
    // Scores reported one after another (the points of each step added to the last).
    for (const Step& s : {Step{4000, 0.4f, 1}, Step{6000, 0.6f, 1}, Step{7000, 0.65f, 1}, Step{8000, 0.7f, 2}}) {
        m.stage().AddScore(s.score - m.stage().PreScore);
        EXPECT_NEAR(ui.scoreBar->fillAmount(), s.bar, 1e-4) << s.score;
        EXPECT_EQ(lit(), s.stars) << s.score;
    }
}

TEST(StageEndTest, AScoreThatPassesSeveralThresholdsLightsOneStarOnTheBarAndAllOfThemInTheResult) {
    Match fresh(Board({"RGB", "GBR", "BRG"}, 20, {Mission(50, EColor::PURPLE)}));
    ASSERT_TRUE(fresh.Turn());
    GameUI& ui2 = *GameUI::GetInstance();
    fresh.stage().AddScore(16000);
    EXPECT_NEAR(ui2.scoreBar->fillAmount(), 0.65f, 1e-4) << "one star per change on the bar";
    EXPECT_EQ(fresh.stage().scoreLevel, 1);
    EXPECT_EQ(fresh.stage().ResultStars(), 3) << "the result counts every threshold passed";
}
