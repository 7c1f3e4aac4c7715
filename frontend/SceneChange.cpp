#include "frontend/SceneChange.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace popups {

void ChangeScene(PopupManager* /*host*/, const std::string& sceneName, int /*picture*/) {
    if (!engine::SceneManager::Has(sceneName)) {
        engine::Debug::LogWarning("popups: no scene ", sceneName, " to change to");
        return;
    }
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace popups
