// Seams that the colour-bomb blast fills in.
#include "blocks/BlockManager.h"

// Until colour-bomb blasts land, a bombed colour bomb fires nothing and stays.
void BlockManager::RegisterRainbow(EColor /*color*/, EID /*targetID*/, GameBlock* /*block*/, bool /*isJam*/) {}

// Until combinations are set off on their cells, a colour bomb of the clear bombs stays where it is.
void BlockManager::FireColourBomb(GameTile* /*cell*/, EColor /*color*/) {}
