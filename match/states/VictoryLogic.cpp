#include "match/states/VictoryLogic.h"

#include "blocks/BlockManager.h"
#include "match/StageManager.h"

void VictoryLogic::Enter() {
    StateTime = 0;
    auto* blocks = BlockManager::GetInstance();
    if (blocks) blocks->IsSwapAble = false;
    auto* stage = StageManager::GetInstance();
    if (stage) stage->VictoryLogicShow = true;
    if (blocks) blocks->DestroyInvisibleBox();
    // The congratulation's ceremony starts the clear bombs, whose end hands the match to the cascade.
    if (stage) stage->ShowVictoryPopup();
}

void VictoryLogic::Update() {}

void VictoryLogic::Exit() { StateTime = 0; }
