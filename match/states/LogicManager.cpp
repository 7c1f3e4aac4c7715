/*
 * Starts, switches and updates the match's state machine, and reports each new state to the
 * onStateChange callback, the optional trace and the optional label. Init makes MapSettingLogic
 * the first state.
 */
#include "match/states/LogicManager.h"

#include <cstdio>
#include <string>

#include "match/states/DropLogic.h"
#include "match/states/MapSettingLogic.h"
#include "match/states/ObstacleLogic.h"
#include "platform/core/Time.h"
#include "platform/text/TextMesh.h"

LogicManager::LogicManager() {
    _stateMachine.onChange = [this](const LogicState& state) {
        if (onStateChange) onStateChange(state.GetStateName());
        if (!traceStates) return;
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::printf("%lld %.*s\n", static_cast<long long>(engine::Time::frameCount()),
                    int(state.GetStateName().size()), state.GetStateName().data());
        std::fflush(stdout);
    };
}

void LogicManager::Init() { _stateMachine.Init(std::make_unique<MapSettingLogic>()); }

void LogicManager::ChangeLogicState(std::unique_ptr<LogicState> logicState) {
    _stateMachine.ChangeState(std::move(logicState));
}

void LogicManager::EnterDropState() { ChangeLogicState<DropLogic>(); }

void LogicManager::Clear() {
    // ObstacleActive is static and would otherwise outlive the cleared machine.
    ObstacleLogic::ObstacleActive = true;
    _stateMachine.Clear();
}

void LogicManager::Update() {
    _stateMachine.Update();
    if (engine::TextMesh* label = stateName.get()) {
        const std::string_view name = GetStateName();
        if (label->text != name) label->text.assign(name);
    }
}
