// Seams of the board that later work fills in: booster use on a tapped block.
#include "board/GameTile.h"
#include "board/TileManager.h"

void TileManager::ClickBlock(GameBlock* /*block*/) {}

// Until explosion rays land, a special that pops or is bombed, and a combination, go off without reaching
// any cell.
void GameTile::RegisterBombPop(GameBlock* /*block*/) {}
void GameTile::RegisterCombinePop(ECombine /*combine*/, EColor /*color*/) {}

