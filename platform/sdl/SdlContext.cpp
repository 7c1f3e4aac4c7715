/*
 * Starts SDL and its helper libraries, creates the drawing target and builds the backends on top
 * of it. CreateWindowed chooses between an accelerated and a software renderer and tries to open
 * audio, while CreateOffscreen draws into a memory surface with neither window nor audio. Each
 * successful step is recorded in a flag or pointer, and the destructor releases just those, so a
 * half-finished start cleans up after itself. MakeBackends comes last and passes on the renderer
 * and surface, which stay owned by the context.
 */
#include "platform/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlInputBackend.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlTextBackend.h"

namespace engine {

namespace {

// Whether the renderer is OpenGL drawn by the processor (Mesa's llvmpipe, softpipe or swrast: there is no
// graphics device). Such a GL draws each frame on the processor and then draws it once more to present it.
bool OnProcessorGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Comparing six characters accepts "opengl" as well as "opengles2"; other drivers, such as
    // Direct3D or Metal, are left alone.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    // The function is fetched through SDL, so the program need not link to OpenGL. It needs a
    // current GL context, which creating the renderer has just provided.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

// SDL's own software renderer, presenting straight into the window rather than through a GL texture.
SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    // The hint has to be set before the renderer is created, as that is when SDL sets up the
    // window's framebuffer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool SdlContext::StartLibraries() {
    // IMG_Init returns the formats that are ready, so the PNG bit is tested. Missing PNG support
    // only gives a warning; the return value depends on fonts alone.
    img_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!img_) Debug::LogWarning("SDL_image PNG support did not start: ", IMG_GetError());
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Debug::LogError("SDL_ttf did not start: ", TTF_GetError());
    return ttf_;
}

namespace {
// The reference size, or the same shape shrunk to nine tenths of the display where it does not fit.
Vector2Int FitToDisplay(Vector2Int reference) {
    SDL_Rect usable;
    // If the display cannot be queried, the reference size is used unchanged.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (usable.w >= reference.x && usable.h >= reference.y))
        return reference;
    // The tighter side decides, which keeps the shape: 720 x 1280 on a usable area of 1280 x 800
    // gives min(1.6, 0.5625), so the window is 405 x 720. The floor of 180 below can alter the
    // shape on very small displays.
    const double shrink = std::min(usable.w * 0.9 / reference.x, usable.h * 0.9 / reference.y);
    return {std::max(180, int(std::lround(reference.x * shrink))), std::max(180, int(std::lround(reference.y * shrink)))};
}
}  // namespace

