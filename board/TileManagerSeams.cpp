// Seams of the board that later work fills in: building the drop paths (then made with
// AddEndToStartPath), the drop-direction arrows, and booster use on a tapped block.
#include "board/GameTile.h"
#include "board/TileManager.h"

void TileManager::ConnectEndToStartTile() {}

void TileManager::ShowGravity() {}

void TileManager::ClickBlock(GameBlock* /*block*/) {}

// Until explosion rays land, a special that pops or is bombed, and a combination, go off without reaching
// any cell.
void GameTile::RegisterBombPop(GameBlock* /*block*/) {}
void GameTile::RegisterCombinePop(ECombine /*combine*/, EColor /*color*/) {}

bool TileManager::DropCheck() { return false; }
bool TileManager::CheckDirectionDrop(EDirection) { return false; }
bool TileManager::CheckDrop() { return false; }
bool TileManager::CheckNotBlockState(GameTile*, GameTile*, EDirection) const { return false; }
void TileManager::Drop() {}
bool TileManager::IsAbleToCreateBlock() const { return false; }
void TileManager::CreateBlock() {}
bool TileManager::CheckRelicDrop() const { return false; }
void TileManager::RelicRemove() {}
void TileManager::DropTest() {}
void TileManager::CreateBlockTest() {}
