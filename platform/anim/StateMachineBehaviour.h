#pragma once
// A hook attached to an animator state; every animator playing the controller has its own instances.
#include <string>
#include <string_view>

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    float speed = 1;
    bool loop = false;
    // Whole loops in the integer part; grows past 1 on a state that does not loop.
    float normalizedTime = 0;
    bool IsName(std::string_view n) const { return name == n; }
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    // Once per animator update while the state is current, after its tracks are applied.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
