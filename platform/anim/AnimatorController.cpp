/*
 * Turns authored animator tables into checked, index-based controllers and keeps the compiled ones
 * in one process-wide list by name. The track builders convert typed keys into a common layout
 * sorted by time. Compile takes over the authored table, repairs or drops what it cannot use with
 * a warning, and stores transitions as indices into the states and parameters. Register compiles
 * and stores, and Get hands out shared pointers, so a controller that is replaced or cleared lives
 * on while something still holds it.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Log.h"

namespace engine {

namespace Track {
namespace {
// Shared by the track builders: fill copies one typed key's value into the slots its property
// uses, and slots it leaves alone keep their zero or empty defaults.
template <class K, class F>
AnimationTrack make(std::string path, TrackProperty p, const std::vector<K>& keys, F fill) {
    AnimationTrack t{std::move(path), p, {}};
    t.keys.reserve(keys.size());
    for (const K& k : keys) {
        TrackKey out;
        out.time = k.time;
        fill(k, out);
        t.keys.push_back(std::move(out));
    }
    // Keys may be authored in any order. The stable sort keeps keys of equal time as written, so
    // times 0.5, 0, 0.5 become 0 and then the two 0.5 keys in authored order.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return t;
}
void vec3(const Vec3Key& k, TrackKey& o) {
    o.v[0] = k.value.x;
    o.v[1] = k.value.y;
    o.v[2] = k.value.z;
}
void scalar(const FloatKey& k, TrackKey& o) { o.v[0] = k.value; }
}  // namespace

AnimationTrack Position(std::string path, std::vector<Vec3Key> keys) {
    return make(std::move(path), TrackProperty::Position, keys, vec3);
}
AnimationTrack Scale(std::string path, std::vector<Vec3Key> keys) {
    return make(std::move(path), TrackProperty::Scale, keys, vec3);
}
AnimationTrack Rotation(std::string path, std::vector<FloatKey> keys) {
    return make(std::move(path), TrackProperty::Rotation, keys, scalar);
}
AnimationTrack Colour(std::string path, std::vector<ColorKey> keys) {
    return make(std::move(path), TrackProperty::Color, keys, [](const ColorKey& k, TrackKey& o) {
        o.v[0] = k.value.r;
        o.v[1] = k.value.g;
        o.v[2] = k.value.b;
        o.v[3] = k.value.a;
    });
}
AnimationTrack Alpha(std::string path, std::vector<FloatKey> keys) {
    return make(std::move(path), TrackProperty::Alpha, keys, scalar);
}
AnimationTrack Sprite(std::string path, std::vector<SpriteKey> keys) {
    return make(std::move(path), TrackProperty::Sprite, keys, [](const SpriteKey& k, TrackKey& o) { o.sprite = k.sprite; });
}
AnimationTrack Active(std::string path, std::vector<BoolKey> keys) {
    return make(std::move(path), TrackProperty::Active, keys,
                [](const BoolKey& k, TrackKey& o) { o.v[0] = k.value ? 1.f : 0.f; });
}
}  // namespace Track

// Returns the first match, which is what makes the earlier of two states with the same name win;
// -1 when none matches.
int RuntimeAnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < source_.states.size(); ++i)
        if (source_.states[i].name == name) return int(i);
    return -1;
}

int RuntimeAnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < source_.parameters.size(); ++i)
        if (source_.parameters[i].name == name) return int(i);
    return -1;
}

// The steps depend on their order: the states are settled before names are resolved to indices,
// and the per-state lists come last because they index the transitions that survived the checks.
std::shared_ptr<const RuntimeAnimatorController> RuntimeAnimatorController::Compile(AnimatorController source) {
    auto c = std::shared_ptr<RuntimeAnimatorController>(new RuntimeAnimatorController());
    c->source_ = std::move(source);
    const std::string& cname = c->source_.name;
    auto& states = c->source_.states;
    // The entry index defaults to 0, so there must be at least one state for it to refer to.
    if (states.empty()) {
        Debug::LogWarning("animator controller ", cname, " has no states; it gets an empty one");
        states.push_back({.name = "Empty"});
    }
    for (size_t i = 0; i < states.size(); ++i) {
        auto& s = states[i];
        for (size_t j = 0; j < i; ++j)
            if (states[j].name == s.name)
                Debug::LogWarning("animator controller ", cname, ": state ", s.name, " is defined twice; the first wins");
        // Negative values are raised to zero, not mirrored: a speed of -2 becomes 0.
        if (s.length < 0 || s.speed < 0) {
            Debug::LogWarning("animator controller ", cname, ": state ", s.name, " has a negative length or speed");
            s.length = std::max(0.f, s.length);
            s.speed = std::max(0.f, s.speed);
        }
        std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    // An unknown entry name only warns, and the first state stays the entry.
    c->entry_ = 0;
    if (!c->source_.entry.empty()) {
        int e = c->FindState(c->source_.entry);
        if (e < 0)
            Debug::LogWarning("animator controller ", cname, ": entry state ", c->source_.entry, " is unknown");
        else
            c->entry_ = e;
    }
    for (auto& t : c->source_.transitions) {
        Transition out{};
        out.from = t.from == kAnyState ? -1 : c->FindState(t.from);
        out.to = c->FindState(t.to);
        // A from of -1 can mean any state or a failed lookup, so the authored name is compared as
        // well to tell the two apart.
        if ((out.from < 0 && t.from != kAnyState) || out.to < 0) {
            Debug::LogWarning("animator controller ", cname, ": transition ", t.from, " -> ", t.to,
                              " names an unknown state and is dropped");
            continue;
        }
        bool ok = true;
        for (auto& cond : t.conditions) {
            int p = c->FindParameter(cond.parameter);
            if (p < 0) {
                Debug::LogWarning("animator controller ", cname, ": transition ", t.from, " -> ", t.to,
                                  " tests unknown parameter ", cond.parameter, " and is dropped");
                // One unknown parameter drops the whole transition. Keeping it without that
                // condition would let it pass on fewer tests than were authored.
                ok = false;
                break;
            }
            out.conditions.push_back({p, cond.mode, cond.threshold});
        }
        if (!ok) continue;
        out.hasExitTime = t.hasExitTime;
        out.exitTime = std::max(0.f, t.exitTime);
        out.duration = std::max(0.f, t.duration);
        out.canTransitionToSelf = t.canTransitionToSelf;
        c->transitions_.push_back(std::move(out));
    }
    // The lists hold positions in transitions_, not in the authored table, since dropped
    // transitions shift later ones down. With 0: A to B, 1: any to C and 2: A to C, state A gets
    // 1, 0, 2 and every other state gets just 1.
    c->ordered_.assign(states.size(), {});
    for (size_t s = 0; s < states.size(); ++s) {
        for (size_t i = 0; i < c->transitions_.size(); ++i)
            if (c->transitions_[i].from < 0) c->ordered_[s].push_back(int(i));
        for (size_t i = 0; i < c->transitions_.size(); ++i)
            if (c->transitions_[i].from == int(s)) c->ordered_[s].push_back(int(i));
    }
    return c;
}

namespace {
// A local static is built on first use, so the list exists even if a controller is registered
// during static initialisation elsewhere.
std::vector<std::shared_ptr<const RuntimeAnimatorController>>& registry() {
    static std::vector<std::shared_ptr<const RuntimeAnimatorController>> r;
    return r;
}
}  // namespace

std::shared_ptr<const RuntimeAnimatorController> AnimatorControllers::Register(AnimatorController controller) {
    auto compiled = RuntimeAnimatorController::Compile(std::move(controller));
    // A repeated name replaces the pointer in place, so names stay unique and keep their position
    // in Names. Holders of the earlier controller keep using that one.
    for (auto& c : registry())
        if (c->name() == compiled->name()) {
            Debug::LogWarning("animator controller ", compiled->name(), " registered twice; the later one wins");
            c = compiled;
            return compiled;
        }
    registry().push_back(compiled);
    return compiled;
}

std::shared_ptr<const RuntimeAnimatorController> AnimatorControllers::Get(std::string_view name) {
    for (auto& c : registry())
        if (c->name() == name) return c;
    Debug::LogWarning("no animator controller named ", name);
    return nullptr;
}

bool AnimatorControllers::Has(std::string_view name) {
    return std::any_of(registry().begin(), registry().end(), [&](auto& c) { return c->name() == name; });
}

std::vector<std::string> AnimatorControllers::Names() {
    std::vector<std::string> out;
    for (auto& c : registry()) out.push_back(c->name());
    return out;
}

void AnimatorControllers::Clear() { registry().clear(); }

}  // namespace engine
