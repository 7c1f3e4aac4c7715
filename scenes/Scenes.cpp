#include "scenes/Scenes.h"

#include "scenes/BootScene.h"
#include "scenes/PresentationDemo.h"

namespace scenes {

void RegisterAll() {
    RegisterBootScenes();
    RegisterPresentationDemo();
}

}  // namespace scenes
