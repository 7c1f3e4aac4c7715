#include "scenes/BootScene.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "scenes/Scenes.h"

namespace scenes {
namespace {

// Waits a moment after starting, then loads the next scene in the background.
class BootLoader : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(Run()); }

private:
    engine::Routine Run() {
        co_await engine::WaitForSeconds(0.1f);
        auto op = engine::SceneManager::LoadSceneAsync("BootStandIn");
        if (!op) co_return;
        op->allowSceneActivation = false;
        auto loaded = [op] { return op->progress >= 0.9f; };  // named: see WaitUntil
        co_await engine::WaitUntil(loaded);
        op->allowSceneActivation = true;
    }
};

class StandInTicker : public engine::Behaviour {
public:
    void Start() override {
        engine::Debug::Log("nothing to play in this scene yet: try --stage 12 (a stage's board), --demo or --scene UiDemo");
    }
};

}  // namespace

void RegisterBootScenes() {
    engine::SceneManager::Register(kFirstScene, [] {
        engine::GameObject::Create("LoadDummy")->AddComponent<BootLoader>();
    });
    engine::SceneManager::Register("BootStandIn", [] {
        engine::GameObject::Create("StandIn")->AddComponent<StandInTicker>();
    });
}

}  // namespace scenes
