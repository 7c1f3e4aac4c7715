#pragma once
// Scene changes of the front end, through the tip screen of the current scene's popup host.
#include <string>

namespace scenechange {

// Sets the stage in play and changes to the game scene.
void EnterStage(int stage, int picture);
// Changes scene through the tip screen; without a popup host in the scene, loads it at once (logged).
void ChangeScene(const std::string& sceneName, int picture);

}  // namespace scenechange
