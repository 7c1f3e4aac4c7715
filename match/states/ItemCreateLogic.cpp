/*
 * Asks for the special blocks once on entry, then holds the match until BlockManager reports that
 * movement has ended; without a BlockManager there is nothing to wait for.
 */
#include "match/states/ItemCreateLogic.h"

#include "blocks/BlockManager.h"
#include "match/states/DropLogic.h"
#include "match/states/LogicManager.h"

void ItemCreateLogic::Enter() {
    if (auto* blocks = BlockManager::GetInstance()) blocks->CreateSpecialBlock();
}

void ItemCreateLogic::Update() {
    auto* blocks = BlockManager::GetInstance();
    if (!blocks || blocks->IsMovingEnd()) LogicManager::Switch<DropLogic>();
}

void ItemCreateLogic::Exit() {
    if (auto* blocks = BlockManager::GetInstance()) blocks->ClearSwapBlock();
}
