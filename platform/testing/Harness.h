#pragma once
// Runs scenes headless on a virtual clock, for tests and benchmarks. The world gets null presentation
// backends: nothing is drawn or heard, but draws, pointer routing and audio calls run and can be read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/World.h"
#include "platform/input/InputBackend.h"
#include "platform/input/KeyCode.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"

namespace engine {

class Camera;
class Presentation;

class Harness {
public:
    explicit Harness(float frameTime = 1.f / 60.f);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *world_; }
    // Builds the scene at once, unloading what is not kept.
    void LoadScene(const std::string& name);
    void Step(int frames = 1);
    // Steps until cond holds (checked before each frame); false when maxFrames pass first.
    bool RunUntil(const std::function<bool()>& cond, int maxFrames);
    int64_t frame() const { return world_->clock().frameCount; }
    float frameTime() const { return frameTime_; }

    // ---- presentation -------------------------------------------------------------------------
    Presentation& presentation();
    // The window the view is letterboxed into (720 x 1280 at first); applies from the next frame.
    void SetWindowSize(Vector2Int size);

    // Pointer and keys. Each call queues its event and runs one frame, so handlers have run when it returns.
    // Screen positions are view pixels from the bottom-left; world positions go through the camera (the
    // main camera when null).
    void PressAtScreen(Vector2 screen);
    void DragToScreen(Vector2 screen, int frames = 1);  // moves in equal steps, one per frame
    void ReleaseAtScreen(Vector2 screen);
    void MoveToScreen(Vector2 screen);
    void PressAt(Vector3 world, Camera* camera = nullptr);
    void DragTo(Vector3 world, int frames = 1, Camera* camera = nullptr);
    void ReleaseAt(Vector3 world, Camera* camera = nullptr);
    void Release();  // where the pointer is
    void Scroll(Vector2 wheel);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void TypeText(const std::string& utf8);
    Vector2 ScreenOf(Vector3 world, Camera* camera = nullptr);

    // What the null backends recorded.
    const std::vector<AudioCall>& audioCalls();
    void ClearAudioCalls();
    const NullRenderBackend::Stats& renderStats();
    const std::vector<DrawRecord>& draws();  // the last frame's draws in order

private:
    void Send(InputEvent e);

    std::unique_ptr<World> world_;
    World* previous_;
    float frameTime_;
};

}  // namespace engine
