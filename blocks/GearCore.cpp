/*
 * Passes a tap on the core to the gear linked by SettingGear, and ignores it when there is none.
 */
#include "blocks/GearCore.h"

#include "blocks/Gear.h"
#include "core/SoundManager.h"
#include "platform/anim/Animator.h"

void GearCore::SettingGear(Gear* _gear) { gear = _gear; }

Gear* GearCore::GetGear() const { return gear.get(); }

void GearCore::PressDown(const engine::PointerEventData&) {
    Gear* g = gear.get();
    if (!g) return;
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->GearPush);
    // Read before ChangeDirection flips the flag, so the trigger follows the old direction.
    if (WakeAnimator(gearCoreAnimator.get())) gearCoreAnimator->SetTrigger(g->IsClockwise() ? "R_L" : "L_R");
    g->ChangeDirection();
}
