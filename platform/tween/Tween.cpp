/*
 * Advances tweens and sequences along a timeline and lets handles control them. Update spends the
 * delay, then Goto starts the core on its first move and either writes an eased value or sends a
 * sequence's move through MoveForward or MoveBackward, which cut it into loops. MoveSequence hands
 * each piece to the items, whose tweens pass through Goto again in their own local time. Callbacks
 * may kill the core midway, hence the repeated tests of killed. Handles hold weak references, and
 * Sequence keeps its items sorted by start time.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TweenManager.h"

namespace engine {
namespace detail {
namespace {
constexpr double kEps = 1e-7;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

// The life token tells whether the object still exists, so the raw pointer serves for matching
// alone. A component's GameObject is noted too, so a kill by that object finds the tween. With a
// null target TargetAlive answers true.
void SetTarget(TweenCore& c, const Object* target) {
    c.target = target;
    c.hasTarget = target != nullptr;
    c.targetLife = target ? target->lifeToken() : nullptr;
    auto* comp = dynamic_cast<const Component*>(target);
    c.targetOwner = comp ? static_cast<const Object*>(comp->gameObject()) : nullptr;
}

double TweenCore::FullDuration() const { return loops < 0 ? kInfinity : duration * loops; }

// Runs at the first move, not at creation, so the start value is what the property holds once the
// delay is over. From a current 2, a relative 3 ends at 5; isFrom swaps them and plays 5 to 2.
bool TweenCore::Startup() {
    if (started) return true;
    if (!TargetAlive()) return false;
    started = true;
    if (!isSequence && getter) {
        TweenValues cur = getter();
        TweenValues end = to;
        for (int i = 0; i < components; ++i) end[size_t(i)] = relative ? cur[size_t(i)] + to[size_t(i)] : to[size_t(i)];
        // The end may leave the single turn: if DeltaAngle gives 20 between 350 and 10, the tween
        // runs from 350 to 370.
        if (shortestAngle) end[0] = cur[0] + Mathf::DeltaAngle(cur[0], end[0]);
        from = isFrom ? end : cur;
        to = isFrom ? cur : end;
    }
    return true;
}

// e is not clamped, so back and elastic curves can pass beyond the end value. A zero duration
// writes the end value at once.
void TweenCore::ApplyValue(double local) {
    if (!setter || !TargetAlive()) return;
    const float t = duration > 0 ? float(local / duration) : 1.f;
    const float e = Easing::Evaluate(ease, t);
    TweenValues v = from;
    for (int i = 0; i < components; ++i) v[size_t(i)] = from[size_t(i)] + (to[size_t(i)] - from[size_t(i)]) * e;
    setter(v);
}

// Items of one loop between local times a and b. Forward spans run callbacks in (a, b] (and at a itself
// when includeStart), backward spans in [b, a); tweens overlapping the span move to their place in it.
void TweenCore::MoveSequence(double a, double b, bool runCallbacks, bool includeStart) {
    // A callback on the edge of two spans runs once: 0 to 1 runs an item at 1, and 1 to 2 then
    // leaves it out. includeStart takes in the starting edge as well.
    auto visit = [&](Item& it) {
        if (!it.tween) {
            bool hit = b >= a ? ((it.at > a + kEps || (includeStart && it.at >= a - kEps)) && it.at <= b + kEps)
                              : ((it.at < a - kEps || (includeStart && it.at <= a + kEps)) && it.at >= b - kEps);
            if (hit && runCallbacks && it.callback) {
                auto f = it.callback;  // the callback may change the sequence
                f();
            }
            return;
        }
        const double d = it.tween->FullDuration();
        const double lo = std::min(a, b), hi = std::max(a, b);
        if (it.at > hi + kEps || it.at + d < lo - kEps) return;
        // Entering the item from outside its range: what lies at its edge is crossed too.
        const bool outside = b >= a ? (a < it.at - kEps || (includeStart && a <= it.at + kEps))
                                    : (a > it.at + d + kEps || (includeStart && a >= it.at + d - kEps));
        // Clamping brings a tween to its exact end when the span runs past it: an item at 1
        // lasting 2 gets 1.5 for a span ending at 2.5, and 2 for one ending at 4.
        it.tween->Goto(std::clamp(b - it.at, 0.0, d), runCallbacks, outside);
    };
    if (b >= a) {
        for (size_t i = 0; i < items.size() && !killed; ++i) visit(items[i]);
    } else {
        for (size_t i = items.size(); i-- > 0 && !killed;) visit(items[i]);
    }
}

// Goes from last to first, so when several items drive one property the earliest start value is
// written last and stays. Tweens not yet started are skipped, since Goto would read their start
// values too early.
void TweenCore::Rewind() {
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].tween && items[i].tween->started) items[i].tween->Goto(0, false);
}

// Cuts the move into one piece per loop. With duration 2 and three loops, 1 to 5 becomes 1 to 2, 2
// to 4 and 4 to 5, which the items see as 1 to 2, 0 to 2 and 0 to 1; a yoyo plays the middle one
// from 2 to 0.
void TweenCore::MoveForward(double p, double target, bool runCallbacks, bool fromOutside) {
    const double d = duration;
    bool enterNext = fromOutside;  // a loop ended exactly at the target: the next one begins in the same move
    for (int guard = 0; guard < 100000 && !killed; ++guard) {
        if (!enterNext && p >= target - kEps && movedOnce) break;
        enterNext = false;
        double k = std::floor((p + kEps) / d);
        // The final position belongs to the last loop: with duration 2 and three loops, 6 would
        // otherwise give loop 3.
        if (loops > 0) k = std::min(k, double(loops - 1));
        const double loopStart = k * d;
        // enteredLoop marks the loop already begun, so the next frame neither rewinds it nor runs
        // the items at its start again.
        const bool entering = k != enteredLoop;
        enteredLoop = k;
        if (entering && k > 0 && loopType == LoopType::Restart) Rewind();
        const double segEnd = std::min(target, loopStart + d);
        const double a = p - loopStart, b = segEnd - loopStart;
        const bool odd = loopType == LoopType::Yoyo && std::fmod(k, 2.0) == 1.0;
        // A yoyo turn leaves the start out, because the piece leading up to it has already crossed
        // the items there.
        const bool includeStart = (entering && (k == 0 || loopType == LoopType::Restart)) || fromOutside;
        fromOutside = false;
        movedOnce = true;
        position = segEnd;
        if (odd)
            MoveSequence(d - a, d - b, runCallbacks, false);
        else
            MoveSequence(a, b, runCallbacks, includeStart);
        if (killed) return;
        const bool loopDone = a < d - kEps && b >= d - kEps;
        if (loopDone && runCallbacks && onStepComplete) {
            auto f = onStepComplete;
            f();
            if (killed) return;
        }
        p = segEnd;
        const bool more = loops < 0 || k + 1 < double(loops);
        // When the move stops exactly on a loop edge, one more pass enters the next loop with an
        // empty piece, so a restarting sequence shows its beginning in this frame.
        if (loopDone && more && p >= target - kEps) {
            enterNext = true;
            continue;
        }
        if (p >= target - kEps) break;
    }
}

void TweenCore::MoveBackward(double p, double target, bool runCallbacks, bool fromOutside) {
    const double d = duration;
    for (int guard = 0; guard < 100000 && !killed && (p > target + kEps || fromOutside); ++guard) {
        // Going back, a loop edge belongs to the loop before it: with duration 2, position 4 gives
        // loop 1, played from local 2 to 0.
        double k = std::max(0.0, std::floor((p - kEps) / d));
        const double loopStart = k * d;
        const double segEnd = std::max(target, loopStart);
        const double a = p - loopStart, b = segEnd - loopStart;
        const bool odd = loopType == LoopType::Yoyo && std::fmod(k, 2.0) == 1.0;
        position = segEnd;
        // Mirrored in an odd yoyo loop: the span then runs forward through the items.
        if (odd)
            MoveSequence(d - a, d - b, runCallbacks, fromOutside);
        else
            MoveSequence(a, b, runCallbacks, fromOutside);
        fromOutside = false;
        p = segEnd;
        enteredLoop = k;
        // Into the previous loop of a restarting sequence: it shows its end again.
        if (p > target + kEps && loopType == LoopType::Restart) MoveSequence(0, d, false, false);
    }
}

void TweenCore::Goto(double newPosition, bool runCallbacks, bool fromOutside) {
    if (killed) return;
    newPosition = std::clamp(newPosition, 0.0, FullDuration());
    if (!started) {
        if (!Startup()) return;
        if (runCallbacks && onStart) {
            auto f = onStart;
            f();
            if (killed) return;
        }
    } else if (newPosition == position && movedOnce && !fromOutside) {
        return;
    }
    const double old = position;
    if (!isSequence) {
        position = newPosition;
        movedOnce = true;
        double local = newPosition;
        if (duration > 0) {
            double k = std::floor(newPosition / duration);
            // With duration 2 and two yoyo loops, position 3.5 gives local 1.5, mirrored to 0.5.
            // At 4 the cap keeps k at 1, so the mirror gives 0 and the tween ends on its start
            // value.
            if (loops > 0) k = std::min(k, double(loops - 1));
            local = newPosition - k * duration;
            if (loopType == LoopType::Yoyo && std::fmod(k, 2.0) == 1.0) local = duration - local;
            if (runCallbacks && onStepComplete) {
                // From 1.5 to 4.5 with duration 2 this is 2 minus 0, so two calls. Moving back
                // yields no calls.
                const double crossed = std::floor((newPosition + kEps) / duration) - std::floor((old + kEps) / duration);
                for (int i = 0; i < int(crossed) && !killed; ++i) {
                    auto f = onStepComplete;
                    f();
                }
            }
        }
        ApplyValue(local);
        return;
    }
    if (duration <= 0) {
        // Only zero-length items: everything happens on the first move.
        if (!movedOnce) {
            movedOnce = true;
            MoveSequence(0, 0, runCallbacks, true);
        }
        position = newPosition;
        return;
    }
    if (newPosition > old || (newPosition == old && !(fromOutside && old > 0)))
        MoveForward(old, newPosition, runCallbacks, fromOutside);
    else
        MoveBackward(old, newPosition, runCallbacks, fromOutside);
}

void TweenCore::Update(double dt) {
    if (killed || !playing || complete) return;
    if (!TargetAlive()) {
        Kill(false);  // its object is gone: it ends quietly
        return;
    }
    double step = std::max(0.0, dt);
    if (delayDone < delay) {
        delayDone += step;
        if (delayDone < delay) return;
        // The frame's surplus goes into the tween: delay 0.5, 0.4 done and a step of 0.25 leave
        // 0.15 to play.
        step = delayDone - delay;
        delayDone = delay;
    }
    Goto(position + step, true);
    if (killed) return;
    if (onUpdate) {
        auto f = onUpdate;
        f();
        if (killed) return;
    }
    if (loops >= 0 && position >= FullDuration() - kEps && started) {
        // Set before onComplete, so a Kill(true) from inside it does not complete the tween a
        // second time.
        complete = true;
        if (onComplete) {
            auto f = onComplete;
            f();
        }
        Kill(false);
    }
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !complete) {
        double end = FullDuration();
        // An endless tween finishes the loop it is in: duration 2 and position 5 give an end of 6.
        if (std::isinf(end)) end = (std::floor(position / std::max(duration, 1e-9)) + 1) * duration;
        Goto(end, true);
        if (killed) return;
        complete = true;
        if (onComplete) {
            auto f = onComplete;
            f();
            if (killed) return;
        }
    }
    // Set before the calls below, so a Kill from a callback returns at once and Retire is not
    // repeated.
    killed = true;
    playing = false;
    for (auto& it : items)
        if (it.tween) it.tween->Kill(false);
    if (manager) manager->Retire(*this);
    if (onKill) {
        auto f = std::move(onKill);
        onKill = nullptr;
        f();
    }
}

}  // namespace detail

// ---- handles ---------------------------------------------------------------------------------

namespace {
// A tween inside a sequence follows its sequence only; asking it directly is a mistake worth a line.
bool controllable(const std::shared_ptr<detail::TweenCore>& c, const char* what) {
    if (!c || c->killed) return false;
    if (c->nested) {
        Debug::LogWarning("tween: ", what, " ignored on a tween inside a sequence");
        return false;
    }
    return true;
}
}  // namespace

bool TweenBase::IsActive() const {
    auto c = core_.lock();
    return c && !c->killed && !c->complete;
}
bool TweenBase::IsPlaying() const {
    auto c = core_.lock();
    return c && !c->killed && !c->complete && c->playing;
}
// Answers true only while the core still exists. Once it is released the handle reads false, so
// WaitForCompletion takes a vanished core as done.
bool TweenBase::IsComplete() const {
    auto c = core_.lock();
    return c && c->complete;
}
float TweenBase::Duration(bool includeLoops) const {
    auto c = core_.lock();
    if (!c) return 0;
    return float(includeLoops && c->loops > 0 ? c->duration * c->loops : c->duration);
}
float TweenBase::Elapsed(bool includeLoops) const {
    auto c = core_.lock();
    if (!c) return 0;
    if (includeLoops || c->duration <= 0) return float(c->position);
    // An exact loop edge reads as 0: with duration 2, position 4 gives 0, not 2.
    return float(std::fmod(c->position, c->duration));
}
int TweenBase::CompletedLoops() const {
    auto c = core_.lock();
    if (!c || c->duration <= 0) return c && c->complete ? 1 : 0;
    int n = int(std::floor(c->position / c->duration + 1e-7));
    return c->loops > 0 ? std::min(n, c->loops) : n;
}

void TweenBase::Pause() {
    if (auto c = core_.lock(); controllable(c, "Pause")) c->playing = false;
}
void TweenBase::Play() {
    if (auto c = core_.lock(); controllable(c, "Play")) c->playing = true;
}
void TweenBase::TogglePause() {
    if (auto c = core_.lock(); controllable(c, "TogglePause")) c->playing = !c->playing;
}
void TweenBase::Complete() { Kill(true); }
void TweenBase::Kill(bool complete) {
    if (auto c = core_.lock(); controllable(c, "Kill")) c->Kill(complete);
}

detail::SimpleWait TweenBase::WaitForCompletion() const {
    auto done = [weak = core_] {
        auto c = weak.lock();
        return !c || c->killed || c->complete;
    };
    return WaitUntil(done);  // built here, outside the caller's co_await expression
}

// ---- sequences -------------------------------------------------------------------------------

Sequence& Sequence::Place(double at, const TweenBase& t) {
    auto seq = core_.lock();
    auto c = t.core();
    if (!seq || seq->killed) return *this;
    if (!c || c->killed) {
        Debug::LogWarning("sequence: a killed or empty tween cannot be added");
        return *this;
    }
    if (c->nested || c.get() == seq.get() || c->started) {
        Debug::LogWarning("sequence: a tween already in a sequence or already started cannot be added");
        return *this;
    }
    if (c->loops < 0) {
        Debug::LogWarning("sequence: a tween looping for ever plays one loop inside a sequence");
        c->loops = 1;
    }
    // The manager skips nested cores and drops them at its next sweep; from then on the item's
    // shared pointer keeps this one alive.
    c->nested = true;
    c->playing = true;
    // Its delay becomes its place on the timeline.
    at += c->delay;
    // Cleared so the delay is not counted twice: placed at 1 with delay 0.5 and duration 2, it
    // spans 1.5 to 3.5.
    c->delay = c->delayDone = 0;
    const double end = at + c->FullDuration();
    detail::TweenCore::Item item{at, c, nullptr};
    // upper_bound puts an item after those with the same time, so equal times run in the order
    // they were added.
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), at, [](double v, auto& i) { return v < i.at; });
    seq->items.insert(pos, std::move(item));
    seq->lastStart = at;
    seq->duration = std::max(seq->duration, end);
    return *this;
}

Sequence& Sequence::PlaceCallback(double at, std::function<void()> f) {
    auto seq = core_.lock();
    if (!seq || seq->killed) return *this;
    detail::TweenCore::Item item{at, nullptr, std::move(f)};
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), at, [](double v, auto& i) { return v < i.at; });
    seq->items.insert(pos, std::move(item));
    seq->lastStart = at;
    seq->duration = std::max(seq->duration, at);
    return *this;
}

namespace {
double durationOf(const std::weak_ptr<detail::TweenCore>& w) {
    auto c = w.lock();
    return c ? c->duration : 0;
}
double lastStartOf(const std::weak_ptr<detail::TweenCore>& w) {
    auto c = w.lock();
    return c ? c->lastStart : 0;
}
}  // namespace

// Append starts at the current end, Join beside the item placed last: append 2 seconds, join 3,
// and the next append starts at 3.
Sequence& Sequence::Append(const TweenBase& t) { return Place(durationOf(core_), t); }
Sequence& Sequence::Join(const TweenBase& t) { return Place(lastStartOf(core_), t); }
Sequence& Sequence::Insert(float at, const TweenBase& t) { return Place(std::max(0.f, at), t); }

Sequence& Sequence::Prepend(const TweenBase& t) {
    auto c = t.core();
    // Makes room for the delay as well, and for one loop of an endless tween because Place will
    // cut it to one.
    double shift = c && !c->killed ? c->delay + (c->loops < 0 ? c->duration : c->FullDuration()) : 0;
    PrependInterval(float(shift));
    return Place(0, t);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto seq = core_.lock(); seq && !seq->killed && seconds > 0) {
        // A Join after the interval starts where the gap begins, not where it ends.
        seq->lastStart = seq->duration;
        seq->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto seq = core_.lock(); seq && !seq->killed && seconds > 0) {
        for (auto& it : seq->items) it.at += seconds;
        seq->duration += seconds;
        seq->lastStart = 0;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) { return PlaceCallback(durationOf(core_), std::move(f)); }
Sequence& Sequence::JoinCallback(std::function<void()> f) { return PlaceCallback(lastStartOf(core_), std::move(f)); }
Sequence& Sequence::InsertCallback(float at, std::function<void()> f) {
    return PlaceCallback(std::max(0.f, at), std::move(f));
}

}  // namespace engine
