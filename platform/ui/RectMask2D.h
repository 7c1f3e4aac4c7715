#pragma once
// Clips the graphics below it to its rectangle, for drawing and for the pointer.
#include "platform/core/Behaviour.h"

namespace engine::ui {

class RectMask2D : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
