#include "core/Highlight.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void Highlight::Init() {
    if (!correctList.empty()) return;
    for (const auto& r : targetRenderers) correctList.push_back(r ? r->sortingOrder : 0);
}

void Highlight::SetHighlight(bool value) {
    if (correctList.size() < targetRenderers.size())
        engine::Debug::LogWarning("Highlight on '", gameObject()->name, "' used before Init; unrecorded renderers stay");
    for (size_t i = 0; i < targetRenderers.size() && i < correctList.size(); ++i) {
        engine::SpriteRenderer* r = targetRenderers[i].get();
        if (!r) continue;
        r->sortingOrder = ToInt(depth) + correctList[i] + (value ? 1000 : 0);
        r->gameObject()->layer = value ? kHighlightLayer : 0;
        r->maskInteraction = value ? engine::SpriteMaskInteraction::None
                                   : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
}
