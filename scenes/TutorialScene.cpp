#include "scenes/TutorialScene.h"

#include "core/Highlight.h"
#include "match/CameraWork.h"
#include "match/StageManager.h"
#include "match/TutorialController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/GameScene.h"
#include "scenes/PopupScene.h"

namespace scenes {
namespace {

using namespace engine;
using namespace engine::ui;

constexpr const char* kTutorialTerms = "Terms/Tutorials";
// Over the stage display and its corner buttons, under the popups.
constexpr int kTutorialCanvasOrder = 70;
// The dark screen lies under every lifted sprite and over everything the board draws unlit.
constexpr int kDarkOrder = kHighlightLift - 10;
constexpr int kHandOrder = 3000;
// The stage display's panel above the board and its booster strip below it.
constexpr float kDisplayTop = 400, kDisplayBottom = 130;
// Offsets of the text box's centre from the screen's (the tutorial files place the guide beside them).
constexpr float kTextBoxTop = 395, kTextBoxDown = -395;

const Color kDark(0.02f, 0.03f, 0.08f, 0.72f);
const Color kBox = Color::Hex(0xFFF8EC);
const Color kBoxEdge = Color::Hex(0x7A4A9E);
const Color kInk = Color::Hex(0x3B2A4A);
const Color kSkip = Color::Hex(0x8E5CC2);

void RegisterControllers() {
    if (AnimatorControllers::Has("TutorialHand")) return;
    // The hand rests on the cell, then pushes towards the neighbour it asks the block to swap with.
    auto push = [](const char* name, Vector3 to) {
        return AnimatorState{.name = name,
                             .loop = true,
                             .length = 1.1f,
                             .tracks = {Track::Position("Finger", {{0, {0, 0, 0}}, {0.25f, {0, 0, 0}}, {0.75f, to}, {1.1f, to}}),
                                        Track::Alpha("Finger", {{0, 1.f}, {0.8f, 1.f}, {1.1f, 0.2f}})}};
    };
    std::vector<AnimatorTransition> go;
    for (const char* d : {"Up", "Left", "Right", "Down"})
        go.push_back({.from = kAnyState, .to = d, .conditions = {If(d)}, .canTransitionToSelf = false});
    go.push_back({.from = kAnyState,
                  .to = "Rest",
                  .conditions = {IfNot("Up"), IfNot("Left"), IfNot("Right"), IfNot("Down")},
                  .canTransitionToSelf = false});
    AnimatorControllers::Register({.name = "TutorialHand",
                                   .parameters = {Bool("Up"), Bool("Left"), Bool("Right"), Bool("Down")},
                                   .states = {{.name = "Rest", .loop = true, .length = 1},
                                              push("Up", {0, 0.8f, 0}),
                                              push("Left", {-0.8f, 0, 0}),
                                              push("Right", {0.8f, 0, 0}),
                                              push("Down", {0, -0.8f, 0})},
                                   .transitions = std::move(go)});
    // The guide bobs while it talks.
    AnimatorControllers::Register(
        {.name = "TutorialGuide",
         .parameters = {Trigger("Talk")},
         .states = {{.name = "Idle", .loop = true, .length = 2,
                     .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {1, {1.02f, 0.98f, 1}}, {2, {1, 1, 1}}})}},
                    {.name = "Talk", .length = 0.6f,
                     .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {0.15f, {0.92f, 1.1f, 1}}, {0.3f, {1.06f, 0.95f, 1}},
                                                  {0.6f, {1, 1, 1}}})}}},
         .transitions = {{.from = kAnyState, .to = "Talk", .conditions = {If("Talk")}},
                         {.from = "Talk", .to = "Idle", .hasExitTime = true}}});
}

RectTransform* Place(Component* c, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 at, Vector2 size) {
    auto* r = c->gameObject()->GetComponent<RectTransform>();
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return r;
}

// The world half: a dark sheet that follows the camera, and the hand.
void AddWorldParts(GameBoardScene& s, TutorialController& t) {
    GameObject* dark = GameObject::Create("TutorialDark", s.camera->transform());
    dark->transform()->SetLocalPosition({0, 0, 10});
    dark->transform()->SetLocalScale({400, 400, 1});  // far beyond any view
    auto* sheet = dark->AddComponent<SpriteRenderer>();
    sheet->sprite = Sprites::Get("Tuto_Square");
    sheet->color = kDark;
    sheet->sortingOrder = kDarkOrder;
    dark->SetActive(false);
    t.darkBackground = dark;

    GameObject* hand = GameObject::Create("TutorialHand");
    GameObject* finger = GameObject::Create("Finger", hand->transform());
    auto* picture = finger->AddComponent<SpriteRenderer>();
    picture->sprite = Sprites::Get("Tuto_Hand");
    picture->sortingOrder = kHandOrder;
    // The tip rests a little off the block's centre so that the block still shows.
    finger->transform()->SetLocalPosition({0.12f, -0.12f, 0});
    auto* animator = hand->AddComponent<Animator>();
    animator->SetController("TutorialHand");
    hand->SetActive(false);
    t.handAnimator = animator;
    t.handTransform = hand->transform();
}

