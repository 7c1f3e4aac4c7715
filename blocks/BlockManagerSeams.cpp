// Seams that the hint search, the colour-bomb blast and the swap combinations fill in. Until the hint
// search lands, a new board counts as having a move, so the build does not shuffle.
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"

bool BlockManager::HintCheck() { return true; }

// Until colour-bomb blasts land, a bombed colour bomb fires nothing and stays.
void BlockManager::RegisterRainbow(EColor /*color*/, EID /*targetID*/, GameBlock* /*block*/, bool /*isJam*/) {}

// Until combinations land, two swapped specials set nothing off.
void BlockManager::ActiveCombine() {}

void BlockManager::ClearSwapBlock() {
    firstBlock.reset();
    secondBlock.reset();
}

// Until the clear bombs land, the ceremony's start fires nothing.
void BlockManager::ShowClearBomb() {}
