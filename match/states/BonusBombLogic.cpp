#include "match/states/BonusBombLogic.h"

#include "blocks/BlockManager.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "match/states/PopLogic.h"

void BonusBombLogic::Enter() {
    if (auto* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = false;
    StateTime = 0;
    if (auto* stage = StageManager::GetInstance()) stage->ShowBonusBomb();
}

void BonusBombLogic::Update() {
    auto* stage = StageManager::GetInstance();
    auto* blocks = BlockManager::GetInstance();
    if (!stage || !blocks || !stage->BonusBombSettingEnd || BlockManager::FireworkCount != 0) return;
    stage->BonusBombSettingEnd = false;
    stage->VictoryPopupShow = true;
    // The clear bombs enter the pop state themselves once they have gone off.
    blocks->ShowClearBomb();
}

void BonusBombLogic::Exit() { StateTime = 0; }
