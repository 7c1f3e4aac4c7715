/*
 * Builds the objects of the colour bomb's blast in code: the pulsing frame, the bolts, the sparks,
 * the flying trails and the pair of bombs. RegisterBlastTemplates registers the animator
 * controllers and then one builder function per template name. The builders share one bolt
 * material and stack their sprites and lines around kBoltOrder. Names tie the parts together:
 * controllers, child objects and the bolt's spark are all found by string, so a rename must reach
 * each use.
 */
#include "scenes/BlastTemplates.h"

#include <memory>

#include "blocks/lightning/LightningLine.h"
#include "blocks/lightning/RainbowHooks.h"
#include "blocks/AnimEventListener.h"
#include "core/Highlight.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TrailRenderer.h"

namespace scenes {
namespace {

using engine::GameObject;

// kFrame and kSpark each name both a template and the animator controller that its builder sets.
constexpr const char* kFrame = "RainbowAnim";
constexpr const char* kBolt = "Rainbow_LineRenderer";
constexpr const char* kSpark = "Particle_RainbowHit";
constexpr const char* kTrail = "RainbowLine";
constexpr const char* kPair = "Rainbow_Rainbow";
// The pair's controller: the halves meet, then burst.
constexpr const char* kPairController = "RainbowPair";
// Bolts draw above the blocks and below the rockets.
constexpr int kBoltOrder = 1400;

// The bolts share one lightning texture whose scrolling the frame drives.
const std::shared_ptr<engine::Material>& BoltMaterial() {
    // Made on the first call and kept for the rest of the run, along with whatever the sprite
    // lookup returned at that moment. The sprites should therefore be loaded before the first bolt
    // or frame is built.
    static const std::shared_ptr<engine::Material> mat = [] {
        auto m = std::make_shared<engine::Material>("Additive");
        m->SetTexture("_MainTex", engine::Sprites::Get("Fx_Lightning"));
        return m;
    }();
    return mat;
}

// Five colours spaced a quarter apart, with a separate alpha list that keeps the whole length
// opaque. The bolts and the trail's tail both use it.
engine::Gradient RainbowColours() {
    using C = engine::Color;
    return engine::Gradient({{C{1.f, 0.35f, 0.35f, 1}, 0.f},
                             {C{1.f, 0.9f, 0.3f, 1}, 0.25f},
                             {C{0.4f, 1.f, 0.5f, 1}, 0.5f},
                             {C{0.4f, 0.7f, 1.f, 1}, 0.75f},
                             {C{0.85f, 0.5f, 1.f, 1}, 1.f}},
                            {{1.f, 0.f}, {1.f, 1.f}});
}

// The material is set as shared, so scrolling its texture moves all the lines made here together.
// The line gets two points but no positions for them yet.
engine::LineRenderer* AddLine(GameObject& g, float width, engine::Gradient colours, int order) {
    auto* line = g.AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = width;
    line->colorGradient = std::move(colours);
    line->sortingOrder = order;
    line->SetSharedMaterial(BoltMaterial());
    line->SetPositionCount(2);
    return line;
}

// Returns the renderer so that a caller can go on to scale its object or hand it to another
// component.
engine::SpriteRenderer* AddSprite(GameObject& g, const char* sprite, int order) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprites::Get(sprite);
    r->sortingOrder = order;
    return r;
}

void BuildFrame(GameObject& g) {
    // One order below the bolts, at 1399, so the glow lies behind them.
    engine::SpriteRenderer* glow = AddSprite(g, "Fx_Glow", kBoltOrder - 1);
    // The same material object that AddLine puts on the lines; a copy here would leave the bolts
    // out of the scrolling.
    g.AddComponent<LineRendererManager>()->LightningMat = {BoltMaterial()};
    g.AddComponent<AnimEventListener>();
    auto* animator = g.AddComponent<engine::Animator>();
    animator->SetController(kFrame);
    // Sparkling trails run along the bolts.
    g.AddComponent<Rainbow>()->_animator = animator;
    // What the tutorial lifts above its mask while a colour bomb fires during it.
    g.AddComponent<Highlight>()->targetRenderers = {glow};
}

// A spark with a rainbow tail that flies to a struck block and flashes there.
void BuildTrail(GameObject& g) {
    // The scale lands on the root object, so the flash created below as its child is shrunk to
    // 0.45 as well. From back to front the orders are tail 1401, spark 1402 and flash 1403.
    AddSprite(g, "Fx_Spark", kBoltOrder + 2)->transform()->SetLocalScale({0.45f, 0.45f, 1});
    auto* tail = g.AddComponent<engine::TrailRenderer>();
    // At a speed of 22 units per second, 0.45 s of tail is at most about 9.9 units long.
    tail->time = 0.45f;
    tail->startWidth = 0.16f;
    tail->endWidth = 0.f;
    tail->minVertexDistance = 0.05f;
    tail->colorGradient = RainbowColours();
    tail->sortingOrder = kBoltOrder + 1;
    auto* script = g.AddComponent<LightningAnimScript>();
    script->Speed = 22.f;  // across the window well within the tail's time
    GameObject* flash = GameObject::Create("Particle", g.transform());
    AddSprite(*flash, "Fx_Shine", kBoltOrder + 3);
    // Starts hidden, so the trail flies without its flash; the script holds the object as
    // Particle.
    flash->SetActive(false);
    script->Particle = flash;
}

// Two colour bombs that slide together and burst where they meet.
void BuildPair(GameObject& g) {
    // "Part0" and "Part1" are the paths that the tracks of kPairController animate. Renaming a
    // child here without changing the tracks would leave it still.
    GameObject* travelling = GameObject::Create("Part0", g.transform());
    AddSprite(*travelling, "Block_COLOR_BOMB", kBoltOrder);
    GameObject* burst = GameObject::Create("Part1", g.transform());
    // One order above the travelling part, so the burst covers it while it fades out over 0.1 s.
    AddSprite(*burst, "Fx_Rainbow", kBoltOrder + 1);
    auto* halves = g.AddComponent<DoubleRainbowControll>();
    halves->rainbowPart_0 = travelling;
    halves->rainbowPart_1 = burst;
    g.AddComponent<AnimEventListener>();
    g.AddComponent<engine::Animator>()->SetController(kPairController);
}

// A bolt is two lines: a rainbow one 0.26 wide and, one order above it, a white core 0.1 wide on a
// child object.
void BuildBolt(GameObject& g) {
    auto* bolt = g.AddComponent<LightningLine>();
    bolt->mLineRenderer = AddLine(g, 0.26f, RainbowColours(), kBoltOrder);
    GameObject* core = GameObject::Create("Core", g.transform());
    bolt->mLineRenderer_Child = AddLine(*core, 0.1f, engine::Gradient({{engine::Color::white(), 0}}, {{1, 0}}), kBoltOrder + 1);
    // This is the name of the spark's template, not an object, so it has to stay equal to the name
    // registered for BuildSpark.
    bolt->rainbowParticle = kSpark;
}

void BuildSpark(GameObject& g) {
    auto* spark = g.AddComponent<engine::SpriteRenderer>();
    spark->sprite = engine::Sprites::Get("Fx_Spark");
    // Order 1402 puts the spark above both lines of a bolt, which use 1400 and 1401.
    spark->sortingOrder = kBoltOrder + 2;
    g.AddComponent<AnimEventListener>();
    g.AddComponent<engine::Animator>()->SetController(kSpark);
}

// The frame's loop starts and ends at scale 0.9, so it repeats without a jump. A pair that gets no
// "Start" leaves "Meet" after 0.6 s, so "BigRainPop" comes at about 1.0 s and "EndAnim" at about
// 1.4 s; with "Start" both come sooner. In "Burst", "EndAnim" is listed before "SetActiveFalse" at
// the same time of 0.8 s.
void RegisterControllers() {
    using namespace engine;
    // The three controllers are registered together, so finding the first one stands for all of
    // them.
    if (AnimatorControllers::Has(kFrame)) return;
    // The frame pulses on the bomb (shaking the board as it starts) until the sequence ends it.
    AnimatorControllers::Register(
        {.name = kFrame,
         .parameters = {Trigger("End")},
         .states = {{.name = "Play",
                     .loop = true,
                     .length = 0.4f,
                     .tracks = {Track::Scale("", {{0, {0.9f, 0.9f, 1}}, {0.2f, {1.2f, 1.2f, 1}}, {0.4f, {0.9f, 0.9f, 1}}})},
                     .hooks = {Hook<NormalRainbowControll>()}},
                    {.name = "End",
                     .length = 0.3f,
                     .tracks = {Track::Alpha("", {{0, 1.f}, {0.3f, 0.f}})},
                     .events = {{0.3f, "SetActiveFalse", {}}}}},
         .transitions = {{.from = "Play", .to = "End", .conditions = {If("End")}}}});
    // The halves wait for their meeting ("Start"); a pair that is never started bursts by itself, so the gate
    // it holds is always let go.
    AnimatorControllers::Register(
        {.name = kPairController,
         .parameters = {Trigger("Start")},
         .states = {{.name = "Meet", .length = 0.6f},
                    {.name = "Burst",
                     .length = 0.8f,
                     .tracks = {Track::Active("Part1", {{0, true}}),
                                Track::Alpha("Part0", {{0, 1.f}, {0.1f, 0.f}}),
                                Track::Scale("Part1", {{0, {0.5f, 0.5f, 1}}, {0.8f, {2.f, 2.f, 1}}}),
                                Track::Alpha("Part1", {{0, 1.f}, {0.5f, 1.f}, {0.8f, 0.f}}),
                                Track::Rotation("Part1", {{0, 0.f}, {0.8f, 360.f}})},
                     .events = {{0.4f, "BigRainPop", {}}, {0.8f, "EndAnim", {}}, {0.8f, "SetActiveFalse", {}}}}},
         .transitions = {{.from = "Meet", .to = "Burst", .conditions = {If("Start")}},
                         {.from = "Meet", .to = "Burst", .hasExitTime = true}}});
    // The spark grows from 0.5 to 1.6 while it fades, and it is switched off at 0.35 s, just when
    // its alpha reaches zero, so nothing visibly vanishes.
    AnimatorControllers::Register(
        {.name = kSpark,
         .states = {{.name = "Play",
                     .length = 0.35f,
                     .tracks = {Track::Scale("", {{0, {0.5f, 0.5f, 1}}, {0.35f, {1.6f, 1.6f, 1}}}),
                                Track::Alpha("", {{0, 1.f}, {0.35f, 0.f}})},
                     .events = {{0.35f, "SetActiveFalse", {}}}}}});
}

}  // namespace

// A repeated call does nothing: the bolt's name stands for the whole set. The controllers come
// first because the builders refer to them by name.
void RegisterBlastTemplates() {
    if (engine::Templates::Has(kBolt)) return;
    RegisterControllers();
    engine::Templates::Register(kFrame, BuildFrame);
    engine::Templates::Register(kBolt, BuildBolt);
    engine::Templates::Register(kSpark, BuildSpark);
    engine::Templates::Register(kTrail, BuildTrail);
    engine::Templates::Register(kPair, BuildPair);
}

// Lists four of the five templates; kPair is registered above but isn't part of this list.
std::vector<std::pair<std::string, int>> BlastPoolTemplates() {
    return {{kFrame, 0}, {kBolt, 0}, {kSpark, 0}, {kTrail, 0}};
}

}  // namespace scenes
