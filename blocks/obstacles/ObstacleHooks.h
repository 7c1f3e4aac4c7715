#pragma once
// Hooks that obstacle animation states carry: sleep at rest, the end of a chameleon's colour change, the
// duck's drawing order, and the slide of newly grown lava or bandage in from the block it grew from.
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/math/Vector.h"

namespace engine {
class SpriteRenderer;
}

// On the resting state: once a frame passes there with nothing to play, the animator sleeps until a
// parameter is set again.
class SleepWhenIdle : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

class ChameleonController : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

class DuckController : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// Reads the direction booleans "UP", "DOWN", "LEFT" and "RIGHT" (the way the block grew) and slides the
// block the last 0.8 units into its cell, drawn just below its neighbours meanwhile.
class LavaController : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    // The two keys of the slide: (time 0, start) and (time = the state's length, the cell's value).
    struct Key {
        float time = 0, value = 0;
    };
    Key positionF, position;
    bool vertical = false;
    engine::SpriteRenderer* sprite = nullptr;
};
