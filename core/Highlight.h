#pragma once
// Lifts a set of sprites above the tutorial's dark mask and puts them back.
#include <vector>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Renderer.h"

// The one rule for what the tutorial lights: drawn kHighlightLift orders higher, free of the dark mask,
// and on the highlight layer while lit.
constexpr int kHighlightLift = 1000;
constexpr int LitOrder(int order, bool lit) { return lit ? order + kHighlightLift : order; }
void SetMaskFree(engine::SpriteRenderer* r, bool lit);
void SetHighlightLayer(engine::GameObject* g, bool lit);
// Order and mask of one renderer (its object's layer is the caller's).
void LiftAboveMask(engine::SpriteRenderer* r, bool lit, int order);

class Highlight : public engine::Behaviour {
public:
    static constexpr int kHighlightLayer = 5;

    std::vector<engine::Ptr<engine::SpriteRenderer>> targetRenderers;
    EDepth depth = EDepth::NORMAL;
    std::vector<int> correctList;  // each renderer's own sorting order, recorded once
    // How a lowered renderer meets the board's mask; markers that stand beside the cells show everywhere.
    engine::SpriteMaskInteraction unlitMask = engine::SpriteMaskInteraction::VisibleInsideMask;

    void Init();
    void SetHighlight(bool value);
};
