/*
 * Entry fires the combined blast, and each frame then creates gift and special blocks until the
 * board has stopped bombing and AnimCount is zero.
 */
#include "match/states/CombineBombLogic.h"

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "match/states/ItemCreateLogic.h"
#include "match/states/LogicManager.h"

void CombineBombLogic::Enter() {
    StateTime = 0;
    if (auto* blocks = BlockManager::GetInstance()) blocks->ActiveCombine();
}

void CombineBombLogic::Update() {
    if (auto* blocks = BlockManager::GetInstance()) {
        blocks->CreateGiftBlock();
        blocks->CreateSpecialBlock();
    }
    auto* board = TileManager::GetInstance();
    if ((board && board->IsBombing()) || AnimationManager::AnimCount != 0) return;
    LogicManager::Switch<ItemCreateLogic>();
}

void CombineBombLogic::Exit() {
    StateTime = 0;
    // Cleared only on leaving, after the last creation calls in Update.
    if (auto* blocks = BlockManager::GetInstance()) blocks->ClearSwapBlock();
}
