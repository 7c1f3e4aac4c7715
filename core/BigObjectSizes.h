#pragma once
// The multi-cell objects and their footprints in cells, read by the stage reader and the block registry.
// A tablet is not among them: its size comes from the tablet table.
#include <array>

#include "core/Enums.h"
#include "platform/math/Vector.h"

struct BigObjectKind {
    EID id;
    engine::Vector2Int size;
};

inline constexpr std::array<BigObjectKind, 4> kBigObjectKinds{{
    {EID::BIG_SIDE, {2, 2}},
    {EID::BIG_SIDE_COLOR, {2, 2}},
    {EID::BIG_SIDE_DIRECTION, {2, 2}},
    {EID::GEAR, {3, 3}},
}};

// The kind's footprint, (0, 0) for a kind that is not a big object.
constexpr engine::Vector2Int BigObjectSize(EID id) {
    for (const BigObjectKind& k : kBigObjectKinds)
        if (k.id == id) return k.size;
    return {0, 0};
}
