#pragma once
// Clips the graphics below it to its rectangle, for drawing and for the pointer.
#include "platform/core/Behaviour.h"

namespace engine::ui {

class RectMask2D : public Behaviour {};

}  // namespace engine::ui
