/*
 * Lets the player swap blocks while this state is current: Enter ends tile bombs and allows swaps,
 * and Exit forbids them again.
 */
#include "match/states/WaitUserInputLogic.h"

#include "blocks/BlockManager.h"
#include "board/TileManager.h"

void WaitUserInputLogic::Enter() {
    StateTime = 0;
    if (auto* board = TileManager::GetInstance()) board->TileBombEnd();
    if (auto* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = true;
}

void WaitUserInputLogic::Update() {}

void WaitUserInputLogic::Exit() {
    StateTime = 0;
    if (auto* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = false;
}
