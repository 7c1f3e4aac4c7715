#include "scenes/Scenes.h"

#include "scenes/BootScene.h"

namespace scenes {

void RegisterAll() {
    RegisterBootScenes();
}

}  // namespace scenes
