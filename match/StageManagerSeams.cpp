// Seams that the stage in play fills in: the continue, the booster selection, the display and the tutorial.
#include "match/StageManager.h"

void StageManager::ContinueStage() {}
void StageManager::AddPreMoveCount() { ++PreMoveCount; }
void StageManager::CancelItem() { SelectItem = EUseItem::NONE; }
void StageManager::SetUI() {}
void StageManager::TutorialStart() {}
