#pragma once
// A wrapped box that leaves a random special where it breaks (the content is drawn on removal).
#include "blocks/ObstacleBlock.h"

class GiftBox : public ObstacleBlock {
public:
    engine::Ptr<engine::SpriteRenderer> giftRenderer, giftTagRenderer;  // set in the template

    void Init() override;
    void ItemCreatePop(GameBlock* masterBlock) override;
    void SetHighlight(bool value) override;
};
