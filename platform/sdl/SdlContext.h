#pragma once
// SDL2 and its libraries for one run: the window (resizable, portrait, letterboxed by the render system) or
// an offscreen software surface, the fonts and the audio device. It must outlive the backends it makes.
#include <memory>
#include <string>

#include "platform/math/Vector.h"
#include "platform/presentation/Presentation.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct SdlWindowOptions {
    std::string title = "Pipsquall";
    Vector2Int size{0, 0};   // window pixels; (0, 0) fits the reference size to the display
    bool audio = true;
    std::string renderDriver;  // e.g. "software"; empty picks the best one
};

class SdlContext {
public:
    // Null (with a log line saying why) when there is no display or SDL cannot start.
    static std::unique_ptr<SdlContext> CreateWindowed(const SdlWindowOptions& options);
    // A software renderer drawing into a memory surface: needs no display, no audio.
    static std::unique_ptr<SdlContext> CreateOffscreen(Vector2Int size);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // SDL render, text and input backends; SDL audio when the device opened, else the null one.
    PresentationBackends MakeBackends();
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool audioOpen() const { return audio_; }
    // Gives the window the shape of a view of `aspect` (its reference size where the display has room), so a
    // scene that turns the view round is not shown letterboxed in the old shape.
    void FitWindowTo(Vector2Int aspect);
    // True when SDL found no display and draws into its off-screen driver: nothing shows on screen.
    bool offScreen() const;

private:
    SdlContext() = default;
    bool StartLibraries();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool sdl_ = false, ttf_ = false, img_ = false, audio_ = false;
};

}  // namespace engine