void AddDarkDisplay(Transform* root, TutorialController& t) {
    GameObject* dark = GameObject::Create("DarkDisplay", root);
    Place(dark->AddComponent<RectTransform>(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    Place(CreateImage(dark->transform(), "Top", {}, kDark), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kDisplayTop})->gameObject()
        ->GetComponent<Image>()->raycastTarget = false;
    Place(CreateImage(dark->transform(), "Bottom", {}, kDark), {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kDisplayBottom})
        ->gameObject()->GetComponent<Image>()->raycastTarget = false;
    dark->SetActive(false);
    t.darkDisplay = dark;
}

void AddTextBox(Transform* root, TutorialController& t) {
    Image* edge = CreateImage(root, "TextBox", {540, 200}, kBoxEdge);
    edge->raycastTarget = false;
    Image* body = CreateImage(edge->transform(), "Body", {528, 188}, kBox);
    body->raycastTarget = false;
    Text* text = CreateText(body->transform(), "Text", "", 30, {380, 168}, kInk);
    text->alignment = TextAnchor::MiddleLeft;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 18;
    text->resizeTextMaxSize = 30;
    text->rectTransform()->SetAnchoredPosition({60, 0});  // the guide stands on the box's left end
    t.tutoComponent = text->gameObject()->AddComponent<Localize>();
    t.textboxRectTransform = edge->rectTransform();
    edge->gameObject()->SetActive(false);
}

void AddGuide(Transform* root, TutorialController& t) {
    Image* guide = CreateImage(root, "Guide", {170, 200}, Color::white(), Sprites::Get("Tuto_Guide"));
    guide->raycastTarget = false;
    Place(guide, {0, 0}, {0, 0}, {0.5f, 0}, {}, {170, 200});
    t.charAnimator = guide->gameObject()->AddComponent<Animator>();
    t.charAnimator->SetController("TutorialGuide");
    t.charRectTransform = guide->rectTransform();
    guide->gameObject()->SetActive(false);
}

void AddSkip(Transform* root, TutorialController& t) {
    Button* skip = CreateButton(root, "Skip", {170, 70}, "", kSkip, 30);
    // Top left, over the darkened stage number: clear of the board, the text box and the pause button.
    Place(skip, {0, 1}, {0, 1}, {0, 1}, {24, -24}, {170, 70});
    Text* label = skip->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;
    // One line that shrinks: a long word ("Überspringen") must not break in the middle.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 16;
    label->resizeTextMaxSize = 30;
    label->rectTransform()->SetSizeDelta({-16, 0});  // a margin inside the button
    label->gameObject()->AddComponent<Localize>()->SetTerm("Tutorial_Skip");
    Ptr<TutorialController> owner(&t);
    skip->onClick.AddListener([owner] {
        if (owner) owner->OnClickSkip();
    });
    skip->gameObject()->SetActive(false);
    t.skipButton = skip;
}

}  // namespace

TutorialController* AddTutorial(GameBoardScene& s) {
    RegisterControllers();
    if (!Localization::HasTerm("Tutorial_Skip")) Localization::LoadTable(kTutorialTerms);
    Canvas* canvas = CreateCanvas("TutorialCanvas", kTutorialCanvasOrder);
    GameObject* root = GameObject::Create("TutorialController", canvas->transform());
    Place(root->AddComponent<RectTransform>(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // Catches the taps of a chapter that waits for one; the controller takes them.
    Image* catcher = CreateStretchedImage(root->transform(), "Catcher", Color(0, 0, 0, 0));
    catcher->raycastTarget = false;
    auto* t = root->AddComponent<TutorialController>();
    t->touchCatcher = catcher;
    // High over the darkened display, or low over the bottom rows when the lit cells are at the top.
    t->TextBoxYTopPosition = {0, kTextBoxTop};
    t->TextBoxYDownPosition = {0, kTextBoxDown};
    AddDarkDisplay(root->transform(), *t);
    AddTextBox(root->transform(), *t);
    AddGuide(root->transform(), *t);
    AddSkip(root->transform(), *t);
    AddWorldParts(s, *t);
    root->SetActive(false);
    s.stage->tutorialController = t;
    return t;
}

void RegisterTutorialScenes() {
    RegisterTutorialPopups();
    // The tip screen and the mission guide start a tutorial on the way in; the showcase starts it itself.
    RegisterShowcase("Showcase_TutorialStage", [](PopupManager&) {
        if (StageManager* stage = StageManager::GetInstance()) stage->TutorialStart();
    });
    engine::SceneManager::Register("Showcase_Tutorial", [] {
        if (StageManager::StageNumber <= 0) StageManager::StageNumber = 1;
        if (const auto* scene = engine::SceneManager::FindBuilder("Showcase_TutorialStage")) (*scene)();
    });
}

}  // namespace scenes
