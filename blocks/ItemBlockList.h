#pragma once
// One entry of the shape recognition's result: the special to make (or NONE for a plain pop), the block
// it is born on, and the blocks the entry uses up.
#include <vector>

#include "core/Enums.h"
#include "platform/core/Object.h"

class GameBlock;

struct ItemBlockList {
    EItem eItem = EItem::NONE;
    engine::Ptr<GameBlock> masterBlock;  // none for a plain group of three
    std::vector<engine::Ptr<GameBlock>> removeBlocks;
};
