#include "platform/testing/Harness.h"

namespace engine {

Harness::Harness(float frameTime) : previous_(World::CurrentOrNull()), frameTime_(frameTime) {
    world_ = std::make_unique<World>();
    World::SetCurrent(world_.get());
}

Harness::~Harness() {
    world_.reset();
    World::SetCurrent(previous_);
}

void Harness::LoadScene(const std::string& name) { world_->LoadSceneNow(name); }

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(frameTime_);
}

bool Harness::RunUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        world_->Step(frameTime_);
    }
    return cond();
}

}  // namespace engine
