#pragma once
// Runs scenes headless on a virtual clock, for tests and benchmarks.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/World.h"

namespace engine {

class Harness {
public:
    explicit Harness(float frameTime = 1.f / 60.f);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *world_; }
    // Builds the scene at once, unloading what is not kept.
    void LoadScene(const std::string& name);
    void Step(int frames = 1);
    // Steps until cond holds (checked before each frame); false when maxFrames pass first.
    bool RunUntil(const std::function<bool()>& cond, int maxFrames);
    int64_t frame() const { return world_->clock().frameCount; }
    float frameTime() const { return frameTime_; }

private:
    std::unique_ptr<World> world_;
    World* previous_;
    float frameTime_;
};

}  // namespace engine
