/*
 * Registers the builder for the kFirstScene scene, which creates one object named LoadDummy
 * carrying a LoadDummy component.
 */
#include "scenes/BootScene.h"

#include "frontend/LoadDummy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/Scenes.h"

namespace scenes {

void RegisterBootScenes() {
    engine::SceneManager::Register(kFirstScene, [] { engine::GameObject::Create("LoadDummy")->AddComponent<LoadDummy>(); });
}

}  // namespace scenes
