#pragma once
// A relic duck in a pond: the duck shows above the water once the pond is nearly broken.
#include "blocks/ObstacleBlock.h"

class DuckPond : public ObstacleBlock {
public:
    engine::Ptr<engine::SpriteRenderer> duckRender, coverRender;  // set in the template

    void SetHighlight(bool value) override;
    // Orders the duck and the cover by the pond's hit points (an animation state's hook calls it).
    void DuckSortingLayer();
};
