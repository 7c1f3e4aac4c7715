#pragma once
// A shell under a leaf: the first hit opens it, the next breaks it.
#include "blocks/ObstacleBlock.h"

class Clam : public ObstacleBlock {
public:
    engine::Ptr<engine::SpriteRenderer> clamRender, leafRender;  // set in the template

    void Init() override;
    void BombPop() override;
    void SidePop(EColor _color, EDirection _direction) override;
    void SetHighlight(bool value) override;

private:
    // Opens when a hit leaves it with its last hit point.
    void OpenAfter(int hpBefore);
};
