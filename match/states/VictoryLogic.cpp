#include "match/states/VictoryLogic.h"

#include "blocks/BlockManager.h"
#include "match/StageManager.h"

// The congratulation popup and its clear bombs come with the stage-end work.
void VictoryLogic::Enter() {
    StateTime = 0;
    if (auto* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = false;
    if (auto* stage = StageManager::GetInstance()) stage->VictoryLogicShow = true;
}

void VictoryLogic::Update() {}

void VictoryLogic::Exit() { StateTime = 0; }
