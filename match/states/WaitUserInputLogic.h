#pragma once
// "WAITUSERINPUT": the player's turn, and the point where victory, the next screen, a shuffle or the fail
// path are decided. For now it only opens the board for swaps; the turn's checks, hints and the swap's
// outcome come with the player-turn work.
#include "match/states/LogicState.h"

class WaitUserInputLogic : public LogicState {
public:
    WaitUserInputLogic() : LogicState("WAITUSERINPUT") {}
    void Enter() override;
    void Update() override;
    void Exit() override;
};
