#pragma once
// The current world's input, read the way game code expects. The mouse is the touch; Escape is the back key.
#include <string>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // pressed this frame
    static bool GetKeyUp(KeyCode key);    // released this frame
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels: the letterboxed view, origin bottom-left.
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    // Text typed this frame (UTF-8).
    static std::string inputString();
    // 1 while the touch (the left button) is down.
    static int touchCount();
    static bool IsPointerOverUI();
};

}  // namespace engine
