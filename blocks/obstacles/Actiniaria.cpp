/*
 * Answers a hit with a sound, a damage animation and a mission report, and leaves the block
 * standing.
 */
#include "blocks/obstacles/Actiniaria.h"

#include "blocks/obstacles/LiftedRenderer.h"
#include "core/SoundManager.h"
#include "core/StagePort.h"

void Actiniaria::Flash() {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->CameraFalsh);
    SetAnimTrigger("Damage");
    if (auto* stage = StagePort::GetInstance()) stage->CollectMission(EID::ACTINIARIA, EColor::NONE, transform(), 0);
}

void Actiniaria::SidePop(EColor, EDirection) { Flash(); }

void Actiniaria::BombPop() {
    // Blast hits count once while IsBombed is up; side hits have no such gate and count each time.
    if (IsBombed) return;
    IsBombed = true;
    Flash();
}

void Actiniaria::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    LiftRenderer(coreRenderer.get(), value, 1400, 400);
}
