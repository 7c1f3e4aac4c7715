#pragma once
// Lifts a set of sprites above the tutorial's dark mask and puts them back.
#include <vector>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Renderer.h"

class Highlight : public engine::Behaviour {
public:
    static constexpr int kHighlightLayer = 5;

    std::vector<engine::Ptr<engine::SpriteRenderer>> targetRenderers;
    EDepth depth = EDepth::NORMAL;
    std::vector<int> correctList;  // each renderer's own sorting order, recorded once

    void Init();
    void SetHighlight(bool value);
};
