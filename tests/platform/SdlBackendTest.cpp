// The SDL2 backend on an offscreen software renderer: needs no display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlInputBackend.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlTextBackend.h"
#include "platform/text/TextLayout.h"

using namespace engine;

namespace {

struct SdlBackendTest : testing::Test {
    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<World> world;
    World* previous = nullptr;

    void SetUp() override {
        sdl = SdlContext::CreateOffscreen({720, 1280});
        ASSERT_TRUE(sdl);
        previous = World::CurrentOrNull();
        world = std::make_unique<World>();
        World::SetCurrent(world.get());
        Presentation::Install(*world, sdl->MakeBackends());
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->transform()->SetLocalPosition({0, 0, -10});
        cam->backgroundColor = Color::black();
    }
    void TearDown() override {
        world.reset();
        World::SetCurrent(previous);
        sdl.reset();
    }
    SdlRenderBackend& backend() { return dynamic_cast<SdlRenderBackend&>(Presentation::Find(*world)->renderBackend()); }
    // RGBA of a screen pixel (origin bottom-left) of the frame just drawn.
    std::array<int, 4> Pixel(const std::vector<uint8_t>& px, int x, int y) {
        const size_t i = (size_t(1279 - y) * 720 + size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
};

// A window of the software renderer on SDL's dummy video driver: the window's own surface, without a display.
// The caller resets the video driver hint once done with it.
std::unique_ptr<SdlContext> DummyWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SdlWindowOptions o;
    o.size = {720, 1280};
    o.audio = false;
    o.renderDriver = "software";
    return SdlContext::CreateWindowed(o);
}

const Sprite* Plain(const char* name, float w, float h) {
    Sprite s;
    s.name = name;
    s.size = {w, h};
    return Sprites::Add(s);
}

}  // namespace

TEST_F(SdlBackendTest, MasksKeepOrCutEachPixel) {
    Sprites::LoadManifest("Sprites/Demo/manifest");
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite = Sprites::Get("Demo/MaskCircle");  // a disc 2 units across
    ASSERT_NE(mask->sprite, nullptr);
    auto* square = GameObject::Create("square")->AddComponent<SpriteRenderer>();
    square->sprite = Plain("test/red", 300, 300);  // 3 units: wider than the disc
    square->color = Color::red();
    square->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    world->Step(1.f / 60);
    std::vector<uint8_t> px = backend().ReadPixels();
    EXPECT_EQ(Pixel(px, 360, 640), (std::array<int, 4>{255, 0, 0, 255}));   // inside the disc
    EXPECT_EQ(Pixel(px, 360 + 130, 640 + 130), (std::array<int, 4>{0, 0, 0, 255}));  // square, outside the disc
    EXPECT_EQ(Pixel(px, 360 + 95, 640), (std::array<int, 4>{255, 0, 0, 255}));

    square->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    world->Step(1.f / 60);
    px = backend().ReadPixels();
    EXPECT_EQ(Pixel(px, 360, 640), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(px, 360 + 130, 640 + 130), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(px, 360 + 200, 640), (std::array<int, 4>{0, 0, 0, 255}));  // beyond the square

    // Additive draws add their colour only where the mask lets them, after the alpha draws before them.
    auto* glow = GameObject::Create("glow")->AddComponent<SpriteRenderer>();
    glow->sprite = Plain("test/glow", 300, 300);
    glow->color = Color(0, 0, 0.5f, 1);
    glow->sortingOrder = 1;
    glow->material().shader = "Additive";
    glow->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    world->Step(1.f / 60);
    px = backend().ReadPixels();
    EXPECT_EQ(Pixel(px, 360, 640), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(px, 360 + 130, 640 + 130), (std::array<int, 4>{255, 0, 128, 255}));
}

TEST_F(SdlBackendTest, SpritesDrawTurnedAndTintedAndTheFrameSavesAsPng) {
    auto* r = GameObject::Create("diamond")->AddComponent<SpriteRenderer>();
    r->sprite = Plain("test/white", 100, 100);
    r->color = Color(0, 1, 0, 1);
    r->transform()->SetLocalRotation(45);
    const std::string file = (std::filesystem::temp_directory_path() / "pq_sdl_capture.png").string();
    std::filesystem::remove(file);
    backend().RequestCapture(file);
    world->Step(1.f / 60);
    EXPECT_TRUE(backend().lastCaptureWritten());

    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 720);
    EXPECT_EQ(png->h, 1280);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);

    const std::vector<uint8_t> px = backend().ReadPixels();
    EXPECT_EQ(Pixel(px, 360, 640 + 65), (std::array<int, 4>{0, 255, 0, 255}));  // a corner turned up
    EXPECT_EQ(Pixel(px, 360 + 45, 640 + 45), (std::array<int, 4>{0, 0, 0, 255}));  // the square's old corner
}

