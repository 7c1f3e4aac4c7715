/*
 * Takes the board's swap permission away and later restores it.
 */
#include "frontend/SwapHold.h"

#include "blocks/BlockManager.h"

void SwapHold::Close() {
    BlockManager* blocks = BlockManager::GetInstance();
    // A second Close must not record the false set by the first.
    if (!blocks || held_) return;
    found_ = blocks->IsSwapAble;
    held_ = true;
    blocks->IsSwapAble = false;
}

void SwapHold::Release() {
    if (!held_) return;
    held_ = false;
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = blocks->IsSwapAble || found_;
}
