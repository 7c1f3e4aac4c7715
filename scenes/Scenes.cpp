#include "scenes/Scenes.h"

#include "scenes/BootScene.h"
#include "scenes/SharedServices.h"

namespace scenes {

void RegisterAll() {
    RegisterBootScenes();
    RegisterSharedServices();
}

}  // namespace scenes