TEST_F(SdlBackendTest, OverlayPassesDrawInScreenPixelsOverTheCamerasWithinTheirClip) {
    auto* world_sprite = GameObject::Create("under")->AddComponent<SpriteRenderer>();
    world_sprite->sprite = Plain("test/big", 720, 1280);
    world_sprite->color = Color::green();
    RenderSystem& rs = Presentation::Find(*world)->render();
    const int id = rs.AddOverlay(0, [](RenderContext& ctx) {
        ctx.PushClip(Rect(100, 100, 50, 50));  // screen pixels from the bottom-left
        const Vector2 quad[4] = {{0, 0}, {720, 0}, {720, 1280}, {0, 1280}};
        ctx.DrawSpriteQuad(nullptr, quad, Color::red(), nullptr);
        ctx.PopClip();
    });
    world->Step(1.f / 60);
    const std::vector<uint8_t> px = backend().ReadPixels();
    EXPECT_EQ(Pixel(px, 120, 120), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(px, 160, 120), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(px, 120, 90), (std::array<int, 4>{0, 255, 0, 255}));
    rs.RemoveOverlay(id);
}

TEST_F(SdlBackendTest, TheFontChainCoversEveryScriptOfTheGame) {
    auto& text = dynamic_cast<SdlTextBackend&>(Presentation::Find(*world)->text());
    if (text.fonts().empty()) GTEST_SKIP() << "no fonts installed (scripts/setup installs them)";
    for (const char* sample : {"Latin Ąž", "Кириллица", "한국어", "日本語のかなカナ", "简体中文繁體", "ภาษาไทยที่นี่"}) {
        SCOPED_TRACE(sample);
        for (char32_t c : textlayout::DecodeUtf8(sample)) EXPECT_GE(text.FaceFor(c), 0) << uint32_t(c);
        TextStyle style;
        style.outlineWidth = 2;
        auto image = text.Render(sample, style);
        ASSERT_TRUE(image);
        EXPECT_GT(image->metrics.width, 20);
        EXPECT_GE(image->fill, 0);
        EXPECT_GE(image->outline, 0);
        EXPECT_EQ(text.Render(sample, style), image);  // cached while held
    }
}

TEST(SdlLetterboxTest, ASquareWindowShowsTheViewBetweenBlackBars) {
    auto sdl = SdlContext::CreateOffscreen({1000, 1000});
    ASSERT_TRUE(sdl);
    World* previous = World::CurrentOrNull();
    {
        World world;
        World::SetCurrent(&world);
        Presentation::Install(world, sdl->MakeBackends());
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->backgroundColor = Color::blue();
        auto* dot = GameObject::Create("dot")->AddComponent<SpriteRenderer>();
        dot->sprite = Plain("test/dot", 20, 20);
        dot->color = Color::red();
        dot->transform()->SetLocalPosition({3.5f, 6.3f, 0});  // near the view's top-right corner
        world.Step(1.f / 60);
        auto& backend = dynamic_cast<SdlRenderBackend&>(Presentation::Find(world)->renderBackend());
        const std::vector<uint8_t> px = backend.ReadPixels();
        auto at = [&](int x, int y) {
            const size_t i = (size_t(y) * 1000 + size_t(x)) * 4;
            return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
        };
        EXPECT_EQ(at(100, 500), (std::array<int, 3>{0, 0, 0}));    // bar
        EXPECT_EQ(at(900, 500), (std::array<int, 3>{0, 0, 0}));    // bar
        for (int x : {0, 100, 999}) EXPECT_EQ(px[(size_t(500) * 1000 + size_t(x)) * 4 + 3], 255) << "bars are cleared";
        EXPECT_EQ(at(500, 500), (std::array<int, 3>{0, 0, 255}));  // view
        // 3.5 units right of centre at 1000/1280 pixels a hundredth of a unit, from window x 500; 0.1 below the top.
        const int x = int(500 + 3.5f * 100 * 1000.f / 1280), y = int(0.1f * 100 * 1000.f / 1280);
        EXPECT_EQ(at(x, y + 1), (std::array<int, 3>{255, 0, 0}));
    }
    World::SetCurrent(previous);
}

