/*
 * Builds and times the colour bomb's effect for the tutorial pictures: bolts strike three cells of
 * a row of six while a rainbow plays on the bomb. BuildPictureFx makes one set of bolts and one
 * rainbow for the whole picture, BuildColourTargets lays out a page's row, and AddColourBombShow
 * writes the tracks and events that set them off. The tracks find objects by path, so the names
 * given at building must match. CanvasLine draws a bolt's line, and PictureExit resets the shared
 * effects when a page is left.
 */
#include "scenes/TutorialPictureFx.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/AnimationLightning.h"
#include "frontend/TutorialPopups.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace scenes {
namespace {

using namespace engine;
using engine::ui::Image;

constexpr const char* kRainbowController = "MiniTutorial_Rainbow";
constexpr float kBlock = 74;
// The row above the group: cells on the group's grid, the bomb's colour on the struck ones.
constexpr float kTargetY = 50;
constexpr float kTargetX[] = {-228, -154, -80, -6, 68, 142};
// The bolts are shared by the pages and aim at these cells, so a page's falling block must not use
// one of their columns: the target there would be left out and the bolt would hit an empty place.
constexpr int kStruck[] = {0, 2, 5};
constexpr const char* kOthers[] = {"BLUE", "RED", "GREEN", "ORANGE", "PURPLE", "YELLOW"};
// Where the bomb stands on every page, as the page's feature.
constexpr Vector3 kBomb{170, -30, 0};
constexpr float kBoltSpeed = 2000;  // canvas units a second: the farthest block within a fifth of a second
constexpr float kBoltHold = 0.35f;

bool IsStruck(int cell) {
    for (int s : kStruck)
        if (s == cell) return true;
    return false;
}

Vector3 TargetOf(int cell) { return {kTargetX[cell], kTargetY, 0}; }

// Path from the page, so page "Page4" and cell 2 give "Page4/Targets/Target2". BuildColourTargets
// creates its objects under the same names.
std::string TargetName(int cell) { return "Targets/Target" + std::to_string(cell); }

Image* Icon(Transform* parent, const std::string& name, const char* sprite, Vector2 at, float side) {
    Image* image = ui::CreateImage(parent, name, {side, side}, Color::white(), Sprites::Get(sprite));
    image->raycastTarget = false;
    image->rectTransform()->SetAnchoredPosition(at);
    return image;
}

Gradient BoltColours() {
    // Strong colours: the popup's panel is light.
    return Gradient({{Color{1.f, 0.45f, 0.2f, 1}, 0.f},
                     {Color{1.f, 0.75f, 0.f, 1}, 0.3f},
                     {Color{0.2f, 0.8f, 0.3f, 1}, 0.55f},
                     {Color{0.2f, 0.5f, 1.f, 1}, 0.8f},
                     {Color{0.7f, 0.3f, 0.95f, 1}, 1.f}},
                    {{1.f, 0.f}, {1.f, 1.f}});
}

// One bolt from the bomb to a struck cell, with the spark it leaves there.
GameObject* BuildBolt(Transform* parent, int index, Vector3 end) {
    GameObject* bolt = GameObject::Create("Bolt" + std::to_string(index), parent);
    bolt->AddComponent<ui::RectTransform>();
    auto* line = bolt->AddComponent<LineRenderer>();
    line->enabled = false;
    line->useWorldSpace = false;
    line->startWidth = 44, line->endWidth = 28;
    line->colorGradient = BoltColours();
    line->SetPositionCount(2);
    auto* drawn = bolt->AddComponent<CanvasLine>();
    drawn->line = line;
    drawn->texture = Sprites::Get("Fx_Lightning");
    drawn->raycastTarget = false;
    auto* lightning = bolt->AddComponent<AnimationLightning>();
    lightning->mLineRenderer = line;
    lightning->mStartPosition = kBomb;
    lightning->mEndPosition = end;
    lightning->Speed = kBoltSpeed;
    lightning->ParticleEndTime = kBoltHold;
    GameObject* spark = Icon(bolt->transform(), "Hit", "Fx_Spark", {}, 90)->gameObject();
    spark->SetActive(false);
    lightning->Particle = spark;
    bolt->SetActive(false);
    return bolt;
}

// When the bolt's head reaches a cell: the routine starts a frame late, then runs at its speed.
float ArrivalAt(int cell, float strikesAt) {
    // Cell 5 lies about 85 units from the bomb and cell 0 about 406. With a strike at 1.4 they are
    // reached at 1.4 + 0.017 + 0.042 = 1.46 and 1.4 + 0.017 + 0.203 = 1.62, so the blocks pop one
    // after another.
    const Vector3 d = TargetOf(cell) - kBomb;
    return strikesAt + 1.f / 60 + std::hypot(d.x, d.y) / kBoltSpeed;
}

// A block swells, shrinks to nothing and grows back in the last 0.3 of the loop, so the next
// showing starts whole. The keys stay in order only while at + 0.22 is before loop - 0.3: for a
// loop of 2.4, at must be below 1.88.
AnimationTrack Pop(const std::string& path, float at, float loop) {
    const Vector3 one{1, 1, 1}, none{0, 0, 1}, big{1.3f, 1.3f, 1};
    return Track::Scale(path, {{0, one}, {at, one}, {at + 0.08f, big}, {at + 0.22f, none}, {loop - 0.3f, none}, {loop, one}});
}

}  // namespace

