#include "blocks/GearCore.h"

#include "blocks/Gear.h"

void GearCore::SettingGear(Gear* _gear) { gear = _gear; }

Gear* GearCore::GetGear() const { return gear.get(); }
