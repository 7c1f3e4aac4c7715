// How the stage in play ends.
#include "match/StageManager.h"
#include "platform/core/Log.h"

void StageManager::GameOver() { engine::Debug::Log("stage ", StageNumber, ": game over, the board has no move"); }
