/*
 * Puts over the map what does not belong to its list: the popup host, the menu and info buttons,
 * the rewards and the title with its play button. AddMapHost makes the host first, because the
 * info buttons and the title both take it. The title is one overlay that carries an
 * IntroController and an Animator; the animation tracks find the overlay's children by the names
 * Dim, Logo, Name and Play, so those names must match in both places. A press on Play goes to the
 * controller, and the closing animation ends with an OnClosed event.
 */
#include "frontend/IntroController.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/FrontLook.h"
#include "scenes/InfoPopups.h"
#include "scenes/MapScene.h"
#include "scenes/MenuPopups.h"
#include "scenes/PopupScene.h"
#include "scenes/RewardMap.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;

constexpr int kTitleCanvasOrder = 50;  // over the map, under the popups
// Shared by the dim picture and the first key of its fade in Close, so the fade starts from the
// shade already on screen.
constexpr float kDim = 0.72f;

void RegisterTitleController() {
    if (AnimatorControllers::Has("IntroOverlay")) return;
    // Open and First get the same tracks under two names, so each trigger has a state of its own.
    // Play grows from 0.3 past full size to 1.1 at 0.35 s and settles at 1, while the logo drops
    // from 420 to 300, the height BuildTitle gives it.
    auto opening = [](const char* name) {
        return AnimatorState{.name = name,
                             .length = 0.5f,
                             .tracks = {Track::Active("Play", {{0, true}}),
                                        Track::Scale("Play", {{0, {0.3f, 0.3f, 1}}, {0.35f, {1.1f, 1.1f, 1}}, {0.5f, {1, 1, 1}}}),
                                        Track::Position("Logo", {{0, {0, 420, 0}}, {0.4f, {0, 300, 0}}})}};
    };
    // Wait hides Play until Open or First is triggered. The transitions with hasExitTime carry no
    // condition and follow when their state has run out; Shown loops until the Close trigger.
    // OnClosed sits at 0.39 s, just inside the 0.4 s of Close, so it comes before the move to
    // Closed and when the fades are practically done.
    AnimatorControllers::Register(
        {.name = "IntroOverlay",
         .parameters = {Trigger("Open"), Trigger("First"), Trigger("Close")},
         .states = {{.name = "Wait", .loop = true, .length = 1, .tracks = {Track::Active("Play", {{0, false}})}},
                    opening("Open"),
                    opening("First"),
                    {.name = "Shown", .loop = true, .length = 1.2f,
                     .tracks = {Track::Scale("Play", {{0, {1, 1, 1}}, {0.6f, {1.06f, 1.06f, 1}}, {1.2f, {1, 1, 1}}})}},
                    {.name = "Close",
                     .length = 0.4f,
                     .tracks = {Track::Alpha("Dim", {{0, kDim}, {0.4f, 0}}), Track::Alpha("Logo", {{0, 1}, {0.3f, 0}}),
                                Track::Alpha("Name", {{0, 1}, {0.3f, 0}}), Track::Scale("Play", {{0, {1, 1, 1}}, {0.3f, {0, 0, 1}}})},
                     .events = {{0.39f, "OnClosed"}}},
                    {.name = "Closed", .loop = true, .length = 1}},
         .transitions = {{.from = "Wait", .to = "Open", .conditions = {If("Open")}},
                         {.from = "Wait", .to = "First", .conditions = {If("First")}},
                         {.from = "Open", .to = "Shown", .hasExitTime = true},
                         {.from = "First", .to = "Shown", .hasExitTime = true},
                         {.from = "Shown", .to = "Close", .conditions = {If("Close")}},
                         {.from = "Close", .to = "Closed", .hasExitTime = true}}});
}

void Place(RectTransform* rt, Vector2 pos) {
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(pos);
}

void BuildTitle(PopupManager* host) {
    RegisterTitleController();
    Canvas* canvas = CreateCanvas("TitleCanvas", kTitleCanvasOrder);
    GameObject* title = CreateUiObject("Title", canvas->transform());
    auto* rt = title->GetComponent<RectTransform>();
    // Anchors on the parent's opposite corners with a zero size delta make the rect as large as
    // the parent, whatever the screen.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    GameObject* overlay = CreateUiObject("Overlay", title->transform());
    auto* ort = overlay->GetComponent<RectTransform>();
    ort->SetAnchors({0, 0}, {1, 1});
    ort->SetSizeDelta({0, 0});
    Image* dim = CreateStretchedImage(overlay->transform(), "Dim", Color(front::kNight.r, front::kNight.g, front::kNight.b, kDim));
    dim->raycastTarget = true;  // the map waits under the title
    Image* logo = CreateImage(overlay->transform(), "Logo", {580, 170}, Color::white(), Sprites::Get("Title_Logo"));
    Place(logo->rectTransform(), {0, 300});
    Text* name = CreateText(overlay->transform(), "Name", "Pipsquall", 110, {680, 150}, front::kCream);
    name->alignment = TextAnchor::MiddleCenter;
    name->fontStyle = FontStyle::Bold;
    name->gameObject()->AddComponent<Outline>()->effectColor = front::kNight;
    Place(name->rectTransform(), {0, 110});
    Button* play = CreateButton(overlay->transform(), "Play", {320, 118}, "", Color::white(), 52);
    Place(RectOf(play), {0, -260});
    play->gameObject()->GetComponent<Image>()->sprite = Sprites::Get("Title_Play");
    // Relies on CreateButton placing its text as the first child. The text was made empty, since
    // Localize supplies the words.
    Text* label = play->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;
    label->gameObject()->AddComponent<Outline>()->effectColor = Color::Hex(0x145A1E);
    label->gameObject()->AddComponent<Localize>()->SetTerm("Front_Play");

    auto* intro = overlay->AddComponent<IntroController>();
    intro->_popupManager = Ptr<PopupManager>(host);
    intro->_activeParnetObject = Ptr<GameObject>(title);
    overlay->AddComponent<Animator>()->SetController("IntroOverlay");
    // The listener holds a Ptr and tests it, so a press with no controller left does nothing.
    Ptr<IntroController> self(intro);
    play->onClick.AddListener([self] {
        if (self) self->OnClickPlay();
    });
}

}  // namespace

void AddMapHost(engine::ui::Canvas& mapCanvas) {
    (void)mapCanvas;
    PopupManager* host = AddPopupHost("Pop_GameExit");
    AddMapMenuButton();
    AddMapInfoButtons(host);
    AddMapRewards();
    BuildTitle(host);
}

}  // namespace scenes
