#include "scenes/Scenes.h"

#include "scenes/BootScene.h"
#include "scenes/EffectTemplates.h"

namespace scenes {

void RegisterAll() {
    RegisterBootScenes();
    RegisterEffectTemplates();
}

}  // namespace scenes
