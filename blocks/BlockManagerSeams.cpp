// Seams that the hint search, the colour-bomb blast, the swap combinations and the end-of-turn obstacle
// step fill in. Until the hint search lands, a new board counts as having a move, so the build does not
// shuffle; until the obstacle step lands, it ends as soon as it starts.
#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "match/StageManager.h"

bool BlockManager::HintCheck() { return true; }

// Until colour-bomb blasts land, a bombed colour bomb fires nothing and stays.
void BlockManager::RegisterRainbow(EColor /*color*/, EID /*targetID*/, GameBlock* /*block*/, bool /*isJam*/) {}

// Until combinations land, two swapped specials set nothing off.
void BlockManager::ActiveCombine() {}

void BlockManager::ClearSwapBlock() {
    firstBlock.reset();
    secondBlock.reset();
}

void BlockManager::ActiveObstacle() { IsEndObstacleActive = true; }

// Until the broken-box routine lands, a broken box is let go unopened, so the cascade does not return for it.
void BlockManager::ActiveRainbowBox() {
    if (!rainbowBoxList.empty()) rainbowBoxList.erase(rainbowBoxList.begin());
    IsEndObstacleActive = true;
}

// A relic's cool-down runs down while fewer of its kind stand than half its mission's remaining count.
void BlockManager::RelicCountCheck() {
    auto* stage = StageManager::GetInstance();
    auto countDown = [&](int& coolTime, EID relic) {
        if (coolTime <= 0) return;
        const int wanted = std::max(1, (stage ? stage->GetMissionCount(relic) : 0) / 2);
        if (int(GetBlocksToUseID(relic).size()) < wanted) --coolTime;
    };
    countDown(RelicCoolTime1, EID::DROP_RELIC1);
    countDown(RelicCoolTime2, EID::DROP_RELIC2);
}

// Until the clear bombs land, the ceremony's start fires nothing.
void BlockManager::ShowClearBomb() {}
