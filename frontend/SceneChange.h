#pragma once
// Leaving a stage or the map for another scene, the way the popups do it.
#include <string>

class PopupManager;

namespace popups {

inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kGameScene = "GameScene";
inline constexpr int kMapPicture = 100;  // the plain black fade to the map
inline constexpr int kTipPicture = 0;    // a random tip picture into a stage

// Changes to sceneName behind the tip screen showing picture. Until the tip screen is built the scene
// loads at the end of this frame; a scene that is not registered is logged and nothing changes.
void ChangeScene(PopupManager* host, const std::string& sceneName, int picture);

}  // namespace popups
