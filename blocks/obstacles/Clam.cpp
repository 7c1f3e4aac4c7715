/*
 * Draws a clam as shell and leaf, and plays its opening when a bomb or side hit leaves it with one
 * hit point.
 */
#include "blocks/obstacles/Clam.h"

#include "blocks/obstacles/LiftedRenderer.h"
#include "core/SoundManager.h"

void Clam::Init() {
    if (leafRender) blockRenderer = leafRender;
    ObstacleBlock::Init();
    if (clamRender) clamRender->sortingOrder = 401;
}

void Clam::OpenAfter(int hpBefore) {
    // Only a fall from 2 or more to exactly 1 opens it: 2 to 1 does, 3 to 2 and 1 to 0 do not.
    if (hpBefore <= 1 || hp != 1) return;
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->clamOpen);
    SetAnimTrigger("Damage");
}

void Clam::BombPop() {
    const int before = hp;
    ObstacleBlock::BombPop();
    OpenAfter(before);
}

void Clam::SidePop(EColor _color, EDirection _direction) {
    const int before = hp;
    ObstacleBlock::SidePop(_color, _direction);
    OpenAfter(before);
}

void Clam::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    LiftRenderer(clamRender.get(), value, 1401, 401);
    LiftRenderer(leafRender.get(), value, 1400, 400);
}
