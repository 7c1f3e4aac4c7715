/*
 * Drains SDL's event queue and appends what the engine understands to the caller's list, in
 * arrival order. Poll switches on each event's type and builds the matching InputEvent; key events
 * first go through Map, which turns an SDL keycode into a KeyCode. Neither method keeps state
 * between calls, so a held key or button is known only from its down and up events.
 */
#include "platform/sdl/SdlInputBackend.h"

#include <SDL.h>

namespace engine {

KeyCode SdlInputBackend::Map(int k) {
    // The three range tests need both enumerations to run without gaps: SDLK_c is SDLK_a + 2, so
    // it becomes KeyCode::A + 2. Shift does not matter here, as SDL reports the unshifted keycode.
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        // None marks a key with no counterpart, which Poll drops.
        default: return KeyCode::None;
    }
}

void SdlInputBackend::Poll(std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    SDL_Event e;
    // Loops until the queue is empty, so several events of one kind can be added in one call. The
    // list is not cleared first.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.push_back({T::Quit}); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.push_back({T::Pause});
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.push_back({T::Resume});
                // Leaving the window leaves whatever the pointer was over (a drag goes on outside).
                if (e.window.event == SDL_WINDOWEVENT_LEAVE && !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
                    out.push_back(InputEvent::Pointer(T::PointerMove, {-1, -1}));
                break;
            case SDL_MOUSEMOTION:
                out.push_back(InputEvent::Pointer(T::PointerMove, {float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Left is 0, right is 1, and the middle and side buttons share 2, so their presses
                // cannot be told apart afterwards.
                const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                out.push_back(InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                                                  {float(e.button.x), float(e.button.y)}, b));
                break;
            }
            case SDL_MOUSEWHEEL: {
                InputEvent w{T::Wheel};
                w.wheel = {e.wheel.preciseX, e.wheel.preciseY};
                out.push_back(w);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const KeyCode k = Map(e.key.keysym.sym);
                // This break leaves the switch, not the loop, so later events are still read.
                // Characters typed with an unmapped key can still arrive through SDL_TEXTINPUT.
                if (k == KeyCode::None) break;
                InputEvent ev = InputEvent::Key(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, k);
                // Held keys send further KeyDown events with this set; a first press has it false.
                ev.repeat = e.key.repeat != 0;
                out.push_back(ev);
                break;
            }
            case SDL_TEXTINPUT: {
                InputEvent t{T::Text};
                t.text = e.text.text;
                out.push_back(t);
                break;
            }
            default: break;
        }
    }
}

}  // namespace engine
