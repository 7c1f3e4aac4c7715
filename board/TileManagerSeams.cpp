// Seams of the board that later work fills in: booster use on a tapped block.
#include "board/GameTile.h"
#include "board/TileManager.h"

void TileManager::ClickBlock(GameBlock* /*block*/) {}

// Until explosion rays land, a special that pops or is bombed goes off without reaching any cell.
void GameTile::RegisterBombPop(GameBlock* /*block*/) {}

