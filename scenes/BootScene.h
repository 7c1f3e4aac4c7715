#pragma once

namespace scenes {

// The first scene: it only loads the loader scene.
void RegisterBootScenes();

}  // namespace scenes