TEST(SdlInputTest, WindowEventsBecomeInputEvents) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 40;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;  // the phone's back key reads as Escape
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "ё");
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);

    SdlInputBackend backend;
    std::vector<InputEvent> events;
    backend.Poll(events);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].position, Vector2(30, 40));
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[1].key, KeyCode::Escape);
    EXPECT_EQ(events[2].text, "ё");
    EXPECT_EQ(events[3].type, InputEvent::Type::Quit);
}

// A mask that is one upright opaque rectangle becomes a clip; any other takes the general way. Both cut at
// the same pixels: those whose centres the mask covers.
TEST_F(SdlBackendTest, RectangularMasksCutWhereTheGeneralWayCuts) {
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite = Plain("test/maskRect", 200, 200);  // 2 units: screen pixels 260..459 across the centre
    auto* square = GameObject::Create("square")->AddComponent<SpriteRenderer>();
    square->sprite = Plain("test/red", 300, 300);
    square->color = Color::red();
    const std::array<int, 4> red{255, 0, 0, 255}, black{0, 0, 0, 255};
    for (float turn : {0.f, 90.f}) {  // turned a quarter, the same square is no longer an upright quad
        for (auto mode : {SpriteMaskInteraction::VisibleInsideMask, SpriteMaskInteraction::VisibleOutsideMask}) {
            SCOPED_TRACE(testing::Message() << "turn " << turn << ", inside " << (mode == SpriteMaskInteraction::VisibleInsideMask));
            mask->transform()->SetLocalRotation(turn);
            square->maskInteraction = mode;
            world->Step(1.f / 60);
            const std::vector<uint8_t> px = backend().ReadPixels();
            const bool inside = mode == SpriteMaskInteraction::VisibleInsideMask;
            for (int x : {260, 459, 360})
                EXPECT_EQ(Pixel(px, x, 640), inside ? red : black) << x;
            for (int x : {259, 460, 215})
                EXPECT_EQ(Pixel(px, x, 640), inside ? black : red) << x;
            EXPECT_EQ(Pixel(px, 360, 640 + 99), inside ? red : black);
            EXPECT_EQ(Pixel(px, 360, 640 + 100), inside ? black : red);
            EXPECT_EQ(Pixel(px, 100, 640), black) << "beyond the square";
        }
    }
}

// On the software renderer a picture drawn at one size frame after frame is kept stretched to it: the
// frames look exactly as when it was stretched on each draw (whole, or cut by the screen or a clip), a new
// size is kept anew, and a size no longer drawn is let go.
TEST_F(SdlBackendTest, PicturesKeptStretchedDrawTheSamePixels) {
    Sprites::LoadManifest("Sprites/Demo/manifest");
    auto* gem = GameObject::Create("gem")->AddComponent<SpriteRenderer>();
    gem->sprite = Sprites::Get("Demo/Gem");
    ASSERT_NE(gem->sprite, nullptr);
    gem->color = Color(0.8f, 0.6f, 1, 0.7f);
    gem->transform()->SetLocalPosition({0.133f, -0.271f, 0});
    auto frame = [&] {
        world->Step(1.f / 60);
        return backend().ReadPixels();
    };
    for (float scale : {0.37f, 0.53f}) {
        SCOPED_TRACE(scale);
        gem->transform()->SetLocalScale({scale, scale, 1});
        const std::vector<uint8_t> stretchedOnDraw = frame();  // a size seen for the first time
        const size_t kept = backend().PrescaledCount();
        EXPECT_EQ(frame(), stretchedOnDraw);
        EXPECT_EQ(backend().PrescaledCount(), kept + 1);
        EXPECT_EQ(frame(), stretchedOnDraw);
    }
    for (int i = 0; i < 150; ++i) world->Step(1.f / 60);
    EXPECT_EQ(backend().PrescaledCount(), 1u) << "the first size was let go";

    // Cut by the screen's edge, then by a mask's rectangle: the part that shows is the same too.
    gem->transform()->SetLocalScale({0.61f, 0.61f, 1});
    gem->transform()->SetLocalPosition({3.55f, 0, 0});
    const std::vector<uint8_t> cutOnDraw = frame();
    EXPECT_EQ(frame(), cutOnDraw);
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite = Plain("test/maskRect", 100, 100);
    gem->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    gem->transform()->SetLocalPosition({0.45f, 0.2f, 0});
    const std::vector<uint8_t> clippedOnDraw = frame();
    EXPECT_EQ(frame(), clippedOnDraw);
    EXPECT_EQ(backend().PrescaledCount(), 2u);
}

