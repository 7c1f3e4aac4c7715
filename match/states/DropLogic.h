#pragma once
// "DROP": one frame that starts every possible fall, gives the START cells new blocks at the creation
// pace, collects the relics resting on their targets, and hands back to the pop state.
#include "match/states/LogicState.h"

class DropLogic : public LogicState {
public:
    // Time spent in this state since the last block creation; kept from stage to stage.
    static inline float createTime = 0;

    DropLogic() : LogicState("DROP") {}
    void Enter() override;
    void Update() override;
    void Exit() override;
};
