#include "app/Program.h"

#include <chrono>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Random.h"
#include "scenes/Scenes.h"

Program::Program(AppOptions options) : options_(std::move(options)) {
    world_ = std::make_unique<engine::World>();
    engine::World::SetCurrent(world_.get());
}

Program::~Program() {
    world_.reset();
    engine::World::SetCurrent(nullptr);
}

int Program::Run() {
    using namespace engine;
    Random::InitState(options_.seed.value_or(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())));
    scenes::RegisterAll();
    const std::string first = options_.scene.empty() ? scenes::kFirstScene : options_.scene;
    if (!SceneManager::Has(first)) {
        Debug::LogError("no scene named ", first);
        return 2;
    }
    world_->LoadSceneNow(first);

    constexpr float kFrame = 1.f / 60.f;
    auto last = std::chrono::steady_clock::now();
    for (int64_t frame = 0; options_.frames == 0 || frame < options_.frames; ++frame) {
        if (options_.headless) {
            world_->Step(kFrame);
            continue;
        }
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        world_->Step(dt);
        std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
    }
    return 0;
}
