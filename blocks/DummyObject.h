#pragma once
// The overlay sprite object of a RHOMBUS or COLOR_BOMB block.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

class DummyObject : public engine::Behaviour {
public:
    engine::Ptr<engine::SpriteRenderer> dummyRenderer;  // set in the template

    void SetHighlight(bool value) {
        if (!dummyRenderer) return;
        dummyRenderer->sortingOrder = value ? 1400 : 400;
        dummyRenderer->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
        gameObject()->layer = value ? 5 : 0;
    }
    // Takes the overlay off its object; the caller hands the object back to the pool without keeping it.
    void Clear() { engine::Destroy(this); }
};
