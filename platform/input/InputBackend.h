#pragma once
// Where input comes from: the SDL2 backend reads the window's events; the null backend replays events that
// tests (through the Harness) queue. Positions are window pixels, origin top-left.
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector.h"

namespace engine {

struct InputEvent {
    // Pause and Resume: the window was minimised or came back (the phone's app pause).
    enum class Type { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text, Quit, Pause, Resume };
    Type type = Type::PointerMove;
    Vector2 position;   // pointer events
    int button = 0;     // 0 left (the touch), 1 right, 2 middle
    KeyCode key = KeyCode::None;
    bool repeat = false;  // a key held down repeating
    Vector2 wheel;      // x right, y away from the user
    std::string text;   // UTF-8 typed text

    static InputEvent Pointer(Type t, Vector2 windowPixel, int button = 0) {
        InputEvent e;
        e.type = t;
        e.position = windowPixel;
        e.button = button;
        return e;
    }
    static InputEvent Key(Type t, KeyCode k) {
        InputEvent e;
        e.type = t;
        e.key = k;
        return e;
    }
};

class IInputBackend {
public:
    virtual ~IInputBackend() = default;
    // Appends the events that arrived since the last call, oldest first.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

class NullInputBackend : public IInputBackend {
public:
    void Push(InputEvent e) { queue_.push_back(std::move(e)); }
    void Poll(std::vector<InputEvent>& out) override {
        out.insert(out.end(), queue_.begin(), queue_.end());
        queue_.clear();
    }

private:
    std::vector<InputEvent> queue_;
};

}  // namespace engine
