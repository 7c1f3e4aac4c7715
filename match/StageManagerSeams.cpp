// Seams that the stage in play fills in: the continue, the add-moves grant and the tutorial.
#include "match/StageManager.h"

void StageManager::ContinueStage() {}
void StageManager::AddPreMoveCount() { ++PreMoveCount; }
void StageManager::TutorialStart() {}
