#include "blocks/obstacles/GiftBox.h"

#include "blocks/obstacles/LiftedRenderer.h"
#include "core/Highlight.h"

void GiftBox::Init() {
    if (giftRenderer) blockRenderer = giftRenderer;
    ObstacleBlock::Init();
    // A box used up in a shape hid its tag; a box from the pool shows it again.
    if (giftTagRenderer) giftTagRenderer->gameObject()->SetActive(true);
}

void GiftBox::ItemCreatePop(GameBlock* masterBlock) {
    ObstacleBlock::ItemCreatePop(masterBlock);
    if (giftTagRenderer) giftTagRenderer->gameObject()->SetActive(false);
}

void GiftBox::SetHighlight(bool value) {
    const int layer = ToInt(property.depth);
    LiftRenderer(giftRenderer.get(), value, layer + 1000, layer);
    LiftRenderer(giftTagRenderer.get(), value, layer + 1001, layer + 1);
    SetHighlightLayer(gameObject(), value);
}