void CanvasLine::Render(RenderContext& context) {
    const LineRenderer* l = line.get();
    if (!l || l->positionCount() < 2) return;
    const Transform* t = transform();
    const Vector3 from = t->TransformPoint(l->GetPosition(0));
    const Vector3 to = t->TransformPoint(l->GetPosition(l->positionCount() - 1));
    const Vector2 a{from.x, from.y}, along = Vector2{to.x, to.y} - a;
    const float length = along.magnitude();
    // A bolt of almost no length has no direction to speak of, and at zero the division below
    // would fail.
    if (length < 0.5f) return;
    const Vector2 across = Vector2{-along.y, along.x} / length;
    // TransformPoint has already scaled the points, but the widths are plain numbers and need the
    // scale applied here.
    const float scale = std::abs(t->lossyScale().x) * l->widthMultiplier;
    const Color tint = drawColor();
    if (tint.a <= 0) return;
    for (int i = 0; i <= kSections; ++i) {
        const float f = float(i) / kSections;
        const Vector2 at = a + along * f;
        const Vector2 off = across * ((l->startWidth + (l->endWidth - l->startWidth) * f) * scale * 0.5f);
        const Color c = l->colorGradient.Evaluate(f) * tint;
        vertices_[size_t(2 * i)] = {at + off, c, {f, 0}};
        vertices_[size_t(2 * i + 1)] = {at - off, c, {f, 1}};
        // Nine pairs of vertices bound eight sections. The ninth pair starts no quad, whose
        // indices would run past both arrays.
        if (i == kSections) break;
        const int b = 2 * i;
        const int quad[6] = {b, b + 1, b + 2, b + 1, b + 3, b + 2};
        for (int k = 0; k < 6; ++k) indices_[size_t(6 * i + k)] = quad[k];
    }
    context.DrawTriangles(texture ? context.TextureOf(texture) : kNoTexture, vertices_, indices_, BlendMode::Alpha);
}

void PictureExit::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    if (auto* controller = animator.gameObject()->GetComponent<TutoAnimController>()) {
        for (const auto& bolt : controller->Lightningobj) {
            if (!bolt) continue;
            // The spark is a child of the bolt but keeps its own active flag, so hiding the bolt
            // alone could bring the spark back with the next strike.
            if (auto* lightning = bolt->GetComponent<AnimationLightning>(); lightning && lightning->Particle)
                lightning->Particle->SetActive(false);
            bolt->SetActive(false);
        }
        if (controller->RainbowParticle) controller->RainbowParticle->gameObject()->SetActive(false);
    }
    // The page's state switches it on but has no key that switches it off, so that happens here.
    if (Transform* page = animator.transform()->Find(page_)) page->gameObject()->SetActive(false);
}

