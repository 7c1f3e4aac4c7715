/*
 * Plays an animator controller on a game object: it takes transitions, moves state time, fires the
 * events passed, calls state hooks and writes sampled tracks to the objects. Enabling an Animator
 * restarts it and registers it with AnimatorSystem, whose Tick calls Advance. Parameter setters
 * and Play only record a request that Advance acts on later. Hooks, events and Active tracks can
 * disable, destroy or restart the animator while it runs, so the steps that call them return false
 * once serial_ has moved on, and their callers must then return at once.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
// Tolerance on crossing times, so float frame steps never skip or repeat an event.
constexpr double kEps = 1e-6;
// Transitions and cross-fade ends one update may take; guards against zero-length cycles.
constexpr int kMaxStepsPerUpdate = 32;

using Values = std::array<float, 4>;

// Sprites and on/off values cannot be blended, so they hold the key they are at, and cross-fades
// handle them apart from the other tracks.
bool continuous(TrackProperty p) { return p != TrackProperty::Sprite && p != TrackProperty::Active; }

// The time inside the clip that a state time shows.
double clipTime(const AnimatorState& s, double t) {
    // A clip without length shows its last key: this huge time lies past any ordinary key time.
    if (s.length <= 0) return 1e30;
    if (!s.loop) return std::min(t, double(s.length));
    // With length 2, time 5 shows 1, and time 2 already shows 0. fmod keeps the sign, so -0.5 is
    // lifted to 1.5.
    double r = std::fmod(t, double(s.length));
    return r < 0 ? r + s.length : r;
}

// The key before or at t (continuous tracks also return the interpolation factor to the next).
int keyAt(const AnimationTrack& tr, double t, float& frac) {
    // Keys must be in time order. Times before the first key hold the first, and times past the
    // last hold the last, with a factor of 0. With keys at 0, 1 and 3, time 2 gives index 1 and
    // factor 0.5. An empty track gives -1.
    frac = 0;
    const auto& k = tr.keys;
    if (k.empty()) return -1;
    if (t <= k.front().time) return 0;
    for (size_t i = 0; i + 1 < k.size(); ++i)
        if (t < k[i + 1].time) {
            double span = double(k[i + 1].time) - k[i].time;
            frac = span > 0 ? float((t - k[i].time) / span) : 1.f;
            return int(i);
        }
    return int(k.size() - 1);
}

Values sample(const AnimationTrack& tr, double t) {
    Values out{0, 0, 0, 0};
    float frac = 0;
    int i = keyAt(tr, t, frac);
    if (i < 0) return out;
    const TrackKey& a = tr.keys[size_t(i)];
    // The last key is paired with itself, so the index stays in range and the blend yields its own
    // value.
    const TrackKey& b = tr.keys[std::min(size_t(i) + 1, tr.keys.size() - 1)];
    for (int c = 0; c < 4; ++c)
        out[size_t(c)] = continuous(tr.property) ? a.v[c] + (b.v[c] - a.v[c]) * frac : a.v[c];
    return out;
}

SpriteRenderer* spriteRendererOf(Transform* t) { return t->gameObject()->GetComponent<SpriteRenderer>(); }

Values readProperty(Transform* t, TrackProperty p) {
    Values v{0, 0, 0, 0};
    switch (p) {
        case TrackProperty::Position: {
            Vector3 lp = t->localPosition();
            // A UI element is animated through its anchored position, so x and y come from there
            // and only z from the local position. writeProperty splits them the same way, which
            // keeps a fade's start value in the same units as its tracks.
            if (auto* rt = t->gameObject()->GetComponent<ui::RectTransform>()) {
                Vector2 ap = rt->anchoredPosition();
                lp.x = ap.x;
                lp.y = ap.y;
            }
            v = {lp.x, lp.y, lp.z, 0};
            break;
        }
        case TrackProperty::Scale: {
            Vector3 s = t->localScale();
            v = {s.x, s.y, s.z, 0};
            break;
        }
        case TrackProperty::Rotation: v[0] = t->localRotation(); break;
        case TrackProperty::Color:
        case TrackProperty::Alpha: {
            // White stands in when the object has neither a sprite renderer nor a graphic. With
            // both, the sprite renderer wins, as it does in writeColor.
            Color c = Color::white();
            if (auto* sr = spriteRendererOf(t))
                c = sr->color;
            else if (auto* g = t->gameObject()->GetComponent<ui::Graphic>())
                c = g->color;
            v = p == TrackProperty::Alpha ? Values{c.a, 0, 0, 0} : Values{c.r, c.g, c.b, c.a};
            break;
        }
        default: break;
    }
    return v;
}

void writeColor(Transform* t, Color c, bool alphaOnly) {
    if (auto* sr = spriteRendererOf(t)) {
        sr->color = alphaOnly ? sr->color.WithAlpha(c.a) : c;
    } else if (auto* g = t->gameObject()->GetComponent<ui::Graphic>()) {
        g->color = alphaOnly ? g->color.WithAlpha(c.a) : c;
    }
}

void writeProperty(Transform* t, TrackProperty p, const Values& v, const Sprite* sprite) {
    switch (p) {
        case TrackProperty::Position:
            if (auto* rt = t->gameObject()->GetComponent<ui::RectTransform>()) {
                rt->SetAnchoredPosition({v[0], v[1]});
                // Read after the anchored position is set, so that writing z puts back the x and y
                // the object has now and not older ones.
                Vector3 lp = t->localPosition();
                t->SetLocalPosition({lp.x, lp.y, v[2]});
            } else {
                t->SetLocalPosition({v[0], v[1], v[2]});
            }
            break;
        case TrackProperty::Scale: t->SetLocalScale({v[0], v[1], v[2]}); break;
        case TrackProperty::Rotation: t->SetLocalRotation(v[0]); break;
        case TrackProperty::Color: writeColor(t, {v[0], v[1], v[2], v[3]}, false); break;
        // The three ones are fillers: with alphaOnly set, only the alpha is used and the object's
        // own colour stays.
        case TrackProperty::Alpha: writeColor(t, {1, 1, 1, v[0]}, true); break;
        case TrackProperty::Sprite:
            if (auto* sr = spriteRendererOf(t))
                sr->sprite = sprite;
            else if (auto* img = t->gameObject()->GetComponent<ui::Image>())
                img->sprite = sprite;
            break;
        case TrackProperty::Active: t->gameObject()->SetActive(v[0] != 0); break;
    }
}

}  // namespace

// A cross-fade from one state into the current one. Channels are the properties either state animates,
// with the value each had when the fade began (used where one state has no track for it).
struct Animator::Fade {
    struct Channel {
        std::string path;
        TrackProperty property;
        Values start;
        // -1 means that state has no track for the channel; ApplyTracks then uses start on that
        // side.
        int fromTrack = -1, toTrack = -1;
    };
    int from = 0;
    // The source's own state time, which keeps running during the fade so that its animation does
    // not freeze.
    double fromTime = 0;
    double elapsed = 0, duration = 0;
    std::vector<Channel> channels;
};

Animator::Animator() = default;
Animator::~Animator() = default;

// ---- controller and parameters ---------------------------------------------------------------

void Animator::SetController(std::string_view name) { SetController(AnimatorControllers::Get(name)); }

void Animator::SetController(AnimatorController controller) {
    SetController(RuntimeAnimatorController::Compile(std::move(controller)));
}

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    ctrl_ = std::move(controller);
    // Rebuild comes first: it makes the hooks and binding slots for the new controller's states,
    // which the next update indexes from the entry state that Restart picks.
    Rebuild();
    Restart();
}

void Animator::Rebuild() {
    states_.clear();
    fade_.reset();
    if (!ctrl_) return;
    states_.resize(ctrl_->states().size());
    for (size_t i = 0; i < states_.size(); ++i) {
        const AnimatorState& s = ctrl_->states()[i];
        // The controller is shared and constant, so hooks are made here from its factories and
        // each animator owns its own set. Empty factories and factories that return nothing are
        // skipped.
        for (auto& make : s.hooks)
            if (make)
                if (auto h = make()) states_[i].hooks.push_back(std::move(h));
        // One empty slot per track, filled by Bind when the track is first needed.
        states_[i].bindings.resize(s.tracks.size());
    }
}

// Back to the entry state with every parameter at its default; the entry's hooks run at the next update.
void Animator::Restart() {
    // Changing the serial tells any hook or event loop still on the call stack that its state is
    // gone, so it stops.
    ++serial_;
    fade_.reset();
    pendingPlay_.reset();
    boundaryHit_ = -1;
    entered_ = false;
    justEntered_ = false;
    time_ = 0;
    params_.clear();
    if (!ctrl_) return;
    // Values are stored as doubles in the controller's order, so a parameter's index there is also
    // its index here. Triggers start unset whatever their default, an Int default of 2.6 becomes
    // 3, and any non-zero Bool default becomes 1.
    for (auto& p : ctrl_->parameters())
        params_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0
                          : p.type == AnimatorParameterType::Int   ? std::round(p.defaultValue)
                          : p.type == AnimatorParameterType::Bool  ? (p.defaultValue != 0 ? 1.0 : 0.0)
                                                                   : double(p.defaultValue));
    current_ = ctrl_->entryState();
}

void Animator::OnEnable() {
    // Each enable starts again from the entry state, so parameters set before a disable are lost.
    Restart();
    World& w = gameObject()->world();
    w.Service<AnimatorSystem>().Attach(w);
    w.Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    if (auto* s = gameObject()->world().FindService<AnimatorSystem>()) s->Remove(this);
}

bool Animator::CanReceive(std::string_view what) const {
    if (isActiveAndEnabled() && ctrl_) return true;
    Debug::LogDebug("animator on ", name(), " is not running; ", what, " ignored");
    return false;
}

// Returns the parameter's index, or -1 when the name is missing or has another type. The warning
// is logged once per name for each animator, so a call repeated every frame does not flood the
// log.
int Animator::Param(std::string_view n, AnimatorParameterType type, bool quietIfMissing) const {
    int i = ctrl_ ? ctrl_->FindParameter(n) : -1;
    if (i >= 0 && ctrl_->parameters()[size_t(i)].type == type) return i;
    if (quietIfMissing) return -1;
    std::string key(n);
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        Debug::LogWarning("animator on ", name(), ": no parameter ", n, " of that type in controller ",
                          ctrl_ ? ctrl_->name() : std::string("<none>"));
    }
    return -1;
}

void Animator::SetTrigger(std::string_view n) {
    if (!CanReceive(n)) return;
    // The trigger stays set until a transition that tests it is taken, ResetTrigger clears it, or
    // the animator restarts.
    if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) params_[size_t(i)] = 1;
}
void Animator::ResetTrigger(std::string_view n) {
    if (!CanReceive(n)) return;
    if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) params_[size_t(i)] = 0;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (!CanReceive(n)) return;
    if (int i = Param(n, AnimatorParameterType::Bool); i >= 0) params_[size_t(i)] = v ? 1 : 0;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (!CanReceive(n)) return;
    if (int i = Param(n, AnimatorParameterType::Int); i >= 0) params_[size_t(i)] = v;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (!CanReceive(n)) return;
    if (int i = Param(n, AnimatorParameterType::Float); i >= 0) params_[size_t(i)] = v;
}
bool Animator::GetBool(std::string_view n) const {
    // Reading does not need a running animator, unlike the setters; a parameter that is not found
    // reads as false or zero.
    int i = Param(n, AnimatorParameterType::Bool);
    return i >= 0 && params_[size_t(i)] != 0;
}
int Animator::GetInteger(std::string_view n) const {
    int i = Param(n, AnimatorParameterType::Int);
    return i >= 0 ? int(params_[size_t(i)]) : 0;
}
float Animator::GetFloat(std::string_view n) const {
    int i = Param(n, AnimatorParameterType::Float);
    return i >= 0 ? float(params_[size_t(i)]) : 0.f;
}
bool Animator::HasParameter(std::string_view n) const { return ctrl_ && ctrl_->FindParameter(n) >= 0; }

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!CanReceive(state)) return;
    int s = ctrl_->FindState(state);
    if (s < 0) {
        Debug::LogWarning("animator on ", name(), ": no state ", state, " in controller ", ctrl_->name());
        return;
    }
    // The switch waits for the next Advance, so a later Play before then replaces this one, and a
    // hook may call it without changing state under its caller.
    pendingPlay_ = {s, normalizedTime};
}

AnimatorStateInfo Animator::InfoFor(int state, double time) const {
    AnimatorStateInfo info;
    if (!ctrl_) return info;
    const AnimatorState& s = ctrl_->state(state);
    info.name = s.name;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // Loops are not wrapped: time 5 in a state of length 2 gives 2.5. A state without length
    // reports 1, as if finished.
    info.normalizedTime = s.length > 0 ? float(time / s.length) : 1.f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const { return InfoFor(current_, time_); }

// ---- transitions -----------------------------------------------------------------------------

bool Animator::ConditionsHold(const RuntimeAnimatorController::Transition& t) const {
    // All conditions must hold, so a transition without conditions passes. Equals and NotEqual
    // compare rounded values: 2.4 equals 2, but 2.6 does not.
    for (auto& c : t.conditions) {
        double v = params_[size_t(c.parameter)];
        bool ok = true;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
            case ConditionMode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

namespace {
bool periodic(const AnimatorState& s, const RuntimeAnimatorController::Transition& t) {
    // In a looping state an exit time below 1 comes round in each cycle. From 1 up it is a single
    // point counted from entry: 2.5 means two and a half cycles.
    return s.loop && s.length > 0 && t.exitTime < 1;
}
}  // namespace

// The first transition that may be taken now, or -1.
int Animator::FindTransition() const {
    const AnimatorState& s = ctrl_->state(current_);
    // List order is priority: the first transition that passes is taken.
    for (int i : ctrl_->TransitionsFrom(current_)) {
        const auto& t = ctrl_->transitions()[size_t(i)];
        // A negative from means the transition is not tied to one source state, so it could lead
        // back into the current state; without this test it could restart that state again and
        // again.
        if (t.from < 0 && t.to == current_ && !t.canTransitionToSelf) continue;
        if (t.hasExitTime) {
            // A state without length is due at once. A repeating exit is due only when Step has
            // just stopped on it, or right after entry for exit time 0. A single exit stays due
            // once passed, so it can still be taken when its conditions turn true later.
            bool due;
            if (s.length <= 0)
                due = true;
            else if (periodic(s, t))
                due = boundaryHit_ == i || (justEntered_ && t.exitTime == 0);
            else
                due = time_ / s.length + kEps >= t.exitTime;
            if (!due) continue;
        }
        if (ConditionsHold(t)) return i;
    }
    return -1;
}

// The state time of the nearest exit point ahead whose transition's conditions hold now; -1 when none.
double Animator::NextBoundary(int& which) const {
    which = -1;
    const AnimatorState& s = ctrl_->state(current_);
    if (s.length <= 0) return -1;
    const double L = s.length;
    double best = -1;
    for (int i : ctrl_->TransitionsFrom(current_)) {
        const auto& t = ctrl_->transitions()[size_t(i)];
        // Exit points whose conditions fail are no reason to stop, so Step runs straight past
        // them.
        if (!t.hasExitTime || !ConditionsHold(t)) continue;
        if (t.from < 0 && t.to == current_ && !t.canTransitionToSelf) continue;
        double b;
        if (periodic(s, t)) {
            // Takes this cycle's exit point, or the next cycle's if it is already behind. With
            // length 2, exit time 0.25 and state time 3, the first try is 2.5, so the result is
            // 4.5.
            b = (std::floor(time_ / L + kEps) + t.exitTime) * L;
            if (b <= time_ + kEps) b += L;
        } else {
            b = t.exitTime * L;
            if (b <= time_ + kEps) continue;  // already due: FindTransition takes it
        }
        // The tolerance keeps the earlier transition when two exit points coincide, matching the
        // priority in FindTransition.
        if (best < 0 || b < best - kEps) {
            best = b;
            which = i;
        }
    }
    return best;
}

// False once the object is destroyed or inactive, or another entry or restart has changed the
// serial. The destroyed test comes first because the others rely on a live object.
bool Animator::StillRunning(uint64_t serial) const {
    return !IsDestroyed() && isActiveAndEnabled() && serial == serial_;
}

bool Animator::ExitState(int state, double time) {
    uint64_t serial = serial_;
    AnimatorStateInfo info = InfoFor(state, time);
    // Hooks may destroy the object; index the list afresh each time.
    for (size_t i = 0; i < states_[size_t(state)].hooks.size(); ++i) {
        states_[size_t(state)].hooks[i]->OnStateExit(*this, info);
        if (!StillRunning(serial)) return false;
    }
    return true;
}

bool Animator::EnterState(int state, double time) {
    // The serial and all state fields change before the hooks run, so a hook sees the new state as
    // current and older loops on the stack know to stop.
    ++serial_;
    uint64_t serial = serial_;
    current_ = state;
    time_ = time;
    entered_ = true;
    justEntered_ = true;
    boundaryHit_ = -1;
    AnimatorStateInfo info = InfoFor(state, time);
    for (size_t i = 0; i < states_[size_t(state)].hooks.size(); ++i) {
        states_[size_t(state)].hooks[i]->OnStateEnter(*this, info);
        if (!StillRunning(serial)) return false;
    }
    // Events at time 0 belong to the entry, since Step fires only those after its starting time. A
    // state started further in skips the events up to that point.
    if (time == 0 && !FireEvents(state, 0, 0, true)) return false;
    return StillRunning(serial);
}

bool Animator::Take(int index) {
    const auto& t = ctrl_->transitions()[size_t(index)];
    // Triggers tested by the transition are used up here, before any hook runs, so one set inside
    // a hook is kept for a later transition.
    for (auto& c : t.conditions)
        if (ctrl_->parameters()[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
            params_[size_t(c.parameter)] = 0;
    // Copied now because EnterState overwrites both.
    const int from = current_;
    const double fromTime = time_;
    // With a fade the source is still playing, so its exit hooks wait for EndFade and run after
    // the destination's enter hooks. Without one, exit comes before enter.
    if (t.duration > 0) {
        if (fade_ && !EndFade()) return false;
        BeginFade(from, fromTime, t.to, t.duration);
        return EnterState(t.to, 0);
    }
    if (!ExitState(from, fromTime)) return false;
    return EnterState(t.to, 0);
}

// ---- cross-fades -----------------------------------------------------------------------------

void Animator::BeginFade(int from, double fromTime, int to, float duration) {
    fade_ = std::make_unique<Fade>();
    fade_->from = from;
    fade_->fromTime = fromTime;
    fade_->duration = duration;
    auto addChannels = [&](int state, bool isSource) {
        const auto& tracks = ctrl_->state(state).tracks;
        for (size_t i = 0; i < tracks.size(); ++i) {
            // Sprite and Active tracks get no channel; ApplyTracks writes them whole.
            if (!continuous(tracks[i].property)) continue;
            // Tracks of both states that drive the same property of the same object share one
            // channel, so that it is blended and written once.
            auto it = std::find_if(fade_->channels.begin(), fade_->channels.end(), [&](auto& c) {
                return c.path == tracks[i].path && c.property == tracks[i].property;
            });
            if (it == fade_->channels.end()) {
                Fade::Channel ch{tracks[i].path, tracks[i].property, {0, 0, 0, 0}, -1, -1};
                // Read before the destination is entered, so it is the value on screen as the fade
                // begins. It serves as the missing side: if only the source moves an object, that
                // object glides back to this value.
                if (Transform* target = Bind(state, int(i)).target.get()) ch.start = readProperty(target, ch.property);
                fade_->channels.push_back(ch);
                it = fade_->channels.end() - 1;
            }
            (isSource ? it->fromTrack : it->toTrack) = int(i);
        }
    };
    addChannels(from, true);
    addChannels(to, false);
}

bool Animator::EndFade() {
    // Copied out because the fade is dropped before the hooks run; a hook then finds no fade in
    // progress.
    int from = fade_->from;
    double t = fade_->fromTime;
    fade_.reset();
    return ExitState(from, t);
}

// ---- advancing -------------------------------------------------------------------------------

bool Animator::FireEvents(int state, double from, double to, bool fromEntry) {
    const AnimatorState& s = ctrl_->state(state);
    if (s.events.empty()) return true;
    const uint64_t serial = serial_;
    // Crossing means from < t <= to, shifted by the tolerance so that consecutive spans never share a time.
    const double lo = fromEntry ? -1.0 : from + kEps;
    // Example: spans 0 to 0.5 and 0.5 to 1 with an event at 0.5. The first accepts it, its upper
    // limit being just above 0.5; the second starts just above 0.5 and leaves it out.
    const double hi = to + kEps;
    auto fire = [&](const AnimationEvent& e) {
        GameObject* g = gameObject();
        bool received = false;
        // Receivers are looked for first, so an event nobody handles is logged once and counts as
        // success; a missing receiver must not stop the update.
        for (auto& c : g->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HasOperation(e.function)) received = true;
        if (!received) {
            std::string key = "event:" + e.function;
            if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                warned_.push_back(key);
                Debug::LogDebug("animation event ", e.function, " on ", name(), " has no receiver");
            }
            return true;
        }
        g->SendMessage(e.function, e.argument);
        return StillRunning(serial);
    };
    if (!s.loop || s.length <= 0) {
        for (auto& e : s.events)
            if (e.time > lo && e.time <= hi && !fire(e)) return false;
        return true;
    }
    const double L = s.length;
    // Walks each cycle the span touches, so a long step fires an event once per pass. With length
    // 2, a span from 3 to 5 covers cycles 1 and 2: an event at 0.5 is tried at 2.5, which is too
    // early, and fires at 4.5.
    const double k0 = std::max(0.0, std::floor(lo / L));
    const double k1 = std::min(std::floor(hi / L), k0 + 10000);  // a runaway step cannot hang the frame
    for (double k = k0; k <= k1; k += 1)
        for (auto& e : s.events) {
            double t = k * L + e.time;
            if (t > lo && t <= hi && !fire(e)) return false;
        }
    return true;
}

// One span of time: up to the end of a cross-fade, the next exit point, or the end of the update.
bool Animator::Step(double& remaining) {
    // Uses part or all of the remaining time and lowers it by that amount. State time moves by
    // that part times the state's speed, so at speed 2 a quarter second moves it by 0.5.
    const AnimatorState& s = ctrl_->state(current_);
    const double rate = s.speed;
    double use = remaining;
    int which = -1;
    double to = time_ + use * rate;
    if (fade_) {
        // No exit points are sought here, since Advance takes no transition during a fade; the
        // span is only cut at the fade's end.
        use = std::min(use, fade_->duration - fade_->elapsed);
        to = time_ + use * rate;
    } else if (rate > 0) {
        double b = NextBoundary(which);
        if (b >= 0 && (b - time_) / rate <= use + kEps) {
            use = std::min(use, std::max(0.0, (b - time_) / rate));
            // Set to the exit point itself and not worked out from the speed, so rounding cannot
            // leave the state just short of it.
            to = b;
        } else {
            // The exit point lies beyond this span, so it must not be reported as reached.
            which = -1;
        }
    }
    const double from = time_;
    // Moved before the events fire, so a receiver asking for the state info gets the time at the
    // end of the span.
    time_ = to;
    justEntered_ = false;
    remaining -= use;
    if (fade_) {
        double sf = fade_->fromTime;
        // The source advances at its own speed, and its events fire ahead of the destination's.
        fade_->fromTime += use * ctrl_->state(fade_->from).speed;
        fade_->elapsed += use;
        if (!FireEvents(fade_->from, sf, fade_->fromTime, false)) return false;
    }
    if (!FireEvents(current_, from, to, false)) return false;
    // Lets the next FindTransition call take the exit that this span stopped on.
    boundaryHit_ = which;
    if (fade_ && fade_->elapsed + kEps >= fade_->duration && !EndFade()) return false;
    return true;
}

void Animator::Advance(float dt) {
    if (!ctrl_ || !isActiveAndEnabled()) return;
    if (pendingPlay_) {
        auto [state, normalized] = *pendingPlay_;
        pendingPlay_.reset();
        // Play cuts a running fade short. The fade's source exits first, then the current state,
        // so both get their exit hooks before the new state is entered.
        if (fade_ && !EndFade()) return;
        // Before the first update no state has been entered, so there is nothing to exit.
        if (entered_ && !ExitState(current_, time_)) return;
        if (!EnterState(state, double(std::max(0.f, normalized)) * ctrl_->state(state).length)) return;
    }
    if (!entered_ && !EnterState(current_, 0)) return;
    // Negative time or speed counts as zero. Transitions, tracks and update hooks still run then,
    // so a paused animator still reacts to its parameters.
    double remaining = double(std::max(0.f, dt)) * std::max(0.f, speed);
    int steps = 0;
    for (; steps < kMaxStepsPerUpdate; ++steps) {
        // Transitions cost no time, so several may follow one another before the clock moves.
        // While a fade runs they are not looked at, and a trigger set meanwhile waits for its end.
        if (!fade_) {
            int t = FindTransition();
            if (t >= 0) {
                if (!Take(t)) return;
                continue;
            }
        }
        // A reached exit point gets one look. If its transition was not taken just above, a
        // repeating exit waits for the next cycle.
        boundaryHit_ = -1;
        if (remaining <= 0) break;
        if (!Step(remaining)) return;
    }
    if (steps == kMaxStepsPerUpdate && std::find(warned_.begin(), warned_.end(), "cycle") == warned_.end()) {
        warned_.push_back("cycle");
        Debug::LogWarning("animator on ", name(), ": more than ", kMaxStepsPerUpdate,
                          " transitions in one update; controller ", ctrl_->name(), " may cycle through empty states");
    }
    const uint64_t serial = serial_;
    // Tracks are written before the update hooks, so a hook can override an animated value for the
    // frame.
    ApplyTracks();
    if (!StillRunning(serial)) return;
    AnimatorStateInfo info = InfoFor(current_, time_);
    // Only the current state's hooks are updated; during a fade the source gets none until its
    // exit.
    for (size_t i = 0; i < states_[size_t(current_)].hooks.size(); ++i) {
        states_[size_t(current_)].hooks[i]->OnStateUpdate(*this, info);
        if (!StillRunning(serial)) return;
    }
}

// ---- tracks ----------------------------------------------------------------------------------

Animator::Binding& Animator::Bind(int state, int track) {
    Binding& b = states_[size_t(state)].bindings[size_t(track)];
    // A found target is kept and reused. While there is none, the path is searched again on each
    // call, so a child added later is picked up, but the warning is logged once.
    if (b.target) return b;
    const AnimationTrack& tr = ctrl_->state(state).tracks[size_t(track)];
    // An empty path means the animator's own object.
    Transform* t = tr.path.empty() ? transform() : transform()->Find(tr.path);
    b.target = t;
    if (!t && !b.missingLogged) {
        b.missingLogged = true;
        Debug::LogWarning("animator on ", name(), ": track path ", tr.path, " of state ", ctrl_->state(state).name,
                          " finds no child");
    }
    // Sprite names are looked up once, with one entry per key, nulls included, because ApplyTracks
    // uses the key's index to pick from this list.
    if (tr.property == TrackProperty::Sprite && !b.spritesResolved) {
        b.spritesResolved = true;
        for (auto& k : tr.keys) {
            const Sprite* sp = k.sprite.empty() ? nullptr : Sprites::Get(k.sprite);
            if (!k.sprite.empty() && !sp)
                Debug::LogWarning("animator on ", name(), ": track of state ", ctrl_->state(state).name,
                                  " names unknown sprite ", k.sprite);
            b.sprites.push_back(sp);
        }
    }
    return b;
}

void Animator::ApplyTracks() {
    const uint64_t serial = serial_;
    auto writeTrack = [&](int state, int track, double stateTime) {
        const AnimationTrack& tr = ctrl_->state(state).tracks[size_t(track)];
        Binding& b = Bind(state, track);
        Transform* target = b.target.get();
        // True means go on with the next track; a missing target or an empty track is simply
        // skipped.
        if (!target || tr.keys.empty()) return true;
        const double ct = clipTime(ctrl_->state(state), stateTime);
        const Sprite* sprite = nullptr;
        if (tr.property == TrackProperty::Sprite) {
            float frac;
            // The index cannot be -1 here, as empty tracks have already returned.
            size_t k = size_t(keyAt(tr, ct, frac));
            sprite = b.sprites[k];
            if (!sprite && !tr.keys[k].sprite.empty()) return true;  // unknown sprite: keep the picture
        }
        writeProperty(target, tr.property, sample(tr, ct), sprite);
        // An Active track can switch off the animator's own object or a parent of it, so the check
        // follows that kind of write.
        return tr.property != TrackProperty::Active || StillRunning(serial);
    };
    const auto& tracks = ctrl_->state(current_).tracks;
    if (!fade_) {
        for (size_t i = 0; i < tracks.size(); ++i)
            if (!writeTrack(current_, int(i), time_)) return;
        return;
    }
    // Discrete properties: the source's first, the destination's over them.
    for (size_t i = 0; i < ctrl_->state(fade_->from).tracks.size(); ++i)
        if (!continuous(ctrl_->state(fade_->from).tracks[i].property) && !writeTrack(fade_->from, int(i), fade_->fromTime))
            return;
    for (size_t i = 0; i < tracks.size(); ++i)
        if (!continuous(tracks[i].property) && !writeTrack(current_, int(i), time_)) return;
    // Runs from 0 to 1 over the fade. The duration is above zero because Take starts a fade only
    // then.
    const float w = float(std::clamp(fade_->elapsed / fade_->duration, 0.0, 1.0));
    for (auto& ch : fade_->channels) {
        // Both sides begin at the start value, so a state without a track for this property
        // contributes that value to the blend.
        Values a = ch.start, b = ch.start;
        Transform* target = nullptr;
        if (ch.fromTrack >= 0) {
            a = sample(ctrl_->state(fade_->from).tracks[size_t(ch.fromTrack)],
                       clipTime(ctrl_->state(fade_->from), fade_->fromTime));
            target = Bind(fade_->from, ch.fromTrack).target.get();
        }
        if (ch.toTrack >= 0) {
            b = sample(tracks[size_t(ch.toTrack)], clipTime(ctrl_->state(current_), time_));
            // When both states have a track, the destination's target is the one written.
            target = Bind(current_, ch.toTrack).target.get();
        }
        if (!target) continue;
        Values v;
        // With source value 0, destination value 10 and 0.1 of a 0.4 second fade elapsed, w is
        // 0.25 and the result 2.5.
        for (size_t c = 0; c < 4; ++c) v[c] = a[c] + (b[c] - a[c]) * w;
        writeProperty(target, ch.property, v, nullptr);
    }
}

// ---- the animator phase ----------------------------------------------------------------------

void AnimatorSystem::Attach(World& world) {
    // Every enabled animator calls this, but the hook must be added once, or all animators would
    // advance several times a frame.
    if (attached_) return;
    attached_ = true;
    World* w = &world;
    world.AddHook(Phase::Animators, [this, w] { Tick(w->clock().deltaTime, w->clock().unscaledDeltaTime); });
}

void AnimatorSystem::Add(Animator* a) {
    // A second entry would advance the same animator twice in one pass.
    for (auto& p : list_)
        if (p == a) return;
    list_.emplace_back(a);
}

// Cleared in place: the list may be mid-iteration.
void AnimatorSystem::Remove(Animator* a) {
    for (auto& p : list_)
        if (p.raw() == a) p.reset();
}

void AnimatorSystem::Tick(float scaledDt, float unscaledDt) {
    const size_t n = list_.size();  // animators enabled during the pass start next frame
    // Goes by index because an animator enabled during the pass is appended to the list, which may
    // move its storage and break iterators.
    for (size_t i = 0; i < n; ++i) {
        Animator* a = list_[i].get();
        // Checked again here, since an animator earlier in the pass may have disabled this one.
        if (a && a->isActiveAndEnabled()) a->Advance(a->unscaledTime ? unscaledDt : scaledDt);
    }
    // Emptied entries are dropped after the loop, so no index shifts while it runs.
    std::erase_if(list_, [](const Ptr<Animator>& p) { return !p; });
}

}  // namespace engine
