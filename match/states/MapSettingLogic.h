#pragma once
// "MAPSETTING": reads the stage, builds the board and, on a stage of several screens, runs the camera
// over it; the cascade starts once the run is over and no blocking animation plays.
#include "match/states/LogicState.h"

class MapSettingLogic : public LogicState {
public:
    MapSettingLogic() : LogicState("MAPSETTING") {}
    void Enter() override;
    void Update() override;
    void Exit() override;

    // The stage set-up, in order: stage, blocks, board, relic targets, then the opening camera run.
    // False when the scene lacks a manager.
    static bool OpenStage();
};
