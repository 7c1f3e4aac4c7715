#pragma once
// One proposed swap: the special it would make or the combination it would start, the two blocks that
// trade cells, and the blocks the hint display outlines.
#include <vector>

#include "core/Enums.h"
#include "platform/core/Object.h"

class GameBlock;

struct HintInfo {
    EItem eItem = EItem::NONE;  // left 0 for a combination hint
    ECombine combine = ECombine::NONE;
    engine::Ptr<GameBlock> centerBlock;  // gives up its cell
    EDirection centerBlockDirection = EDirection::NONE;
    engine::Ptr<GameBlock> moveBlock;  // moves into the centre block's cell
    EDirection moveBlockDirection = EDirection::NONE;
    std::vector<engine::Ptr<GameBlock>> blocks;

    bool IsCombine() const { return combine != ECombine::NONE; }
};
