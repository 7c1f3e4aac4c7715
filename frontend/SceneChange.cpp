#include "frontend/SceneChange.h"

#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace scenechange {

void EnterStage(int stage, int picture) {
    StageManager::StageNumber = stage;
    ChangeScene("GameScene", picture);
}

void ChangeScene(const std::string& sceneName, int picture) {
    (void)picture;
    engine::Debug::Log("scene change to ", sceneName);
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace scenechange
