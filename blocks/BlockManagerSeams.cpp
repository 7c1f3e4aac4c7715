// Seams that the colour-bomb blast and the swap combinations fill in.
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"

// Until colour-bomb blasts land, a bombed colour bomb fires nothing and stays.
void BlockManager::RegisterRainbow(EColor /*color*/, EID /*targetID*/, GameBlock* /*block*/, bool /*isJam*/) {}

// Until combinations land, two swapped specials set nothing off.
void BlockManager::ActiveCombine() {}

void BlockManager::ClearSwapBlock() {
    firstBlock.reset();
    secondBlock.reset();
}

// Until combinations land, a swapped pair never combines.
bool BlockManager::IsCombineBlocks() { return false; }

bool BlockManager::IsSwapEnd() const { return swapCount == 0 && firstBlock && secondBlock; }

void BlockManager::ReverseSwap() {
    GameBlock* first = firstBlock.get();
    GameBlock* second = secondBlock.get();
    if (!first || !second) return;
    GameTile* firstCell = first->Tile();
    GameTile* secondCell = second->Tile();
    first->Swap(secondCell);
    second->Swap(firstCell);
    ClearSwapBlock();
}
