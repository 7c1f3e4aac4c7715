#pragma once

namespace scenes {

// The first scene and a small stand-in scene it hands over to.
void RegisterBootScenes();

}  // namespace scenes
