#pragma once
// Layer and move and pop flags of one block kind; a kind without a row takes the plain-block default.
#include "core/Enums.h"

struct BlockMoveProperty {
    bool Swap = true;
    bool Drop = true;
    bool AnotherDrop = true;
    bool AnotherSwap = true;

    bool operator==(const BlockMoveProperty&) const = default;
};

struct BlockPopProperty {
    bool SidePop = false;
    bool SideBombPop = false;
    bool ColorPop = true;
    bool BombPop = true;
    bool Break = true;
    bool AnotherPop = true;
    bool SideColorPop = false;
    bool AntiBomb = false;

    bool operator==(const BlockPopProperty&) const = default;
};

// Value-initialised it is the plain-block default: layer NORMAL, the four move flags, ColorPop, BombPop,
// Break and AnotherPop on, the side flags and AntiBomb off.
struct BlockProperty {
    EDepth depth = EDepth::NORMAL;
    BlockMoveProperty moveProperty;
    BlockPopProperty popProperty;

    static BlockProperty PlainDefault() { return {}; }
    bool operator==(const BlockProperty&) const = default;
};
