/*
 * Builds, replaces and tears down the presentation of a world. Install clears the previous set,
 * fills gaps with null backends, creates the systems over them and hooks those into the frame;
 * Find hands out the result. Later pieces refer to earlier ones, so creation starts from render
 * and teardown has to release the dependents first.
 */
#include "platform/presentation/Presentation.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/World.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/text/NullTextBackend.h"

namespace engine {

Presentation::~Presentation() {
    // Systems first (they hold references into the backends); then text before render (text owns textures).
    audio_.reset();
    input_.reset();
    render_.reset();
    backends_.text.reset();
}

PresentationBackends Presentation::NullBackends(Vector2Int windowSize) {
    PresentationBackends b;
    b.render = std::make_unique<NullRenderBackend>(windowSize);
    b.text = std::make_unique<NullTextBackend>(b.render.get());
    b.input = std::make_unique<NullInputBackend>();
    b.audio = std::make_unique<NullAudioBackend>();
    return b;
}

Presentation* Presentation::Find(const World& world) {
    Presentation* p = world.FindService<Presentation>();
    // Without a render system the service hasn't been through Install, so it is reported as
    // absent.
    return p && p->render_ ? p : nullptr;
}

void Presentation::Remove() {
    if (world_) {
        // The hooks dereference the systems, so they are removed before the systems are reset.
        world_->RemoveHook(inputHook_);
        world_->RemoveHook(renderHook_);
    }
    audio_.reset();
    input_.reset();
    render_.reset();
    // The assignment below replaces the members in declaration order, render first, so text has to
    // be gone already.
    backends_.text.reset();
    backends_ = {};
}

Presentation& Presentation::Install(World& world, PresentationBackends backends) {
    Presentation& p = world.Service<Presentation>();
    p.Remove();
    p.world_ = &world;
    if (!backends.render) backends.render = std::make_unique<NullRenderBackend>();
    if (!backends.text) backends.text = std::make_unique<NullTextBackend>(backends.render.get());
    if (!backends.input) backends.input = std::make_unique<NullInputBackend>();
    if (!backends.audio) backends.audio = std::make_unique<NullAudioBackend>();
    // Moving the owners leaves the backends at the same addresses, so a pointer to render given to
    // the text backend still holds.
    p.backends_ = std::move(backends);
    p.render_ = std::make_unique<RenderSystem>(world, *p.backends_.render, p.backends_.text.get());
    p.input_ = std::make_unique<InputSystem>(world, *p.backends_.input, *p.render_);
    p.audio_ = std::make_unique<AudioSystem>(world, *p.backends_.audio);
    Presentation* self = &p;
    p.inputHook_ = world.AddHook(Phase::Input, [self] { self->input_->Frame(); });
    p.renderHook_ = world.AddHook(Phase::Render, [self] {
        self->audio_->Frame();
        self->render_->Render();
    });
    return p;
}

Presentation& Presentation::InstallNull(World& world, Vector2Int windowSize) {
    return Install(world, NullBackends(windowSize));
}

}  // namespace engine
