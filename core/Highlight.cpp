/*
 * Raises sprites above the dark mask and lowers them again, working each time from the orders Init
 * recorded, so repeated calls do not add up and Init must come before the first lift.
 */
#include "core/Highlight.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void SetMaskFree(engine::SpriteRenderer* r, bool lit) {
    if (r) r->maskInteraction = lit ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
}

void SetHighlightLayer(engine::GameObject* g, bool lit) {
    if (g) g->layer = lit ? Highlight::kHighlightLayer : 0;
}

void LiftAboveMask(engine::SpriteRenderer* r, bool lit, int order) {
    if (!r) return;
    r->sortingOrder = LitOrder(order, lit);
    SetMaskFree(r, lit);
}

void Highlight::Init() {
    // Recording again while lit would take the lifted orders for the renderers' own.
    if (!correctList.empty()) return;
    // A null renderer still gets a slot, which keeps both lists matched by index.
    for (const auto& r : targetRenderers) correctList.push_back(r ? r->sortingOrder : 0);
}

void Highlight::SetHighlight(bool value) {
    if (correctList.size() < targetRenderers.size())
        engine::Debug::LogWarning("Highlight on '", gameObject()->name, "' used before Init; unrecorded renderers stay");
    for (size_t i = 0; i < targetRenderers.size() && i < correctList.size(); ++i) {
        engine::SpriteRenderer* r = targetRenderers[i].get();
        if (!r) continue;
        LiftAboveMask(r, value, ToInt(depth) + correctList[i]);
        // Must follow LiftAboveMask, which has just set VisibleInsideMask.
        if (!value) r->maskInteraction = unlitMask;
        SetHighlightLayer(r->gameObject(), value);
    }
}
