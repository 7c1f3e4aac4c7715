/*
 * Moves the player to another scene by way of the popup host's tip screen, falling back to a
 * direct load when the scene has no host.
 */
#include "frontend/SceneChange.h"

#include "frontend/PopupManager.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace scenechange {

void EnterStage(int stage, int picture) {
    // The stage is set before the change starts, because ChangeScene may load the game scene at
    // once.
    if (PopupManager* host = PopupManager::Find()) host->InputStageNumber(stage);
    else StageManager::StageNumber = stage;
    ChangeScene("GameScene", picture);
}

void ChangeScene(const std::string& sceneName, int picture) {
    if (PopupManager* host = PopupManager::Find()) {
        host->CallLoadingTutorialPop(sceneName, picture);
        return;
    }
    engine::Debug::LogWarning("no popup host in this scene: ", sceneName, " loads at once");
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace scenechange
