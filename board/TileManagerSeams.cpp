// Seams of the board that later work fills in: building the drop paths (then made with
// AddEndToStartPath) and the drop-direction arrows.
#include "board/GameTile.h"
#include "board/TileManager.h"

void TileManager::ConnectEndToStartTile() {}

void TileManager::ShowGravity() {}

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
