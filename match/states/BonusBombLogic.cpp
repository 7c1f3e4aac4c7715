#include "match/states/BonusBombLogic.h"

#include "blocks/BlockManager.h"

// The missiles and the clear bombs that follow them come with the stage-end work.
void BonusBombLogic::Enter() {
    if (auto* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = false;
    StateTime = 0;
}

void BonusBombLogic::Update() {}

void BonusBombLogic::Exit() { StateTime = 0; }
