#pragma once
// One rail piece as stored in a stage: its cell and its properties.
#include "platform/math/Vector.h"

struct RailProperty {
    int power = 0;         // one-piece shifts per turn of the line that starts with this piece
    bool isRemove = false;
    int order = 0;         // pieces of one order form one rail line
    int railKind = 0;      // 1 to 12: the sides the piece comes from and leads to
};

struct RailOnMatrix {
    engine::Vector2Int matrix;
    RailProperty property;
};
