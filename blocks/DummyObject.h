#pragma once
// The overlay sprite object of a RHOMBUS or COLOR_BOMB block.
#include "core/Highlight.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

class DummyObject : public engine::Behaviour {
public:
    engine::Ptr<engine::SpriteRenderer> dummyRenderer;  // set in the template

    void SetHighlight(bool value) {
        if (!dummyRenderer) return;
        LiftAboveMask(dummyRenderer.get(), value, 400);
        SetHighlightLayer(gameObject(), value);
    }
    // Takes the overlay off its object; the caller hands the object back to the pool without keeping it.
    void Clear() { engine::Destroy(this); }
};
