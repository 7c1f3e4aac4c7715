#include "app/Program.h"

#include <chrono>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Random.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Resources.h"
#include "match/StageManager.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"

Program::Program(AppOptions options) : options_(std::move(options)) {
    world_ = std::make_unique<engine::World>();
    engine::World::SetCurrent(world_.get());
}

Program::~Program() {
    world_.reset();
    engine::World::SetCurrent(nullptr);
}

void Program::ApplyOptions() {
    using namespace engine;
    const uint64_t seed =
        options_.seed.value_or(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    if (!options_.seed) Debug::LogDebug("random seed ", seed, " (repeat the run with --seed)");
    if (!options_.resources.empty()) Resources::SetRoot(options_.resources);
    if (!options_.dataDir.empty()) PlayerPrefs::SetDataDir(options_.dataDir);
    Application::SetHeadless(options_.headless);
    Application::SetOffline(options_.offline);
    if (!options_.lang.empty()) Application::SetSystemLanguage(options_.lang);
}

int Program::Run() {
    using namespace engine;
    ApplyOptions();
    scenes::RegisterAll();
    if (options_.stage) StageManager::StageNumber = *options_.stage;
    const std::string first = options_.stage       ? scenes::kGameScene
                              : options_.scene.empty() ? scenes::kFirstScene
                                                       : options_.scene;
    if (!SceneManager::Has(first)) {
        Debug::LogError("no scene named ", first);
        return 2;
    }
    world_->LoadSceneNow(first);

    constexpr float kFrame = 1.f / 60.f;
    auto last = std::chrono::steady_clock::now();
    for (int64_t frame = 0; (options_.frames == 0 || frame < options_.frames) && !Application::quitRequested();
         ++frame) {
        if (options_.headless) {
            world_->Step(kFrame);
            continue;
        }
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        world_->Step(dt);
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
    }
    return 0;
}
