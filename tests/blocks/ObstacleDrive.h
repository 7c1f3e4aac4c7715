#pragma once
// Hits driven the way the match and the blasts deliver them: a plain block popped in a match (which hits
// its neighbours), an explosion on a cell, a plain block blown up beside a cell; and the end of a pop phase.
#include <gtest/gtest.h>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "match/StageManager.h"
#include "support/BoardFixture.h"

namespace obstacletest {

using engine::Vector2Int;

// The plain block at `from` pops as part of a match.
inline void MatchPop(boardtest::BoardWorld& w, Vector2Int from) {
    GameBlock* b = w.Normal(from);
    ASSERT_NE(b, nullptr) << "no block to pop at " << from.x << "," << from.y;
    b->Pop(true);
}

// An explosion wave reaches the cell.
inline void Blast(boardtest::BoardWorld& w, Vector2Int at) { w.Tile(at)->BombPop(); }

// The pop phase ends: damage marks and the one-hit-per-wave marks are cleared.
inline void EndPhase(boardtest::BoardWorld& w) {
    w.scene.board->TileBombEnd();
    w.scene.blocks->BombEnd();
}

inline int Remaining(EID mission) { return StageManager::GetInstance()->GetMissionCount(mission); }

inline GameBlock* On(boardtest::BoardWorld& w, Vector2Int at, EDepth depth) { return w.Tile(at)->GetBlockOrNULL(depth); }

// Runs the end-of-turn obstacle step to its end, as the obstacle state does.
inline void ObstacleTurn(boardtest::BoardWorld& w, int maxFrames = 600) {
    w.scene.blocks->ActiveObstacle();
    int frames = 0;
    while (!w.scene.blocks->IsEndObstacleActive && frames++ < maxFrames) w.Step();
    ASSERT_TRUE(w.scene.blocks->IsEndObstacleActive) << "the obstacle step did not end";
}

}  // namespace obstacletest
