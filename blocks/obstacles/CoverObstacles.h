#pragma once
// Obstacles drawn by a renderer of their own: the cloud (a bandage over a block) and the dice (oak).
#include "blocks/ObstacleBlock.h"

class Cloud : public ObstacleBlock {
public:
    engine::Ptr<engine::SpriteRenderer> cloudRender;  // set in the template
    void Init() override;
};

class Dice : public ObstacleBlock {
public:
    engine::Ptr<engine::SpriteRenderer> diceRender;  // set in the template
    void Init() override;
    void SetHighlight(bool value) override;
};
