#pragma once
// The lava and bandage counters of the obstacle state, kept below the board: the board build sets them
// to the summed hit points of the stage's lava and bandages, and the end-of-turn step keeps them in line
// with those sums as lava and bandages spread, thicken or break.
struct ObstacleCounters {
    static inline int LavaCount = 0;
    static inline int BandageCount = 0;
};
