#pragma once
// The tutorial's lift of one extra renderer of an obstacle: its own pair of sorting orders, drawn over
// the mask and on the highlight layer while lit.
#include "core/Highlight.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

inline void LiftRenderer(engine::SpriteRenderer* r, bool value, int litOrder, int order) {
    if (!r) return;
    r->sortingOrder = value ? litOrder : order;
    SetMaskFree(r, value);
    SetHighlightLayer(r->gameObject(), value);
}
