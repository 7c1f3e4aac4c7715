#pragma once
// A lamp that counts for the missions each time a match or an explosion reaches it, and never breaks
// from those hits.
#include "blocks/ObstacleBlock.h"

class Actiniaria : public ObstacleBlock {
public:
    engine::Ptr<engine::SpriteRenderer> coreRenderer;  // set in the template

    void BombPop() override;
    void SidePop(EColor _color, EDirection _direction) override;
    void SetHighlight(bool value) override;

private:
    void Flash();
};
