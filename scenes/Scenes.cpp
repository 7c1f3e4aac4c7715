#include "scenes/Scenes.h"

#include "scenes/BootScene.h"
#include "scenes/SharedServices.h"
#include "scenes/UiDemo.h"

namespace scenes {

void RegisterAll() {
    RegisterBootScenes();
    RegisterSharedServices();
    RegisterUiDemo();
}

}  // namespace scenes
