#pragma once
// "POP": pops the matches found on entry, then decides where the cascade goes: new specials, a fall, another
// look for matches, or (the board settled) the obstacles' turn.
#include "match/states/LogicState.h"

class PopLogic : public LogicState {
public:
    PopLogic() : LogicState("POP") {}
    void Enter() override;
    void Update() override;
    void Exit() override;

    bool isGoDropLogic = false;
    bool isGoWaitUserInputLogic = false;
};
