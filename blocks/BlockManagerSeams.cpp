// Seams that the hint search fills in. Until the hint search lands, a new board counts as having a move,
// so the build does not shuffle.
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"

bool BlockManager::HintCheck() { return true; }

// Until the clear bombs land, the ceremony's start fires nothing.
void BlockManager::ShowClearBomb() {}