void BuildPictureFx(Transform* picture, TutoAnimController& controller) {
    GameObject* bolts = GameObject::Create("Bolts", picture);
    bolts->AddComponent<ui::RectTransform>();
    int index = 0;
    for (int cell : kStruck) controller.Lightningobj.emplace_back(BuildBolt(bolts->transform(), index++, TargetOf(cell)));
    Image* rainbow = Icon(picture, "Rainbow", "Fx_Rainbow", {kBomb.x, kBomb.y}, 180);
    auto* animator = rainbow->gameObject()->AddComponent<Animator>();
    animator->SetController(kRainbowController);
    rainbow->gameObject()->SetActive(false);
    controller.RainbowParticle = animator;
}

void BuildColourTargets(Transform* page, const ColourBombShow& show) {
    GameObject* targets = GameObject::Create("Targets", page);
    targets->AddComponent<ui::RectTransform>();
    int other = 0;
    for (int cell = 0; cell < int(std::size(kTargetX)); ++cell) {
        if (std::abs(kTargetX[cell] - show.moverX) < 1) continue;
        const char* colour = show.colour;
        if (!IsStruck(cell)) {
            // Passes over the bomb's own colour, so an unstruck block does not look like a target.
            // With YELLOW struck and the mover over cell 4, cell 1 gets BLUE and cell 3 RED. At
            // most three cells are unstruck, so the index stays inside the table.
            if (std::string_view(kOthers[other]) == show.colour) ++other;
            colour = kOthers[other++];
        }
        Icon(targets->transform(), "Target" + std::to_string(cell), (std::string("Block_NORMAL_") + colour).c_str(),
               {kTargetX[cell], kTargetY}, kBlock);
    }
}

void AddColourBombShow(AnimatorState& state, const std::string& page, const ColourBombShow& show, float loop) {
    const float at = show.strikesAt;
    for (int cell = 0; cell < int(std::size(kTargetX)); ++cell) {
        if (std::abs(kTargetX[cell] - show.moverX) < 1) continue;
        // Struck blocks go as their bolt lands. The others go only when the bomb clears all, at a
        // fixed 0.3 after the strike: with 1.15 that is 1.45, after the last bolt's arrival at
        // 1.37.
        if (IsStruck(cell))
            state.tracks.push_back(Pop(page + "/" + TargetName(cell), ArrivalAt(cell, at), loop));
        else if (show.clearsAll)
            state.tracks.push_back(Pop(page + "/" + TargetName(cell), at + 0.3f, loop));
    }
    state.tracks.push_back(Track::Active("Rainbow", {{0, false}, {at, true}, {at + 0.9f, false}}));
    state.events.push_back({at, "StartCorutine", {}});
    state.events.push_back({at + 0.5f, "RainbowAnimControll", {}});
}

void RegisterPictureFxControllers() {
    if (AnimatorControllers::Has(kRainbowController)) return;
    // End starts at the scale of 1 and alpha of 0.8 that Play holds from 0.4 on, so a change of
    // state after that shows no jump.
    const Vector3 one{1, 1, 1};
    // The rainbow swells on the bomb and spins until the picture ends it.
    AnimatorControllers::Register(
        {.name = kRainbowController,
         .parameters = {Trigger("End")},
         .states = {{.name = "Play",
                     .length = 1.2f,
                     .tracks = {Track::Scale("", {{0, {0.3f, 0.3f, 1}}, {0.25f, {1.1f, 1.1f, 1}}, {0.4f, one}}),
                                Track::Rotation("", {{0, 0.f}, {1.2f, -150.f}}),
                                Track::Alpha("", {{0, 0.8f}})}},
                    {.name = "End",
                     .length = 0.3f,
                     .tracks = {Track::Scale("", {{0, one}, {0.3f, {1.5f, 1.5f, 1}}}),
                                Track::Alpha("", {{0, 0.8f}, {0.3f, 0.f}})}}},
         .transitions = {{.from = "Play", .to = "End", .conditions = {If("End")}}}});
}

}  // namespace scenes
