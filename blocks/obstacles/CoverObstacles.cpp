/*
 * Hands each obstacle's own renderer to blockRenderer before the base Init, so it is already in
 * place when that runs.
 */
#include "blocks/obstacles/CoverObstacles.h"

#include "blocks/obstacles/LiftedRenderer.h"

void Cloud::Init() {
    if (cloudRender) blockRenderer = cloudRender;
    ObstacleBlock::Init();
}

void Dice::Init() {
    if (diceRender) blockRenderer = diceRender;
    ObstacleBlock::Init();
}

void Dice::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    LiftRenderer(diceRender.get(), value, 1400, 401);
}