// The software renderer puts the frame back around a shaped mask on the processor, only where the mask does
// not wholly show the layer, in place in the window's surface or through copies when the frame is drawn
// into a texture: every pixel, soft edges included, comes out as the general way makes it.
TEST_F(SdlBackendTest, MasksPutBackOnTheProcessorMatchTheGeneralWay) {
    Sprites::LoadManifest("Sprites/Demo/manifest");
    auto* under = GameObject::Create("under")->AddComponent<SpriteRenderer>();
    under->sprite = Sprites::Get("Demo/Gem");
    under->transform()->SetLocalScale({3.1f, 3.1f, 1});
    under->sortingOrder = -1;
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite = Sprites::Get("Demo/MaskCircle");
    mask->transform()->SetLocalScale({1.7f, 1.3f, 1});  // stretched: soft edges several pixels wide
    mask->transform()->SetLocalPosition({0.21f, -0.34f, 0});
    auto* star = GameObject::Create("star")->AddComponent<SpriteRenderer>();
    star->sprite = Sprites::Get("Demo/Star");
    star->color = Color(1, 0.5f, 0.25f, 0.8f);
    star->transform()->SetLocalScale({2.6f, 2.6f, 1});
    const std::string capture = (std::filesystem::temp_directory_path() / "pq_sdl_mask_capture.png").string();
    struct Way {
        const char* name;
        bool onProcessor, toFile;
    };
    const Way ways[] = {{"general", false, true}, {"processor, in place", true, false}, {"processor, copies", true, true}};
    for (auto mode : {SpriteMaskInteraction::VisibleInsideMask, SpriteMaskInteraction::VisibleOutsideMask}) {
        SCOPED_TRACE(mode == SpriteMaskInteraction::VisibleInsideMask ? "inside" : "outside");
        star->maskInteraction = mode;
        std::vector<uint8_t> frames[3];
        for (int w = 0; w < 3; ++w) {
            backend().SetProcessorMasks(ways[w].onProcessor);
            for (int i = 0; i < 3; ++i) world->Step(1.f / 60);  // past the first frame of a way
            // A frame written to a file is drawn offscreen.
            if (ways[w].toFile) backend().RequestCapture(capture);
            world->Step(1.f / 60);
            frames[w] = backend().ReadPixels();
        }
        for (int w = 1; w < 3; ++w) {
            SCOPED_TRACE(ways[w].name);
            ASSERT_EQ(frames[0].size(), frames[w].size());
            size_t differ = 0;
            for (size_t i = 0; i < frames[0].size(); ++i) differ += frames[0][i] != frames[w][i];
            EXPECT_EQ(differ, 0u);
        }
        EXPECT_NE(frames[1], std::vector<uint8_t>(frames[1].size(), 0)) << "something was drawn";
    }
    std::filesystem::remove(capture);
}

