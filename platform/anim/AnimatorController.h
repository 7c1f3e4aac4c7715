#pragma once
// Animator controllers authored in code as declarative tables:
//
//   AnimatorController{
//       .name = "Popup",
//       .parameters = {Trigger("Off")},
//       .states = {
//           {.name = "Open", .length = 0.25f,
//            .tracks = {Track::Scale("", {{0, {0.8f, 0.8f, 1}}, {0.25f, {1, 1, 1}}})},
//            .events = {{0.25f, "OnOpened"}}},
//           {.name = "Idle", .loop = true, .length = 1},
//           {.name = "Close", .length = 0.2f, .hooks = {Hook<DestroyOnExit>()}},
//           {.name = "End"},
//       },
//       .transitions = {
//           {.from = "Open", .to = "Idle", .hasExitTime = true},
//           {.from = kAnyState, .to = "Close", .conditions = {If("Off")}},
//           {.from = "Close", .to = "End", .hasExitTime = true},
//       }};
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {

class StateMachineBehaviour;

// ---- parameters and conditions ---------------------------------------------------------------

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;  // bools: non-zero is true; ints are rounded
};

inline AnimatorParameter Trigger(std::string name) { return {std::move(name), AnimatorParameterType::Trigger, 0}; }
inline AnimatorParameter Bool(std::string name, bool value = false) {
    return {std::move(name), AnimatorParameterType::Bool, value ? 1.f : 0.f};
}
inline AnimatorParameter Int(std::string name, int value = 0) {
    return {std::move(name), AnimatorParameterType::Int, float(value)};
}
inline AnimatorParameter Float(std::string name, float value = 0) {
    return {std::move(name), AnimatorParameterType::Float, value};
}

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// If: a set trigger or a true bool. The others compare ints and floats with the threshold.
inline AnimatorCondition If(std::string p) { return {std::move(p), ConditionMode::If, 0}; }
inline AnimatorCondition IfNot(std::string p) { return {std::move(p), ConditionMode::IfNot, 0}; }
inline AnimatorCondition Greater(std::string p, float v) { return {std::move(p), ConditionMode::Greater, v}; }
inline AnimatorCondition Less(std::string p, float v) { return {std::move(p), ConditionMode::Less, v}; }
inline AnimatorCondition Equals(std::string p, int v) { return {std::move(p), ConditionMode::Equals, float(v)}; }
inline AnimatorCondition NotEqual(std::string p, int v) { return {std::move(p), ConditionMode::NotEqual, float(v)}; }

// ---- tracks and events -----------------------------------------------------------------------

enum class TrackProperty { Position, Scale, Rotation, Color, Alpha, Sprite, Active };

// One key of a track; which fields count depends on the track's property.
struct TrackKey {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
    std::string sprite;
};

// The animated object itself (path "") or a child by path "a/b". Continuous properties interpolate
// linearly between keys; sprite and active take the last key at or before the time.
struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<TrackKey> keys;
};

struct Vec3Key {
    float time;
    Vector3 value;
};
struct FloatKey {
    float time;
    float value;
};
struct ColorKey {
    float time;
    Color value;
};
struct SpriteKey {
    float time;
    std::string sprite;
};
struct BoolKey {
    float time;
    bool value;
};

namespace Track {
// Local position; on a UI element the anchored position (x, y) and the local z.
AnimationTrack Position(std::string path, std::vector<Vec3Key> keys);
AnimationTrack Scale(std::string path, std::vector<Vec3Key> keys);
AnimationTrack Rotation(std::string path, std::vector<FloatKey> keys);
// Colour of the sprite renderer, or of the UI graphic when there is no sprite renderer.
AnimationTrack Colour(std::string path, std::vector<ColorKey> keys);
AnimationTrack Alpha(std::string path, std::vector<FloatKey> keys);
// Sprite of the sprite renderer or UI image, by sprite name ("" clears it).
AnimationTrack Sprite(std::string path, std::vector<SpriteKey> keys);
AnimationTrack Active(std::string path, std::vector<BoolKey> keys);
}  // namespace Track

// Calls the operation by name on the animated object (GameObject::SendMessage) when its time is crossed.
struct AnimationEvent {
    float time = 0;
    std::string function;
    MessageArg argument{};
};

// ---- states, transitions, controller ---------------------------------------------------------

using StateHookFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// A hook made fresh for every animator that uses the controller.
template <class T, class... A>
StateHookFactory Hook(A... args) {
    return [=] { return std::unique_ptr<StateMachineBehaviour>(new T(args...)); };
}

struct AnimatorState {
    std::string name;
    bool loop = false;
    float length = 0;  // seconds; a state of length 0 reaches its end at once
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::vector<StateHookFactory> hooks;
};

inline constexpr const char* kAnyState = "Any State";

struct AnimatorTransition {
    std::string from;  // a state name, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state. Below 1 on a looping state it is due once per loop;
    // otherwise it is due from the moment the state reaches it.
    float exitTime = 1;
    float duration = 0;               // seconds of cross-fade; 0 switches at once
    bool canTransitionToSelf = true;  // transitions from any state only
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string entry;  // the first state when empty
};

// A controller checked and indexed once, shared by every animator that plays it.
class RuntimeAnimatorController {
public:
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool canTransitionToSelf;
    };

    // Unknown states and parameters are reported and the transitions or conditions naming them dropped.
    static std::shared_ptr<const RuntimeAnimatorController> Compile(AnimatorController source);

    const std::string& name() const { return source_.name; }
    const std::vector<AnimatorParameter>& parameters() const { return source_.parameters; }
    const std::vector<AnimatorState>& states() const { return source_.states; }
    const AnimatorState& state(int i) const { return source_.states[size_t(i)]; }
    int entryState() const { return entry_; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const std::vector<Transition>& transitions() const { return transitions_; }
    // Any-state transitions first, then the state's own, each in authored order.
    const std::vector<int>& TransitionsFrom(int state) const { return ordered_[size_t(state)]; }

private:
    AnimatorController source_;
    int entry_ = 0;
    std::vector<Transition> transitions_;
    std::vector<std::vector<int>> ordered_;
};

// Controllers by name, registered by the scene builders.
class AnimatorControllers {
public:
    static std::shared_ptr<const RuntimeAnimatorController> Register(AnimatorController controller);
    // Null, with a log line, for an unknown name.
    static std::shared_ptr<const RuntimeAnimatorController> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
