/*
 * Keeps the running cores of one world and advances them in its tween phase. Of fetches the
 * manager and hooks Update in on first use. Create adds a core to active_, which keeps it alive
 * until the sweep ending Update drops killed and nested ones. Callbacks may create or kill tweens
 * during a walk, so the walks that can run them hold their own shared pointers.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

TweenManager& TweenManager::Of(World& world) {
    TweenManager& m = world.Service<TweenManager>();
    m.Attach(world);
    return m;
}

TweenManager& TweenManager::Current() { return Of(World::Current()); }

void TweenManager::Attach(World& world) {
    if (attached_) return;
    attached_ = true;
    World* w = &world;
    world.AddHook(Phase::Tweens, [this, w] { Update(w->clock().deltaTime, w->clock().unscaledDeltaTime); });
}

std::shared_ptr<detail::TweenCore> TweenManager::Create(bool sequence) {
    const int kind = sequence ? 1 : 0;
    if (live_[kind] >= capacity_[kind]) {
        // Doubles the limit, 200 to 400 for instance; the limit only decides when to warn.
        const int grown = std::max(1, capacity_[kind] * 2);
        Debug::LogWarning(sequence ? "sequence" : "tween", " capacity ", capacity_[kind], " reached; raised to ", grown);
        capacity_[kind] = grown;
    }
    ++live_[kind];
    auto c = std::make_shared<detail::TweenCore>();
    c->isSequence = sequence;
    c->manager = this;
    // Copied at creation, so a later change of the default leaves existing tweens alone.
    c->ease = defaultEase;
    active_.push_back(c);
    return c;
}

// Lowers the count only; an entry in active_ stays until the next sweep. Kill calls it for nested
// cores too, which is why they count as live.
void TweenManager::Retire(detail::TweenCore& c) { --live_[c.isSequence ? 1 : 0]; }

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Tweens started by callbacks during the pass wait for the next frame; killed ones are skipped.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a callback that creates a tween may reallocate active_ while
        // this core is still updating.
        std::shared_ptr<detail::TweenCore> c = active_[i];
        if (c->killed || c->nested) continue;
        c->Update(c->unscaled ? unscaledDt : scaledDt);
    }
    // Waits until the pass is over, because erasing earlier would shift the indices.
    std::erase_if(active_, [](const auto& c) { return c->killed || c->nested; });
}

template <class F>
int TweenManager::ForTargets(const Object* target, F f) {
    if (!target) return 0;
    // Walks a copy, since killing runs callbacks that may add to active_.
    auto list = active_;
    int n = 0;
    for (auto& c : list)
        if (!c->killed && !c->nested && c->hasTarget && (c->target == target || c->targetOwner == target)) {
            f(*c);
            ++n;
        }
    return n;
}

int TweenManager::Kill(const Object* target, bool complete) {
    return ForTargets(target, [complete](detail::TweenCore& c) { c.Kill(complete); });
}
int TweenManager::Pause(const Object* target) {
    return ForTargets(target, [](detail::TweenCore& c) { c.playing = false; });
}
int TweenManager::Play(const Object* target) {
    return ForTargets(target, [](detail::TweenCore& c) { c.playing = true; });
}

int TweenManager::KillAll(bool complete) {
    auto list = active_;
    int n = 0;
    for (auto& c : list)
        if (!c->killed && !c->nested) {
            c->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::PauseAll() {
    int n = 0;
    for (auto& c : active_)
        if (!c->killed && !c->nested && c->playing) {
            c->playing = false;
            ++n;
        }
    return n;
}

int TweenManager::PlayAll() {
    int n = 0;
    for (auto& c : active_)
        if (!c->killed && !c->nested && !c->playing) {
            c->playing = true;
            ++n;
        }
    return n;
}

int TweenManager::playingCount() const {
    return int(std::count_if(active_.begin(), active_.end(),
                             [](auto& c) { return !c->killed && !c->nested && c->playing && !c->complete; }));
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    capacity_[0] = std::max(1, tweens);
    capacity_[1] = std::max(1, sequences);
}

}  // namespace engine
