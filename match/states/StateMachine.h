#pragma once
// Holds the match's current state and swaps it: the old state's Exit, then the new state's Enter, at once
// inside the caller. A state may change the state from its own Enter or Update and go on running, so a
// replaced state object lives until the machine's next Update.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "match/states/LogicState.h"

class StateMachine {
public:
    // Told of every state that becomes current, before its Enter runs.
    std::function<void(const LogicState&)> onChange;

    void Init(std::unique_ptr<LogicState> initState) { ChangeState(std::move(initState)); }
    // Nothing: ignored, the current state stays.
    void ChangeState(std::unique_ptr<LogicState> newState);
    void Update();
    // The current state's Exit, then no state.
    void Clear();

    // Empty when there is no state.
    std::string_view GetStateName() const;
    LogicState* GetCurrentState() const { return _current_state.get(); }
    // Without Exit or Enter.
    void Set_CurrentState(std::unique_ptr<LogicState> state);

private:
    void Retire(std::unique_ptr<LogicState> state);

    std::unique_ptr<LogicState> _current_state;
    std::vector<std::unique_ptr<LogicState>> retired;
};
