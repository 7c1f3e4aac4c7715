// Seams that the colour-bomb blast fills in.
#include "blocks/BlockManager.h"

// Until colour-bomb blasts land, a bombed colour bomb fires nothing and stays.
void BlockManager::RegisterRainbow(EColor /*color*/, EID /*targetID*/, GameBlock* /*block*/, bool /*isJam*/) {}
