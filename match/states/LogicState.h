#pragma once
// One phase of the match. The machine replaces the current state by a new object on every change, so a
// state's own fields start fresh on each entry; what must outlive a state is class-level.
#include <string_view>

class LogicState {
public:
    virtual ~LogicState() = default;

    std::string_view STATE_NAME;
    float StateTime = 0;  // each state's own timer, seconds

    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;

    std::string_view GetStateName() const { return STATE_NAME; }

protected:
    explicit LogicState(std::string_view name) : STATE_NAME(name) {}
};
