/*
 * Keeps the duck and its cover ordered around the pond's main renderer, and works that order out
 * again on each highlight change.
 */
#include "blocks/obstacles/DuckPond.h"

#include "blocks/obstacles/LiftedRenderer.h"
#include "platform/anim/Animator.h"

void DuckPond::DuckSortingLayer() {
    const int main = blockRenderer ? blockRenderer->sortingOrder : ToInt(property.depth);
    // With the main order at 400 the duck gets 399 at 2 hit points and 401 at 1.
    if (duckRender) duckRender->sortingOrder = main + (hp < 2 ? 1 : -1);
    if (coverRender) coverRender->sortingOrder = main + 2;
    if (WakeAnimator(animator.get())) animator->SetInteger("HP", hp);
}

void DuckPond::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    DuckSortingLayer();
    auto lift = [value](engine::SpriteRenderer* r) {
        if (r) LiftRenderer(r, value, r->sortingOrder, r->sortingOrder);
    };
    lift(duckRender.get());
    lift(coverRender.get());
}