// Untinted pictures drawn at their own size (as loaded, or kept stretched) store their wholly opaque core
// without blending: every pixel comes out as when each blends whole, into a memory surface (with alpha) and
// into a window's (without), cut by the screen's edge, a mask's clip or a shaped mask, beside tinted, faded
// and added draws that blend whole.
TEST(SdlOpaqueCoreTest, OpaqueCoresStoredWithoutBlendingDrawTheSamePixels) {
    struct Target {
        const char* name;
        bool window;
    };
    for (const Target target : {Target{"memory surface", false}, Target{"window", true}}) {
        SCOPED_TRACE(target.name);
        std::unique_ptr<SdlContext> sdl = target.window ? DummyWindow() : SdlContext::CreateOffscreen({720, 1280});
        ASSERT_TRUE(sdl);
        World* previous = World::CurrentOrNull();
        {
            World world;
            World::SetCurrent(&world);
            Presentation::Install(world, sdl->MakeBackends());
            auto& backend = dynamic_cast<SdlRenderBackend&>(Presentation::Find(world)->renderBackend());
            Sprites::LoadManifest("Sprites/Demo/manifest");
            GameObject::Create("cam")->AddComponent<Camera>()->transform()->SetLocalPosition({0, 0, -10});
            auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
            mask->sprite = Sprites::Get("Demo/MaskCircle");
            mask->transform()->SetLocalScale({1.6f, 1.6f, 1});
            mask->transform()->SetLocalPosition({0.4f, -3.1f, 0});
            auto* window = GameObject::Create("window")->AddComponent<SpriteMask>();
            window->sprite = Plain("test/window", 250, 180);  // opaque and upright: a clip
            window->transform()->SetLocalPosition({-1.1f, 3.3f, 0});
            for (auto [m, back] : {std::pair{window, 9}, std::pair{mask, 29}}) {  // each masks ten orders
                m->isCustomRangeActive = true;
                m->backSortingOrder = back;
                m->frontSortingOrder = back + 10;
            }
            const char* names[] = {"Demo/Tile", "Demo/Gem", "Demo/Square", "Demo/Circle"};
            for (int i = 0; i < 48; ++i) {
                auto* r = GameObject::Create("s")->AddComponent<SpriteRenderer>();
                r->sprite = Sprites::Get(names[i % 4]);
                const float x = -3.9f + 0.71f * float(i % 12) + 0.013f * float(i), y = -5.9f + 3.3f * float(i / 12);
                r->transform()->SetLocalPosition({x, y, 0});
                const float scale = i % 5 == 0 ? 1.f : 0.55f + 0.07f * float(i % 7);  // some at their own size
                r->transform()->SetLocalScale({scale, scale, 1});
                const bool inside = i % 3 == 0, outside = i % 6 == 1;
                r->sortingOrder = inside ? (i / 3 % 2 ? 10 : 30) + i % 10 : outside ? 30 + i % 10 : 50 + i;
                r->maskInteraction = inside    ? SpriteMaskInteraction::VisibleInsideMask
                                     : outside ? SpriteMaskInteraction::VisibleOutsideMask
                                               : SpriteMaskInteraction::None;
                if (i % 7 == 3) r->color = Color(1, 0.6f, 0.8f, 1);  // tinted
                if (i % 11 == 4) r->color = Color(1, 1, 1, 0.5f);    // faded
                if (i % 13 == 6) r->material().shader = "Additive";
            }
            std::vector<uint8_t> frames[2];
            size_t stores[2] = {};
            for (bool on : {true, false}) {
                backend.SetOpaqueStores(on);
                for (int i = 0; i < 3; ++i) world.Step(1.f / 60);  // sizes seen again are kept stretched
                frames[on] = backend.ReadPixels();
                stores[on] = backend.OpaqueStores();
            }
            EXPECT_GT(stores[1], 10u);
            EXPECT_EQ(stores[0], 0u);
            ASSERT_EQ(frames[0].size(), frames[1].size());
            size_t differ = 0;
            for (size_t i = 0; i < frames[0].size(); ++i) differ += frames[0][i] != frames[1][i];
            EXPECT_EQ(differ, 0u);
        }
        World::SetCurrent(previous);
        sdl.reset();
        if (target.window) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
}

// Upright untextured rectangles in one opaque colour are filled: the very pixels their triangles cover, corners
// anywhere between pixels, beside translucent ones that blend as before.
TEST(SdlOpaqueCoreTest, OpaqueRectanglesFilledDrawTheSamePixels) {
    for (bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "memory surface");
        std::unique_ptr<SdlContext> sdl = window ? DummyWindow() : SdlContext::CreateOffscreen({720, 1280});
        ASSERT_TRUE(sdl);
        World* previous = World::CurrentOrNull();
        {
            World world;
            World::SetCurrent(&world);
            Presentation::Install(world, sdl->MakeBackends());
            auto& backend = dynamic_cast<SdlRenderBackend&>(Presentation::Find(world)->renderBackend());
            GameObject::Create("cam")->AddComponent<Camera>()->transform()->SetLocalPosition({0, 0, -10});
            Random::InitState(3);
            for (int i = 0; i < 300; ++i) {
                auto* r = GameObject::Create("s")->AddComponent<SpriteRenderer>();
                r->sprite = Plain("test/box", 10, 10);
                r->transform()->SetLocalPosition({Random::Range(-3.6f, 3.6f), Random::Range(-6.4f, 6.4f), 0});
                r->transform()->SetLocalScale({Random::Range(0.02f, 3.f), Random::Range(0.02f, 3.f), 1});
                r->color = Color(Random::value(), Random::value(), Random::value(), i % 4 ? 1.f : Random::value());
                r->sortingOrder = i;
            }
            std::vector<uint8_t> frames[2];
            size_t stores[2] = {};
            for (bool on : {true, false}) {
                backend.SetOpaqueStores(on);
                world.Step(1.f / 60);
                frames[on] = backend.ReadPixels();
                stores[on] = backend.OpaqueStores();
            }
            EXPECT_GT(stores[1], 100u);
            size_t differ = 0;
            for (size_t i = 0; i < frames[0].size(); ++i) differ += frames[0][i] != frames[1][i];
            EXPECT_EQ(differ, 0u);
        }
        World::SetCurrent(previous);
        sdl.reset();
        if (window) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
}
