/*
 * Owns the current state and runs its hooks, parking replaced states in a list that Update
 * empties.
 */
#include "match/states/StateMachine.h"

void StateMachine::Retire(std::unique_ptr<LogicState> state) {
    if (state) retired.push_back(std::move(state));
}

void StateMachine::ChangeState(std::unique_ptr<LogicState> newState) {
    if (!newState) return;
    if (_current_state) _current_state->Exit();
    Retire(std::move(_current_state));
    _current_state = std::move(newState);
    // The pointer is taken first because onChange may itself replace the current state; the object
    // then sits in retired and can still be entered.
    LogicState* entered = _current_state.get();
    if (onChange) onChange(*entered);
    entered->Enter();
}

void StateMachine::Update() {
    // Emptied before the state runs, so states replaced during that call last until the next one.
    retired.clear();
    if (_current_state) _current_state->Update();
}

void StateMachine::Clear() {
    if (_current_state) _current_state->Exit();
    Retire(std::move(_current_state));
}

std::string_view StateMachine::GetStateName() const {
    return _current_state ? _current_state->GetStateName() : std::string_view{};
}

void StateMachine::Set_CurrentState(std::unique_ptr<LogicState> state) {
    Retire(std::move(_current_state));
    _current_state = std::move(state);
}
