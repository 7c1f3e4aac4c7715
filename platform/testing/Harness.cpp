/*
 * Owns a World with null backends, makes it the current one, and drives it one fixed-length frame
 * at a time. Pointer input takes one path: a world position becomes a screen position through a
 * camera, then a window position through the render layout, and the event is queued on the null
 * input backend before a frame is stepped. What the null audio and render backends recorded in
 * those frames can then be read back.
 */
#include "platform/testing/Harness.h"

#include "platform/core/Log.h"
#include "platform/input/InputBackend.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"

namespace engine {

// The world that was current is remembered before this one replaces it, so harnesses can nest.
Harness::Harness(float frameTime) : previous_(World::CurrentOrNull()), frameTime_(frameTime) {
    world_ = std::make_unique<World>();
    World::SetCurrent(world_.get());
    Presentation::InstallNull(*world_);
}

// The world is destroyed while it is still current, so teardown code that asks for the current
// world finds it. Nested harnesses must end in reverse order: an inner one that outlives the outer
// would put a destroyed world back as current.
Harness::~Harness() {
    world_.reset();
    World::SetCurrent(previous_);
}

void Harness::LoadScene(const std::string& name) { world_->LoadSceneNow(name); }

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(frameTime_);
}

// With maxFrames 2 the order is check, step, check, step, check, so the effect of the last frame
// still counts. With 0 it only checks.
bool Harness::RunUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        world_->Step(frameTime_);
    }
    return cond();
}

Presentation& Harness::presentation() { return *Presentation::Find(*world_); }

void Harness::SetWindowSize(Vector2Int size) {
    if (auto* r = dynamic_cast<NullRenderBackend*>(&presentation().renderBackend())) r->SetOutputSize(size);
    presentation().render().RefreshLayout();
}

// The event goes in before the step so that this frame can handle it. With another kind of input
// backend the event is dropped, but the frame still runs.
void Harness::Send(InputEvent e) {
    if (auto* in = dynamic_cast<NullInputBackend*>(&presentation().inputBackend())) in->Push(std::move(e));
    Step(1);
}

namespace {
Vector2 ToWindow(Presentation& p, Vector2 screen) { return p.render().layout().ScreenToWindow(screen); }
}  // namespace

void Harness::PressAtScreen(Vector2 s) {
    Send(InputEvent::Pointer(InputEvent::Type::PointerDown, ToWindow(presentation(), s)));
}

void Harness::DragToScreen(Vector2 s, int frames) {
    // Read once before the loop, because each Send runs a frame that can move the pointer. From x
    // 0 to 100 in 4 frames the moves go to 25, 50, 75 and 100.
    const Vector2 from = presentation().input().mousePosition();
    // Zero or negative frames become one jump straight to the target, which also avoids dividing
    // by zero.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i)
        Send(InputEvent::Pointer(InputEvent::Type::PointerMove,
                                 ToWindow(presentation(), Vector2::Lerp(from, s, float(i) / float(frames)))));
}

void Harness::ReleaseAtScreen(Vector2 s) {
    Send(InputEvent::Pointer(InputEvent::Type::PointerUp, ToWindow(presentation(), s)));
}

void Harness::MoveToScreen(Vector2 s) {
    Send(InputEvent::Pointer(InputEvent::Type::PointerMove, ToWindow(presentation(), s)));
}

Vector2 Harness::ScreenOf(Vector3 w, Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) {
        Debug::LogWarning("harness: no camera to place a world position on the screen");
        // Callers such as PressAt still send their event, at this default position.
        return {};
    }
    const Vector3 s = camera->WorldToScreenPoint(w);
    return {s.x, s.y};
}

void Harness::PressAt(Vector3 w, Camera* camera) { PressAtScreen(ScreenOf(w, camera)); }
void Harness::DragTo(Vector3 w, int frames, Camera* camera) { DragToScreen(ScreenOf(w, camera), frames); }
void Harness::ReleaseAt(Vector3 w, Camera* camera) { ReleaseAtScreen(ScreenOf(w, camera)); }
// mousePosition is in screen pixels, so it goes through the same window conversion as other
// positions.
void Harness::Release() { ReleaseAtScreen(presentation().input().mousePosition()); }

void Harness::Scroll(Vector2 wheel) {
    InputEvent e{InputEvent::Type::Wheel};
    e.wheel = wheel;
    Send(e);
}

void Harness::KeyDown(KeyCode key) { Send(InputEvent::Key(InputEvent::Type::KeyDown, key)); }
void Harness::KeyUp(KeyCode key) { Send(InputEvent::Key(InputEvent::Type::KeyUp, key)); }

void Harness::TypeText(const std::string& utf8) {
    InputEvent e{InputEvent::Type::Text};
    e.text = utf8;
    Send(e);
}

const std::vector<AudioCall>& Harness::audioCalls() {
    // Static, so the returned reference stays valid when the audio backend is not the null one.
    static const std::vector<AudioCall> none;
    auto* a = dynamic_cast<NullAudioBackend*>(&presentation().audioBackend());
    return a ? a->calls() : none;
}

void Harness::ClearAudioCalls() {
    if (auto* a = dynamic_cast<NullAudioBackend*>(&presentation().audioBackend())) a->ClearCalls();
}

const NullRenderBackend::Stats& Harness::renderStats() {
    static const NullRenderBackend::Stats none;
    auto* r = dynamic_cast<NullRenderBackend*>(&presentation().renderBackend());
    return r ? r->stats() : none;
}

const std::vector<DrawRecord>& Harness::draws() { return presentation().render().lastFrame(); }

}  // namespace engine
