// Frames through the SDL2 backend on the software renderer (dummy video driver, or an offscreen surface), so
// they run without a display; and the same frames through the null backend for the engine's own share.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlContext.h"
#include "platform/services/Resources.h"

using namespace engine;

namespace {

// Tries a window first and falls back to an offscreen surface of the same size. RunFrames tests
// the result for null.
std::unique_ptr<SdlContext> SoftwareContext() {
    // SDL reads this hint when its video part starts, so it has to be set before the context is
    // created.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SdlWindowOptions o;
    o.size = {ViewLayout::kReferenceWidth, ViewLayout::kReferenceHeight};
    o.audio = false;
    o.renderDriver = "software";
    if (auto c = SdlContext::CreateWindowed(o)) return c;
    return SdlContext::CreateOffscreen(o.size);
}

void UseResources() {
    const char* env = std::getenv("PQ_RESOURCES");
    // PQ_SOURCE_DIR must be a string literal macro, since it is joined to "/resources" at compile
    // time. An empty variable falls back to that path too.
    Resources::SetRoot(env && *env ? env : PQ_SOURCE_DIR "/resources");
    // Comes after SetRoot and before any builder runs, because the builders ask for the Demo
    // sprites by name.
    Sprites::LoadManifest("Sprites/Demo/manifest");
}

// Both variants start from the same seed, but the upright one draws one random number fewer per
// sprite. The two scenes therefore share the first position and then differ in sizes, colours and
// places, while the sprite count and picture mix stay equal.
void BuildSprites(int count, bool turned) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetLocalPosition({0, 0, -10});
    const char* names[] = {"Demo/Circle", "Demo/Square", "Demo/Star", "Demo/Gem"};
    Random::InitState(7);
    for (int i = 0; i < count; ++i) {
        GameObject* g = GameObject::Create("s");
        g->transform()->SetLocalPosition({Random::Range(-3.4f, 3.4f), Random::Range(-6.2f, 6.2f), 0});
        g->transform()->SetLocalRotation(turned ? Random::Range(0.f, 360.f) : 0.f);
        // One draw serves both axes, so a sprite changes size without being stretched.
        const float s = Random::Range(0.3f, 0.8f);
        g->transform()->SetLocalScale({s, s, 1});
        auto* r = g->AddComponent<SpriteRenderer>();
        // The pictures take turns, so 2000 sprites use each of the four 500 times and neighbours
        // in creation order never share one.
        r->sprite = Sprites::Get(names[i % 4]);
        r->color = Color(Random::value(), Random::value(), Random::value(), 1);
        // Random orders keep the drawing order apart from the creation order, which gives the
        // renderer sorting to do.
        r->sortingOrder = Random::Range(0, 50);
    }
}

// A nine-by-nine board of tiles visible only inside a mask: a rounded square (a shaped mask), or the game's
// own window mask (an opaque square picture, which the SDL backend turns into a clip).
void BuildMaskedBoardWith(const Sprite* maskSprite) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetLocalPosition({0, 0, -10});
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite = maskSprite;
    mask->transform()->SetLocalScale({5.5f, 5.5f, 1});
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            GameObject* g = GameObject::Create("tile");
            // Centres run from -3.2 at index 0 to -3.2 + 0.8 * 8 = 3.2 at index 8, so the board is
            // centred on the mask, which stays at the origin.
            g->transform()->SetLocalPosition({-3.2f + 0.8f * float(x), -3.2f + 0.8f * float(y), 0});
            g->transform()->SetLocalScale({0.78f, 0.78f, 1});
            auto* r = g->AddComponent<SpriteRenderer>();
            // Pictures change by row: five even rows of Gem (45 tiles) and four odd rows of Tile
            // (36).
            r->sprite = Sprites::Get(y % 2 ? "Demo/Tile" : "Demo/Gem");
            r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        }
}

// Sets up resources, context, world and backends in that order, then calls build, and times Render
// alone. The context is declared before the world, so it is destroyed after the world whose
// backends came from it.
template <class Build>
void RunFrames(benchmark::State& state, bool sdl, Build build) {
    UseResources();
    std::unique_ptr<SdlContext> context = sdl ? SoftwareContext() : nullptr;
    // A null context is normal for the null backend, so it is an error only when SDL was asked
    // for. Returning here leaves the current world untouched.
    if (sdl && !context) {
        state.SkipWithError("SDL software renderer unavailable");
        return;
    }
    World world;
    World* previous = World::CurrentOrNull();
    // GameObject::Create takes no world argument, so the new world has to be current before build
    // runs.
    World::SetCurrent(&world);
    if (context) Presentation::Install(world, context->MakeBackends());
    else Presentation::InstallNull(world);
    build();
    RenderSystem& render = Presentation::Find(world)->render();
    render.Render();  // loads the textures
    for (auto _ : state) render.Render();
    // Read from the latest frame, so it is draws per frame and not a total over the iterations.
    state.counters["draws"] = double(render.lastFrame().size());
    // The local world is about to be destroyed, so the earlier one is put back first and no
    // pointer to a dead world remains current.
    World::SetCurrent(previous);
}

// Turned sprites draw as triangles; upright ones as copies.
void BM_Frame2000TurnedSpritesSdlSoftware(benchmark::State& state) {
    RunFrames(state, true, [] { BuildSprites(2000, true); });
}
void BM_Frame2000UprightSpritesSdlSoftware(benchmark::State& state) {
    RunFrames(state, true, [] { BuildSprites(2000, false); });
}
// Uses the turned scene, so its time compares directly with the turned SDL run; the difference is
// the backend's share.
void BM_Frame2000SpritesNull(benchmark::State& state) {
    RunFrames(state, false, [] { BuildSprites(2000, true); });
}
void BM_FrameMaskedBoardSdlSoftware(benchmark::State& state) {
    RunFrames(state, true, [] { BuildMaskedBoardWith(Sprites::Get("Demo/Square")); });
}
void BM_FrameMaskedBoardGameMaskSdlSoftware(benchmark::State& state) {
    // The lambda runs inside RunFrames once the resource root is set, so the game's manifest can
    // be loaded there, ahead of the lookup of its tile picture.
    RunFrames(state, true, [] {
        Sprites::LoadManifest("Sprites/manifest");
        BuildMaskedBoardWith(Sprites::Get("Tile_NORMAL"));
    });
}

}  // namespace

BENCHMARK(BM_Frame2000TurnedSpritesSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2000UprightSpritesSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2000SpritesNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMaskedBoardSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMaskedBoardGameMaskSdlSoftware)->Unit(benchmark::kMillisecond);
