// Seams of the board that later work fills in: building the drop paths (then made with
// AddEndToStartPath) and the drop-direction arrows.
#include "board/GameTile.h"
#include "board/TileManager.h"

void TileManager::ConnectEndToStartTile() {}

void TileManager::ShowGravity() {}