std::unique_ptr<SdlContext> SdlContext::CreateWindowed(const SdlWindowOptions& o) {
    // Held by a unique_ptr from the start, so each early return runs the destructor on what has
    // been started so far.
    std::unique_ptr<SdlContext> c(new SdlContext());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError("no window: ", SDL_GetError(), " (run with --headless, or under xvfb-run)");
        return nullptr;
    }
    c->sdl_ = true;
    if (!c->StartLibraries()) return nullptr;
    // Hints are read when renderers and textures are created, so they are set before either
    // exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL lets an environment variable win over a hint set this way, so SDL_RENDER_DRIVER
    // overrides the option.
    if (!o.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, o.renderDriver.c_str());

    Vector2Int size = o.size;
    // One side of zero or less is enough for the whole size to be replaced.
    if (size.x <= 0 || size.y <= 0) size = FitToDisplay({ViewLayout::kReferenceWidth, ViewLayout::kReferenceHeight});
    c->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE);
    if (!c->window_) {
        Debug::LogError("the window could not be made: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(c->window_, 180, 320);
    // Read back from SDL rather than from the options, so that a driver set in the environment is
    // seen too.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chosen = asked && *asked;  // by the option or by SDL_RENDER_DRIVER
    if (chosen && std::string_view(asked) == "software") {
        c->renderer_ = SoftwareRenderer(c->window_);
    } else {
        // A driver that was asked for by name skips the processor check below, so asking for
        // "opengl" keeps it even without a graphics device.
        c->renderer_ = SDL_CreateRenderer(c->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // Without a graphics device the software renderer draws a frame once, and keeps stretched pictures.
        if (c->renderer_ && !chosen && OnProcessorGl(c->renderer_)) {
            // A window can have only one renderer, so this one must go before the software one is
            // made.
            SDL_DestroyRenderer(c->renderer_);
            c->renderer_ = nullptr;
            Debug::Log("no graphics device: drawing with the software renderer");
        }
    }
    // Reached with null both when creation failed and when the GL renderer was just dropped; a
    // software renderer that failed above is tried once more.
    if (!c->renderer_) c->renderer_ = SoftwareRenderer(c->window_);
    if (!c->renderer_) {
        Debug::LogError("no renderer for the window: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(c->renderer_, &info) == 0)
        Debug::Log("drawing with the ", info.name, " renderer on the ", SDL_GetCurrentVideoDriver(), " video driver");

    if (o.audio) {
        // The subsystem must be up before the mixer opens the device. A failure of either leaves
        // audio_ false and the run goes on without sound. The buffer of 1024 frames at 44100 Hz
        // adds about 23 ms of delay.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
            Mix_Init(MIX_INIT_OGG);
            c->audio_ = true;
        } else {
            Debug::LogWarning("no audio device (", Mix_GetError(), "): sound is off");
        }
    }
    SDL_StartTextInput();
    return c;
}

void SdlContext::FitWindowTo(Vector2Int aspect) {
    if (!window_ || aspect.x <= 0 || aspect.y <= 0) return;
    // The aspect is also taken as a size in pixels: 1280 x 720 gives exactly that window where the
    // display has room, so a bare ratio such as 16 x 9 would give a tiny one.
    const Vector2Int size = FitToDisplay(aspect);
    SDL_SetWindowSize(window_, size.x, size.y);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool SdlContext::offScreen() const {
    if (!window_) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL's "offscreen" and "dummy" drivers accept a window but show nothing, so having a window
    // is not enough to tell.
    return !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

std::unique_ptr<SdlContext> SdlContext::CreateOffscreen(Vector2Int size) {
    std::unique_ptr<SdlContext> c(new SdlContext());
    if (!c->StartLibraries()) return nullptr;
    // Sides are raised to at least 1 so that the surface has pixels. SDL_Init is not called on
    // this path, so sdl_ stays false and the destructor skips SDL_Quit.
    c->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(size.x, 1), std::max(size.y, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (c->surface_) c->renderer_ = SDL_CreateSoftwareRenderer(c->surface_);
    if (!c->renderer_) {
        Debug::LogError("no offscreen renderer: ", SDL_GetError());
        return nullptr;
    }
    return c;
}

// Releases in reverse order of dependence: the renderer goes before the surface or window it draws
// to, and SDL itself goes last. Backends must be gone by then, since the audio backend still calls
// the mixer in its destructor.
SdlContext::~SdlContext() {
    if (audio_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    if (img_) IMG_Quit();
    if (sdl_) SDL_Quit();
}

PresentationBackends SdlContext::MakeBackends() {
    PresentationBackends b;
    auto render = std::make_unique<SdlRenderBackend>(renderer_, surface_);
    // The text backend is built from the render backend before ownership moves into b; moving the
    // unique_ptr leaves the object at the same address.
    b.text = std::make_unique<SdlTextBackend>(*render, FontChain::Find());
    b.render = std::move(render);
    // Without a window there are no events to read, so input is the null backend.
    if (window_) b.input = std::make_unique<SdlInputBackend>();
    else b.input = std::make_unique<NullInputBackend>();
    if (audio_) b.audio = std::make_unique<SdlAudioBackend>();
    else b.audio = std::make_unique<NullAudioBackend>();
    return b;
}

}  // namespace engine
