#include "scenes/Scenes.h"

#include "scenes/BootScene.h"
#include "scenes/GameScene.h"

namespace scenes {

void RegisterAll() {
    RegisterBootScenes();
    RegisterGameScene();
}

}  // namespace scenes
