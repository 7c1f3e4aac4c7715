#pragma once
// Per-world owner of the running tweens, played in the tween phase of every frame.
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

class World;

class TweenManager {
public:
    static TweenManager& Of(World& world);
    static TweenManager& Current();

    std::shared_ptr<detail::TweenCore> Create(bool sequence);
    void Update(float scaledDt, float unscaledDt);

    // By target: a GameObject also matches tweens of its components. Answer how many were touched.
    int Kill(const Object* target, bool complete);
    int Pause(const Object* target);
    int Play(const Object* target);
    int KillAll(bool complete);
    int PauseAll();
    int PlayAll();

    // Beyond capacity the pool grows, with a warning; nothing is refused.
    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return capacity_[0]; }
    int sequenceCapacity() const { return capacity_[1]; }
    // Live tweens and sequences, those inside sequences included.
    int liveTweens() const { return live_[0]; }
    int liveSequences() const { return live_[1]; }
    int playingCount() const;

    Ease defaultEase = Ease::OutQuad;

    void Attach(World& world);
    void Retire(detail::TweenCore& c);

private:
    template <class F>
    int ForTargets(const Object* target, F f);

    std::vector<std::shared_ptr<detail::TweenCore>> active_;
    int capacity_[2] = {3000, 200};
    int live_[2] = {0, 0};
    bool attached_ = false;
};

}  // namespace engine
