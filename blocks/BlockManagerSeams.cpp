// Seams of the board build that match finding and the hint search fill in. Until they land, a new board
// has no ready-made match to recolour and counts as having a move, so the build neither recolours nor
// shuffles.
#include "blocks/BlockManager.h"

bool BlockManager::PopCheck(bool /*isFirstSetting*/) { return false; }

void BlockManager::ChangeColorToMapSetting(const std::vector<engine::Vector2Int>& /*etc*/) { popList.clear(); }

bool BlockManager::HintCheck() { return true; }
