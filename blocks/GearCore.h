#pragma once
// The centre block of a gear, which knows the gear it sits in.
#include "blocks/ObstacleBlock.h"

class Gear;

class GearCore : public ObstacleBlock {
public:
    void SettingGear(Gear* _gear);
    Gear* GetGear() const;

private:
    engine::Ptr<Gear> gear;
};
