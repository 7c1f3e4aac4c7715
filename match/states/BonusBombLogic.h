#pragma once
// "BONUS_BOMB": each remaining move becomes a missile; once all have landed the clear bombs go off again.
#include "match/states/LogicState.h"

class BonusBombLogic : public LogicState {
public:
    BonusBombLogic() : LogicState("BONUS_BOMB") {}
    void Enter() override;
    void Update() override;
    void Exit() override;
};
