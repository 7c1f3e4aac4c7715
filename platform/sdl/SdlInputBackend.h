#pragma once
// Window events as input: mouse as the touch, keys (Escape and the Android back key as Escape), typed text,
// the wheel, the close button, and minimising as the app's pause.
#include "platform/input/InputBackend.h"

namespace engine {

class SdlInputBackend : public IInputBackend {
public:
    void Poll(std::vector<InputEvent>& out) override;
    static KeyCode Map(int sdlKeycode);
};

}  // namespace engine
