#pragma once
// Runs the match: one state machine whose current state updates once a frame. Every change of phase
// goes through ChangeLogicState with a newly made state.
#include <functional>
#include <memory>
#include <string_view>

#include "board/MatchFlowPort.h"
#include "core/Singleton.h"
#include "match/states/StateMachine.h"
#include "platform/core/GameObject.h"

namespace engine {
class TextMesh;
}

class LogicManager : public Singleton<LogicManager>, public MatchFlowPort {
public:
    // Prints one line per state change, "frame NAME", on standard output (the --trace-states switch).
    static inline bool traceStates = false;

    engine::Ptr<engine::TextMesh> stateName;  // optional: shows the current state's name
    // Told the name of every state that becomes current (tools and tests follow the match with it).
    std::function<void(std::string_view)> onStateChange;

    LogicManager();

    // Starts a stage: the set-up state.
    void Init();
    void ChangeLogicState(std::unique_ptr<LogicState> logicState);
    template <class State>
    void ChangeLogicState() {
        ChangeLogicState(std::make_unique<State>());
    }
    // Board and tool code compare it with "WAITUSERINPUT" to learn whether the player may act.
    std::string_view GetStateName() const { return _stateMachine.GetStateName(); }
    LogicState* GetCurrentState() const { return _stateMachine.GetCurrentState(); }
    // Ends a test play: no state, and the obstacles' turn gate open again.
    void Clear();

    void Update() override;
    void Awake() override { MatchFlowPort::Register(this); }
    void OnDestroy() override { MatchFlowPort::Unregister(this); }

    // What the board asks of the match (booster use).
    std::string_view CurrentStateName() const override { return GetStateName(); }
    void EnterDropState() override;

    // Switches the match of the scene, when there is one.
    template <class State>
    static void Switch() {
        if (auto* manager = GetInstance()) manager->ChangeLogicState<State>();
    }

private:
    StateMachine _stateMachine;
};
