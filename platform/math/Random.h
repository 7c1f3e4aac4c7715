#pragma once
#include <cstdint>

namespace engine {

// The game's one random source. Seedable so that headless runs and tests repeat exactly.
class Random {
public:
    static void InitState(uint64_t seed);
    // Integer in [min, max); min itself when the range is empty.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float value();
    static uint32_t NextUInt();
};

}  // namespace engine
