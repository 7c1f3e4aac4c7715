#pragma once
// The presentation half of a world: the backends (render, text, input, audio) and the systems that drive
// them from the frame's phases (input in Phase::Input; audio and drawing in Phase::Render). The program
// installs SDL2 backends or null ones (--headless); the test harness installs null ones. Game code only
// sees components (SpriteRenderer, Camera, TextMesh, BoxCollider2D, AudioSource, ...) and Input.
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/text/TextBackend.h"

namespace engine {

class World;

struct PresentationBackends {
    std::unique_ptr<IRenderBackend> render;
    std::unique_ptr<ITextBackend> text;
    std::unique_ptr<IInputBackend> input;
    std::unique_ptr<IAudioBackend> audio;
};

class Presentation {
public:
    Presentation() = default;
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // Installs (or replaces) the backends of a world and hooks its systems into the frame. Missing backends
    // are filled with null ones.
    static Presentation& Install(World& world, PresentationBackends backends);
    static Presentation& InstallNull(World& world, Vector2Int windowSize = {ViewLayout::kReferenceWidth,
                                                                            ViewLayout::kReferenceHeight});
    static PresentationBackends NullBackends(Vector2Int windowSize);
    static Presentation* Find(const World& world);

    RenderSystem& render() { return *render_; }
    InputSystem& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    ITextBackend& text() { return *backends_.text; }
    IRenderBackend& renderBackend() { return *backends_.render; }
    IInputBackend& inputBackend() { return *backends_.input; }
    IAudioBackend& audioBackend() { return *backends_.audio; }

private:
    void Remove();

    World* world_ = nullptr;
    // Declared before the systems so that they go after them.
    PresentationBackends backends_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<AudioSystem> audio_;
    int inputHook_ = 0, renderHook_ = 0;
};

}  // namespace engine
