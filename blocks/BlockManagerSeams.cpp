// Seams that the hint search and the colour-bomb blast fill in. Until the hint search lands, a new board
// counts as having a move, so the build does not shuffle.
#include "blocks/BlockManager.h"

bool BlockManager::HintCheck() { return true; }

// Until colour-bomb blasts land, a bombed colour bomb fires nothing and stays.
void BlockManager::RegisterRainbow(EColor /*color*/, EID /*targetID*/, GameBlock* /*block*/, bool /*isJam*/) {}

// Until the clear bombs land, the ceremony's start fires nothing.
void BlockManager::ShowClearBomb() {}
