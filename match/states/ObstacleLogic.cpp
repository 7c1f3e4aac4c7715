/*
 * Chooses on entry between opening a broken rainbow box, giving the board to the player and
 * letting the obstacles act; Update then waits for that action to end and sends the match to a
 * drop or a pop.
 */
#include "match/states/ObstacleLogic.h"

#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "match/states/DropLogic.h"
#include "match/states/LogicManager.h"
#include "match/states/PopLogic.h"
#include "match/states/WaitUserInputLogic.h"

void ObstacleLogic::Enter() {
    if (auto* blocks = BlockManager::GetInstance()) {
        blocks->RelicCountCheck();
        if (blocks->IsRainbowBoxBroken()) {
            blocks->ActiveRainbowBox();
            // ObstacleActive is left alone here, so an obstacle turn still owed is taken on a
            // later visit.
            isRainbowBoxOpen = true;
        } else if (ObstacleActive) {
            LogicManager::Switch<WaitUserInputLogic>();
        } else {
            // Set now so that the next visit, with no box broken, hands over to the player.
            ObstacleActive = true;
            blocks->ActiveObstacle();
        }
    }
    StateTime = 0;
}

void ObstacleLogic::Update() {
    auto* blocks = BlockManager::GetInstance();
    if (blocks && !blocks->IsEndObstacleActive) return;
    auto* board = TileManager::GetInstance();
    if (isRainbowBoxOpen || (board && board->CheckRelicDrop()))
        LogicManager::Switch<DropLogic>();
    else
        LogicManager::Switch<PopLogic>();
}

void ObstacleLogic::Exit() { StateTime = 0; }
