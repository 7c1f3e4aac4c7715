#pragma once
// "VICTORY_BOMB": every mission is done; the congratulation starts the clear bombs, whose end hands the match back to the cascade.
#include "match/states/LogicState.h"

class VictoryLogic : public LogicState {
public:
    VictoryLogic() : LogicState("VICTORY_BOMB") {}
    void Enter() override;
    void Update() override;
    void Exit() override;
};
