#include "scenes/BlastTemplates.h"

#include <memory>

#include "blocks/lightning/LightningLine.h"
#include "blocks/lightning/RainbowHooks.h"
#include "blocks/AnimEventListener.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr const char* kFrame = "RainbowAnim";
constexpr const char* kBolt = "Rainbow_LineRenderer";
constexpr const char* kSpark = "Particle_RainbowHit";
// Bolts draw above the blocks and below the rockets.
constexpr int kBoltOrder = 1400;

// The bolts share one lightning texture whose scrolling the frame drives.
const std::shared_ptr<engine::Material>& BoltMaterial() {
    static const std::shared_ptr<engine::Material> mat = [] {
        auto m = std::make_shared<engine::Material>("Additive");
        m->SetTexture("_MainTex", engine::Sprites::Get("Fx_Lightning"));
        return m;
    }();
    return mat;
}

engine::Gradient RainbowColours() {
    using C = engine::Color;
    return engine::Gradient({{C{1.f, 0.35f, 0.35f, 1}, 0.f},
                             {C{1.f, 0.9f, 0.3f, 1}, 0.25f},
                             {C{0.4f, 1.f, 0.5f, 1}, 0.5f},
                             {C{0.4f, 0.7f, 1.f, 1}, 0.75f},
                             {C{0.85f, 0.5f, 1.f, 1}, 1.f}},
                            {{1.f, 0.f}, {1.f, 1.f}});
}

engine::LineRenderer* AddLine(GameObject& g, float width, engine::Gradient colours, int order) {
    auto* line = g.AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = width;
    line->colorGradient = std::move(colours);
    line->sortingOrder = order;
    line->SetSharedMaterial(BoltMaterial());
    line->SetPositionCount(2);
    return line;
}

void BuildFrame(GameObject& g) {
    auto* glow = g.AddComponent<engine::SpriteRenderer>();
    glow->sprite = engine::Sprites::Get("Fx_Glow");
    glow->sortingOrder = kBoltOrder - 1;
    g.AddComponent<LineRendererManager>()->LightningMat = {BoltMaterial()};
    g.AddComponent<AnimEventListener>();
    g.AddComponent<engine::Animator>()->SetController(kFrame);
}

void BuildBolt(GameObject& g) {
    auto* bolt = g.AddComponent<LightningLine>();
    bolt->mLineRenderer = AddLine(g, 0.26f, RainbowColours(), kBoltOrder);
    GameObject* core = GameObject::Create("Core", g.transform());
    bolt->mLineRenderer_Child = AddLine(*core, 0.1f, engine::Gradient({{engine::Color::white(), 0}}, {{1, 0}}), kBoltOrder + 1);
    bolt->rainbowParticle = kSpark;
}

void BuildSpark(GameObject& g) {
    auto* spark = g.AddComponent<engine::SpriteRenderer>();
    spark->sprite = engine::Sprites::Get("Fx_Spark");
    spark->sortingOrder = kBoltOrder + 2;
    g.AddComponent<AnimEventListener>();
    g.AddComponent<engine::Animator>()->SetController(kSpark);
}

void RegisterControllers() {
    using namespace engine;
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
    AnimatorControllers::Register(
        {.name = kSpark,
         .states = {{.name = "Play",
                     .length = 0.35f,
                     .tracks = {Track::Scale("", {{0, {0.5f, 0.5f, 1}}, {0.35f, {1.6f, 1.6f, 1}}}),
                                Track::Alpha("", {{0, 1.f}, {0.35f, 0.f}})},
                     .events = {{0.35f, "SetActiveFalse", {}}}}}});
}

}  // namespace

void RegisterBlastTemplates() {
    if (engine::Templates::Has(kBolt)) return;
    RegisterControllers();
    engine::Templates::Register(kFrame, BuildFrame);
    engine::Templates::Register(kBolt, BuildBolt);
    engine::Templates::Register(kSpark, BuildSpark);
}

std::vector<std::pair<std::string, int>> BlastPoolTemplates() { return {{kFrame, 0}, {kBolt, 0}, {kSpark, 0}}; }

}  // namespace scenes
