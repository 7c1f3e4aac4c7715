#pragma once
// A box that opens and closes after every move; its colour is its state (RED open, NONE closed), and
// only an open box takes explosions and side pops.
#include "blocks/ObstacleBlock.h"

class TurnBox : public ObstacleBlock {
public:
    void SetProperty(const BlockProperty* blockProperty) override;
    void ActiveAbility() override;

    bool IsOpen() const { return color == EColor::RED; }

private:
    bool HasTurnState() const { return color == EColor::RED || color == EColor::NONE; }
};
