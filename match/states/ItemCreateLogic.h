#pragma once
// "ITEM_CREATE": special blocks are born where the popped shapes asked for them; the fall follows once no block moves.
#include "match/states/LogicState.h"

class ItemCreateLogic : public LogicState {
public:
    ItemCreateLogic() : LogicState("ITEM_CREATE") {}
    void Enter() override;
    void Update() override;
    void Exit() override;
};
