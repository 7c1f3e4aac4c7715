#pragma once
// The centre block of a gear, which knows the gear it sits in; a tap on it reverses the gear.
#include "blocks/ObstacleBlock.h"

class Gear;
namespace engine {
class Animator;
}

class GearCore : public ObstacleBlock {
public:
    engine::Ptr<engine::Animator> gearCoreAnimator;  // set in the template

    void SettingGear(Gear* _gear);
    Gear* GetGear() const;
    void PressDown(const engine::PointerEventData& e) override;

private:
    engine::Ptr<Gear> gear;
};
