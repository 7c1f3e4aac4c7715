#pragma once
// "COMBINE": two swapped specials go off together; the cascade goes on once the blast and its animations are over.
#include "match/states/LogicState.h"

class CombineBombLogic : public LogicState {
public:
    CombineBombLogic() : LogicState("COMBINE") {}
    void Enter() override;
    void Update() override;
    void Exit() override;
};
