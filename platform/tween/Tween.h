#pragma once
// Tweens and sequences. A Tween or Sequence is a handle: copying it refers to the same tween, and it
// reads as inactive once the tween has been killed or has completed.
//
//   Tweens::Move(block->transform(), target, 0.3f).SetEase(Ease::OutQuart).OnComplete([] { ... });
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Move(t, a, 0.3f)).Join(Tweens::Fade(sr, 1, 0.02f)).AppendCallback([] { ... });
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Easing.h"

namespace engine {

class GameObject;
class TweenManager;

enum class LoopType { Restart, Yoyo };

namespace detail {

using TweenValues = std::array<float, 4>;

struct TweenCore {
    bool isSequence = false;
    TweenManager* manager = nullptr;

    // Timing: one loop lasts duration; loops -1 repeats for ever.
    double duration = 0;
    double delay = 0;
    double delayDone = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool unscaled = false;

    // State. position runs over all loops, without the delay.
    double position = 0;
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool killed = false;
    bool nested = false;

    // Identity for kill and pause by target.
    const void* target = nullptr;
    const void* targetOwner = nullptr;
    std::shared_ptr<LifeToken> targetLife;
    bool hasTarget = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Value tweens: the property read at start-up, written on every update.
    int components = 1;
    TweenValues from{}, to{}, change{};
    bool relative = false;
    bool isFrom = false;
    bool shortestAngle = false;
    std::function<TweenValues()> getter;
    std::function<void(const TweenValues&)> setter;

    // Sequences: items placed on the timeline.
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double lastStart = 0;  // where Join places the next item

    double FullDuration() const;  // all loops; infinite for endless loops
    bool TargetAlive() const { return !hasTarget || (targetLife && !targetLife->destroyed); }
    bool Startup();
    // Moves to a position over all loops, running the callbacks passed on the way.
    // fromOutside: the move enters from beyond the current position, so items exactly there count too.
    void Goto(double newPosition, bool runCallbacks, bool fromOutside = false);
    void ApplyValue(double loopLocal);
    void MoveSequence(double a, double b, bool runCallbacks, bool includeStart);
    void MoveForward(double from, double to, bool runCallbacks, bool fromOutside);
    void MoveBackward(double from, double to, bool runCallbacks, bool fromOutside);
    void Rewind();
    // One frame of a tween the manager plays (not one inside a sequence).
    void Update(double dt);
    void Kill(bool complete);
    bool movedOnce = false;
    double enteredLoop = -1;  // the loop whose start has been played
};

void SetTarget(TweenCore& c, const Object* target);


}  // namespace detail

// What both tweens and sequences answer.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(std::shared_ptr<detail::TweenCore> c) : core_(c) {}

    // Not killed and not complete.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (infinite loops count one).
    float Duration(bool includeLoops = true) const;
    // Seconds played, without the delay.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    void Pause();
    void Play();
    void TogglePause();
    // Jumps to the end, runs the callbacks on the way and OnComplete, then kills the tween.
    void Complete();
    // complete: as Complete(); otherwise the tween stops where it is. OnKill runs either way.
    void Kill(bool complete = false);

    // co_await tween.WaitForCompletion() in a routine: resumes once it completes or is killed.
    detail::SimpleWait WaitForCompletion() const;

    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }

protected:
    std::weak_ptr<detail::TweenCore> core_;
};

// The settings both kinds chain; each returns the handle for more.
template <class Self>
class TweenSettings : public TweenBase {
public:
    using TweenBase::TweenBase;

    Self& SetEase(Ease e) { return Set([e](auto& c) { c.ease = e; }); }
    // loops -1: for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([loops, type](auto& c) {
            c.loops = loops == 0 ? 1 : (loops < -1 ? -1 : loops);
            c.loopType = type;
        });
    }
    Self& SetDelay(float seconds) { return Set([seconds](auto& c) { c.delay = seconds > 0 ? seconds : 0; }); }
    // Run on unscaled time, unaffected by the time scale.
    Self& SetUpdate(bool unscaledTime) { return Set([unscaledTime](auto& c) { c.unscaled = unscaledTime; }); }
    // Kill and pause by target find this tween under the object (a GameObject or a component).
    Self& SetTarget(const Object* target) {
        return Set([target](auto& c) { detail::SetTarget(c, target); });
    }
    Self& OnStart(std::function<void()> f) { return Set([&f](auto& c) { c.onStart = std::move(f); }); }
    Self& OnUpdate(std::function<void()> f) { return Set([&f](auto& c) { c.onUpdate = std::move(f); }); }
    Self& OnStepComplete(std::function<void()> f) { return Set([&f](auto& c) { c.onStepComplete = std::move(f); }); }
    Self& OnComplete(std::function<void()> f) { return Set([&f](auto& c) { c.onComplete = std::move(f); }); }
    Self& OnKill(std::function<void()> f) { return Set([&f](auto& c) { c.onKill = std::move(f); }); }

protected:
    template <class F>
    Self& Set(F f) {
        if (auto c = core_.lock(); c && !c->killed) f(*c);
        return static_cast<Self&>(*this);
    }
};

class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings::TweenSettings;
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true) { return Set([relative](auto& c) { c.relative = relative; }); }
    // Plays from the given value to the one the property has at start-up.
    Tween& From() { return Set([](auto& c) { c.isFrom = true; }); }
};

class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;
    // Tweens placed in a sequence are played by it alone: their own pause, kill and target no longer apply.
    Sequence& Append(const TweenBase& t);
    Sequence& Join(const TweenBase& t);
    Sequence& Insert(float at, const TweenBase& t);
    Sequence& Prepend(const TweenBase& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& JoinCallback(std::function<void()> f);
    Sequence& InsertCallback(float at, std::function<void()> f);

private:
    Sequence& Place(double at, const TweenBase& t);
    Sequence& PlaceCallback(double at, std::function<void()> f);
};

}  // namespace engine
