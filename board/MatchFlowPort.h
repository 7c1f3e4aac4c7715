#pragma once
// What the board asks of the match flow: the name of the state in play and the step into the drop state
// after a booster. The match's state machine registers itself when it starts; without one the board
// acts as if the player's turn were always on.
#include <string_view>

class MatchFlowPort {
public:
    virtual ~MatchFlowPort() = default;
    // The current state's name ("WAITUSERINPUT" during the player's turn), or empty without one.
    virtual std::string_view CurrentStateName() const = 0;
    virtual void EnterDropState() = 0;

    static MatchFlowPort* Current() { return current; }
    static void Register(MatchFlowPort* flow) { current = flow; }
    static void Unregister(MatchFlowPort* flow) {
        if (current == flow) current = nullptr;
    }

private:
    static inline MatchFlowPort* current = nullptr;
};
