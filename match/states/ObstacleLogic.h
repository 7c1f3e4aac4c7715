#pragma once
// "OBSTACLE": once per counted move the obstacles act; a broken direction box opens first. Entered with
// the obstacles' turn already taken, it hands the board to the player.
#include "core/ObstacleCounters.h"
#include "match/states/LogicState.h"

class ObstacleLogic : public LogicState {
public:
    // False from a counted move until the obstacles have acted for it.
    static inline bool ObstacleActive = true;
    // The summed hit points of the board's lava and bandages; kept below the board, whose obstacle step
    // changes them.
    static inline int& LavaCount = ObstacleCounters::LavaCount;
    static inline int& BandageCount = ObstacleCounters::BandageCount;

    // A new game scene starts with the gates of a fresh program: a stage left mid-move keeps none.
    static void ResetTurnGates() {
        ObstacleActive = true;
        LavaCount = 0;
        BandageCount = 0;
    }

    ObstacleLogic() : LogicState("OBSTACLE") {}
    void Enter() override;
    void Update() override;
    void Exit() override;

    bool isRainbowBoxOpen = false;
};
