/*
 * Builds the stage popups in code and registers them by name, so no prefab or scene data is read
 * for their layout. A template builder puts the popup's component on a bare root, creates the
 * widgets beneath it and hands the component pointers to those it drives; an animator controller
 * registered under a matching name then moves the widgets by path and fires the named events.
 * RegisterPopupTemplates has to run before the first AddPopupHost, because the popup list takes up
 * the names of templates that exist at that moment. AddPopupHost then makes the canvas and the
 * manager, and the showcase scenes open one popup each through that manager.
 */
#include "scenes/PopupScene.h"

#include <functional>
#include <string>

#include "core/RewardItem.h"
#include "frontend/AnimatorHooks.h"
#include "frontend/ComboPopup.h"
#include "frontend/CongratulationClearPopup.h"
#include "frontend/CongratulationClearPopup_Starloom.h"
#include "frontend/ContinuePopups.h"
#include "frontend/InStageNotices.h"
#include "frontend/MissionClearPopup.h"
#include "frontend/MissionFailPopup.h"
#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "frontend/StagePopupsHost.h"
#include "core/PlayerData.h"
#include "match/StageManager.h"
#include "scenes/ResultStarGauge.h"
#include "scenes/RewardShop.h"
#include "rewards/RewardAdsButton.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "scenes/GameScene.h"
#include "scenes/TutorialScene.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "rewards/UserGold.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
namespace Track = engine::Track;

// ---- the look of the popups, in one place ----
constexpr int kPopupCanvasOrder = 100;  // over the stage display and every other interface
// The alpha is also the end key of the Dim fade in Opening and the start key in Closing, so a
// change here carries through to both.
const Color kDim(0.03f, 0.05f, 0.12f, 0.62f);
const Color kPanel = Color::Hex(0xFFF4E0);
const Color kPanelEdge = Color::Hex(0xE0A458);
const Color kHeader = Color::Hex(0xF08A24);
const Color kInk = Color::Hex(0x4A2F1D);
const Color kSoftInk = Color::Hex(0x8A6A52);
const Color kGo = Color::Hex(0x4BAE4F);
const Color kCalm = Color::Hex(0x3D8BD9);
const Color kStop = Color::Hex(0xD9534F);
const Color kGold = Color::Hex(0xF5B700);
const Color kSlot = Color::Hex(0xF6E2C0);
const Color kStarOff(0.35f, 0.3f, 0.28f, 0.45f);
// kClose is both the length of the closing state and the time of the events at its end, such as
// ContinueCheck. Keep the two tied: an event timed past the state's length would lie outside it.
constexpr float kOpen = 0.25f, kClose = 0.2f;
// The slot row is centred from this count, and both the fail popup and the guide build their rows
// with it.
constexpr int kMissionSlots = 4;
// Feeds the "+5" on the continue popup and the number of StageMovePlus events in Notice_MovePlus,
// so the offer shown and the events fired stay equal.
constexpr int kMovesPerContinue = 5;
// The index order hammer, cross, bomb, colour is shared with kBoosterPrices and with the view
// arrays of the buy and use popups. Reordering one list alone would pair a picture with another
// booster's price.
constexpr const char* kBoosterSprites[] = {"Fx_Booster_HAMMER", "Fx_Booster_CROSS", "Fx_Booster_BOMB",
                                           "Fx_Booster_COLOR"};
constexpr const char* kCoin = "Reward_Coin";
// Gold for four boosters: hammer, cross, bomb, colour.
constexpr std::array<int, 4> kBoosterPrices = {200, 300, 300, 400};

// ---- building blocks ----

engine::ui::RectTransform* Place(engine::ui::Graphic* g, Vector2 anchor, Vector2 pos) {
    // Both anchors go to the same point, so the graphic keeps its own size and pos is an offset
    // from that point of the parent: {0.5, 1} hangs it from the middle of the top edge, {0.5, 0}
    // from the bottom.
    auto* rt = g->rectTransform();
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// With an empty term no Localize is added and the text stays blank until someone writes it, which
// is how scores, prices and counts are made. With a term, the text comes from Localize and should
// not be set by hand.
Text* Label(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 box, Vector2 pos,
            Color colour = kInk) {
    Text* t = engine::ui::CreateText(parent, name, "", size, box, colour);
    t->alignment = engine::TextAnchor::MiddleCenter;
    // Best fit with the maximum held at the requested size lets a long translation shrink into the
    // box, while a short one never grows past the design size.
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = size;
    t->rectTransform()->SetAnchoredPosition(pos);
    if (!term.empty()) t->gameObject()->AddComponent<engine::Localize>()->SetTerm(term);
    return t;
}

// An empty sprite name gives an image without a sprite, either a flat box in the given colour or a
// picture to be filled in later. Pictures take no presses, so one laid over a button does not
// block it.
Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 pos,
               Color colour = Color::white()) {
    Image* image = engine::ui::CreateImage(parent, name, size, colour, sprite.empty() ? nullptr : engine::Sprites::Get(sprite));
    image->raycastTarget = false;
    image->rectTransform()->SetAnchoredPosition(pos);
    return image;
}

// A button with a term on it; a press gives the popup's click feedback and then does its work.
Button* TermButton(Transform* parent, const std::string& name, const std::string& term, Vector2 size, Vector2 pos,
                   Color colour, PopupSetting* popup, std::function<void()> action) {
    // The button is created with blank text because the term set further down supplies it; the 34
    // here matches the best-fit maximum below.
    Button* b = engine::ui::CreateButton(parent, name, size, "", colour, 34);
    engine::ui::RectOf(b)->SetAnchoredPosition(pos);
    // Relies on CreateButton making its label as the first child. Anything inserted before that
    // label would break this lookup and the same one in CloseButton.
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = 34;
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm(term);
    // The listener keeps this pointer and tests it on each press, so a press that arrives once the
    // popup is gone does nothing. Feedback comes before the action, since the action may be what
    // closes the popup.
    engine::Ptr<PopupSetting> owner(popup);
    b->onClick.AddListener([owner, action = std::move(action)] {
        if (!owner) return;
        owner->OnButtonClick();
        action();
    });
    return b;
}

// The frame every window popup shares: a dimmed screen that catches presses, a panel with a header.
struct Frame {
    GameObject* root;
    // The transform of the bordered "Panel" image, not of the "Body" inside it. Widgets added here
    // become siblings of Body and Header and scale along with the panel when the controller
    // animates it.
    Transform* panel;
};

// The child names "Dim" and "Panel" are the paths used by the controllers' tracks, so renaming
// them here stops the animation. Dim is created first and is therefore child 0 of the root, which
// the mission guide depends on.
Frame MakeFrame(GameObject& root, Vector2 size, const std::string& titleTerm, const std::string& controller) {
    auto* rt = root.AddComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root fill its parent at whatever
    // size that has.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Image* dim = engine::ui::CreateStretchedImage(root.transform(), "Dim", kDim);
    dim->raycastTarget = true;  // the board beneath takes no presses
    // The edge is 12 units larger than the body in both directions, which leaves a border of 6 on
    // each side: a 620 by 940 body sits in a 632 by 952 edge.
    Image* edge = engine::ui::CreateImage(root.transform(), "Panel", {size.x + 12, size.y + 12}, kPanelEdge);
    Image* panel = engine::ui::CreateImage(edge->transform(), "Body", size, kPanel);
    panel->raycastTarget = true;
    if (!titleTerm.empty()) {
        Image* header = engine::ui::CreateImage(edge->transform(), "Header", {size.x * 0.78f, 96}, kHeader);
        Place(header, {0.5f, 1}, {0, -8});
        Label(header->transform(), "Title", titleTerm, 46, {size.x * 0.74f, 86}, {0, 0}, Color::white());
    }
    // An empty controller name leaves the root without an Animator, so a caller that passes one
    // has to add its own, as the ceremony does.
    if (!controller.empty()) root.AddComponent<engine::Animator>()->SetController(controller);
    return {&root, edge->transform()};
}

// ---- controllers ----

engine::AnimatorState Opening(float length = kOpen) {
    // The panel overshoots before it settles. At the default 0.25 s it grows from 0.6 to 1.06 by
    // 0.175 s and is back at 1 by 0.25 s, while Dim fades in over the whole length.
    return {.name = "Open",
            .length = length,
            .tracks = {Track::Scale("Panel", {{0, {0.6f, 0.6f, 1}}, {length * 0.7f, {1.06f, 1.06f, 1}}, {length, {1, 1, 1}}}),
                       Track::Alpha("Dim", {{0, 0.f}, {length, kDim.a}})}};
}

// The optional events are for work that must wait for the closing animation. Their times count
// from the start of this state, so 0 is its first moment and kClose its last.
engine::AnimatorState Closing(std::vector<engine::AnimationEvent> events = {}) {
    return {.name = "Close",
            .length = kClose,
            .tracks = {Track::Scale("Panel", {{0, {1, 1, 1}}, {kClose, {0.5f, 0.5f, 1}}}),
                       Track::Alpha("Dim", {{0, kDim.a}, {kClose, 0.f}})},
            .events = std::move(events),
            .hooks = {engine::Hook<EventAnim>()}};
}

// Open, idle, and "Off" into the closing state whose end removes the popup.
engine::AnimatorController Window(std::string name, std::vector<engine::AnimationEvent> closeEvents = {},
                                  const char* trigger = "Off") {
    // Close is reached from any state, so a popup can be dismissed while it is still opening.
    // Barring the transition to itself keeps a second trigger during the close from starting the
    // animation again.
    return {.name = std::move(name),
            .parameters = {engine::Trigger(trigger)},
            .states = {Opening(), {.name = "Idle", .loop = true, .length = 1}, Closing(std::move(closeEvents)), {.name = "Gone"}},
            .transitions = {{.from = "Open", .to = "Idle", .hasExitTime = true},
                            {.from = engine::kAnyState, .to = "Close", .conditions = {engine::If(trigger)},
                             .canTransitionToSelf = false},
                            {.from = "Close", .to = "Gone", .hasExitTime = true}}};
}

// A notice that shows itself, calls events on the way, and goes.
engine::AnimatorController Notice(std::string name, float length, std::vector<engine::AnimationEvent> events,
                                  bool offTrigger = false) {
    // The panel pops in by 0.3 s, holds, and fades over the last 0.25 s; a length of 1.2 holds
    // from 0.3 to 0.95. The length must stay above 0.55, or the hold would end before the pop-in
    // does and the keys would run out of order.
    engine::AnimatorController c{
        .name = std::move(name),
        .states = {{.name = "Show",
                    .length = length,
                    .tracks = {Track::Scale("Panel", {{0, {0.3f, 0.3f, 1}}, {0.2f, {1.1f, 1.1f, 1}}, {0.3f, {1, 1, 1}},
                                                      {length - 0.25f, {1, 1, 1}}, {length, {0.8f, 0.8f, 1}}}),
                               Track::Alpha("Panel", {{0, 0.f}, {0.15f, 1.f}, {length - 0.25f, 1.f}, {length, 0.f}})},
                    .events = std::move(events),
                    .hooks = {engine::Hook<EventAnim>()}},
                   {.name = "Gone"}},
        .transitions = {{.from = "Show", .to = "Gone", .hasExitTime = true}}};
    // Gives an early way out for a notice whose end depends on something else. It goes straight
    // from Show to Gone without the fade, and still leaves through Show, the state that carries
    // the EventAnim hook.
    if (offTrigger) {
        c.parameters.push_back(engine::Trigger("Off"));
        c.transitions.push_back({.from = "Show", .to = "Gone", .conditions = {engine::If("Off")}});
    }
    return c;
}

// Builds the state for a result of one to three stars. All three Lit objects get an Active track,
// including those not earned, so an unearned star is held off and does not depend on what was
// there before.
engine::AnimatorState StarState(int stars) {
    std::vector<engine::AnimationTrack> tracks;
    for (int i = 0; i < 3; ++i) {
        // Stars appear in turn at 0.15, 0.5 and 0.85 s. A lit one starts at 2.2 times its size and
        // lands 0.25 s later.
        const float at = 0.15f + 0.35f * float(i);
        const bool lit = i < stars;
        // This path must match the objects made in BuildMissionClear: "Star0" to "Star2" under the
        // row, each with a child "Lit".
        const std::string path = "Star" + std::to_string(i) + "/Lit";
        tracks.push_back(Track::Active(path, {{0, false}, {at, lit}}));
        if (lit) tracks.push_back(Track::Scale(path, {{at, {2.2f, 2.2f, 1}}, {at + 0.25f, {1, 1, 1}}}));
    }
    // Leaves 0.2 s after the last landing. With three stars the length is 1.3 s and the last star
    // lands at 1.1 s; with one star it is 0.6 s against 0.4 s.
    const float length = 0.25f + 0.35f * float(stars);
    // Each lit star flies into the star gauge once it has landed; the last one carries 1.
    std::vector<engine::AnimationEvent> events{{0.1f, "PlaySFX"}};
    // The argument counts down. Three stars send 3, 2 and 1 at 0.4, 0.75 and 1.1 s, so the
    // receiver can tell the last star without knowing the total.
    for (int i = 0; i < stars; ++i)
        events.push_back({0.15f + 0.35f * float(i) + 0.25f, "PlusMyStar", engine::MessageArg(stars - i)});
    // Placed exactly at the state's end, after the last PlusMyStar, so whatever follows the star
    // show starts when all the stars have been sent.
    events.push_back({length, "EndStartAnimation"});
    return {.name = "Star" + std::to_string(stars),
            .length = length,
            .tracks = std::move(tracks),
            .events = std::move(events),
            .hooks = {engine::Hook<StageClearAnimEnd>()}};
}

// Controllers are found by name, so the names here must equal the strings the builders pass to
// SetController. The event names must likewise match the handlers on the popup components.
void RegisterControllers() {
    using engine::AnimatorControllers;
    using engine::If;
    AnimatorControllers::Register(Window("Popup_Window"));
    // ContinueCheck fires at the end of the closing animation, so the check runs after the popup
    // has shrunk away and not at the moment of the press.
    AnimatorControllers::Register(Window("Popup_Continue", {{kClose, "ContinueCheck"}}));
    // Has the same states as Popup_Window under a name of its own, so the result popup's timing
    // can change without touching the other windows.
    AnimatorControllers::Register(Window("Popup_Result"));
    // The guide holds the match while it animates; its closing starts the stage's tutorial.
    AnimatorControllers::Register(
        {.name = "Popup_Guide",
         .parameters = {engine::Trigger("Off")},
         .states = {[] {
                        // Slower than the standard opening. The 0.4 passed here and the time of
                        // EndAnimation on the next line have to change together, or the end would
                        // be announced too early or fall outside the state.
                        auto s = Opening(0.4f);
                        s.events = {{0, "StartAnimation"}, {0.4f, "EndAnimation"}};
                        return s;
                    }(),
                    {.name = "Idle", .loop = true, .length = 1},
                    [] {
                        // StartAnimation and EndAnimation form a pair here as they do in the
                        // opening. SerchTutorial shares the end time with EndAnimation and is
                        // listed ahead of it.
                        auto s = Closing({{0, "StartAnimation"}, {kClose, "SerchTutorial"}, {kClose, "EndAnimation"}});
                        return s;
                    }(),
                    {.name = "Gone"}},
         .transitions = {{.from = "Open", .to = "Idle", .hasExitTime = true},
                         {.from = engine::kAnyState, .to = "Close", .conditions = {If("Off")}, .canTransitionToSelf = false},
                         {.from = "Close", .to = "Gone", .hasExitTime = true}}});
    // The ceremony: fireworks, the bravo, then the clear bombs start; "End" takes it away.
    AnimatorControllers::Register(
        {.name = "Popup_Ceremony",
         .parameters = {engine::Trigger("End")},
         .states = {{.name = "Play",
                     .length = 1.4f,
                     .tracks = {Track::Scale("Panel", {{0, {0.2f, 0.2f, 1}}, {0.35f, {1.2f, 1.2f, 1}}, {0.5f, {1, 1, 1}}}),
                                Track::Rotation("Panel/Burst", {{0, 0.f}, {1.4f, 90.f}}),
                                Track::Alpha("Dim", {{0, 0.f}, {0.3f, 0.35f}})},
                     .events = {{0.05f, "OnSfxFirePlay"}, {0.4f, "OnBraboPlay"}, {1.0f, "StartCeremony"}}},
                    {.name = "Idle",
                     .loop = true,
                     .length = 2,
                     .tracks = {Track::Rotation("Panel/Burst", {{0, 90.f}, {2, 270.f}})}},
                    {.name = "Close",
                     .length = 0.3f,
                     .tracks = {Track::Scale("Panel", {{0, {1, 1, 1}}, {0.3f, {0.2f, 0.2f, 1}}}),
                                Track::Alpha("Dim", {{0, 0.35f}, {0.3f, 0.f}})},
                     .hooks = {engine::Hook<EventAnim>()}},
                    {.name = "Gone"}},
         .transitions = {{.from = "Play", .to = "Idle", .hasExitTime = true},
                         {.from = engine::kAnyState, .to = "Close", .conditions = {If("End")}, .canTransitionToSelf = false},
                         {.from = "Close", .to = "Gone", .hasExitTime = true}}});
    // The wave rises from below, breaks over the screen at CallGameClearPopup and drains away.
    AnimatorControllers::Register(
        {.name = "Popup_CeremonyWave",
         .parameters = {engine::Trigger("End")},
         .states = {{.name = "Play",
                     .length = 1.6f,
                     .tracks = {Track::Position("Panel", {{0, {0, -1400, 0}}, {0.7f, {0, -200, 0}}, {1.0f, {0, 0, 0}}, {1.6f, {0, 1400, 0}}}),
                                Track::Alpha("Panel", {{0, 0.9f}, {1.0f, 0.9f}, {1.6f, 0.f}})},
                     .events = {{0.05f, "OnSfxFirePlay"}, {1.0f, "CallGameClearPopup"}}},
                    {.name = "Idle", .loop = true, .length = 1, .tracks = {Track::Active("Panel", {{0, false}})}},
                    {.name = "Close", .length = 0.1f, .hooks = {engine::Hook<EventAnim>()}},
                    {.name = "Gone"}},
         .transitions = {{.from = "Play", .to = "Idle", .hasExitTime = true},
                         {.from = engine::kAnyState, .to = "Close", .conditions = {If("End")}, .canTransitionToSelf = false},
                         {.from = "Close", .to = "Gone", .hasExitTime = true}}});
    // The star states are entered from Wait alone, so only the first Star trigger counts and a
    // later one cannot replay the row. All three lead to Shown, a one-second loop that carries
    // StarShining at its start.
    AnimatorControllers::Register(
        {.name = "Result_Stars",
         .parameters = {engine::Trigger("Star_1"), engine::Trigger("Star_2"), engine::Trigger("Star_3")},
         .states = {{.name = "Wait", .loop = true, .length = 1}, StarState(1), StarState(2), StarState(3),
                    {.name = "Shown", .loop = true, .length = 1, .events = {{0, "StarShining"}}}},
         .transitions = {{.from = "Wait", .to = "Star1", .conditions = {If("Star_1")}},
                         {.from = "Wait", .to = "Star2", .conditions = {If("Star_2")}},
                         {.from = "Wait", .to = "Star3", .conditions = {If("Star_3")}},
                         {.from = "Star1", .to = "Shown", .hasExitTime = true},
                         {.from = "Star2", .to = "Shown", .hasExitTime = true},
                         {.from = "Star3", .to = "Shown", .hasExitTime = true}}});
    // The box opens in one of two ways. Open scales in the gold and leaves Special switched off as
    // Closed set it; Reward switches Special on at 0.3 s and pops it in. Both finish with
    // EndBoxAnimation at their full length, so the next step need not know which one ran.
    AnimatorControllers::Register(
        {.name = "Result_Box",
         .parameters = {engine::Trigger("Open"), engine::Trigger("Reward")},
         .states = {{.name = "Closed", .loop = true, .length = 1, .tracks = {Track::Active("Special", {{0, false}})}},
                    {.name = "Open",
                     .length = 0.4f,
                     .tracks = {Track::Position("Top", {{0, {0, 40, 0}}, {0.25f, {0, 90, 0}}, {0.4f, {0, 80, 0}}}),
                                Track::Scale("Gold", {{0, {0.3f, 0.3f, 1}}, {0.4f, {1, 1, 1}}})},
                     .events = {{0.4f, "EndBoxAnimation"}}},
                    {.name = "Reward",
                     .length = 0.7f,
                     .tracks = {Track::Position("Top", {{0, {0, 40, 0}}, {0.3f, {0, 100, 0}}, {0.7f, {0, 80, 0}}}),
                                Track::Active("Special", {{0, false}, {0.3f, true}}),
                                Track::Scale("Special", {{0.3f, {0.2f, 0.2f, 1}}, {0.6f, {1.2f, 1.2f, 1}}, {0.7f, {1, 1, 1}}})},
                     .events = {{0.7f, "EndBoxAnimation"}}},
                    {.name = "Shown", .loop = true, .length = 1}},
         .transitions = {{.from = "Closed", .to = "Open", .conditions = {If("Open")}},
                         {.from = "Closed", .to = "Reward", .conditions = {If("Reward")}},
                         {.from = "Open", .to = "Shown", .hasExitTime = true},
                         {.from = "Reward", .to = "Shown", .hasExitTime = true}}});
    // The empty path addresses the object that holds the animator, here the whole button row. It
    // stays at scale zero until Start, so the buttons cannot be seen while the stars and the box
    // are still playing.
    AnimatorControllers::Register(
        {.name = "Result_Buttons",
         .parameters = {engine::Trigger("Start")},
         .states = {{.name = "Hidden", .loop = true, .length = 1, .tracks = {Track::Scale("", {{0, {0, 0, 1}}})}},
                    {.name = "Show",
                     .length = 0.3f,
                     .tracks = {Track::Scale("", {{0, {0.2f, 0.2f, 1}}, {0.2f, {1.08f, 1.08f, 1}}, {0.3f, {1, 1, 1}}})},
                     .events = {{0.3f, "EndButtonAnimation"}}},
                    {.name = "Shown", .loop = true, .length = 1}},
         .transitions = {{.from = "Hidden", .to = "Show", .conditions = {If("Start")}},
                         {.from = "Show", .to = "Shown", .hasExitTime = true}}});
    // One StageMovePlus is sent for each granted move, at 0.35, 0.5, 0.65, 0.8 and 0.95 s, all
    // within the 1.6 s of the notice. If kMovesPerContinue grew beyond 9, the last events would
    // fall past that length.
    std::vector<engine::AnimationEvent> grants{{0, "OnPopupSetting"}};
    for (int i = 0; i < kMovesPerContinue; ++i) grants.push_back({0.35f + 0.15f * float(i), "StageMovePlus"});
    AnimatorControllers::Register(Notice("Notice_MovePlus", 1.6f, std::move(grants)));
    AnimatorControllers::Register(Notice("Notice_MoveWarring", 1.8f, {{0, "OnPopupSetting"}}));
    // Of the four notices this is the one built with the Off trigger, so it can be ended before
    // its 1.5 s are over.
    AnimatorControllers::Register(Notice("Notice_Shuffle", 1.5f, {}, true));
    AnimatorControllers::Register(Notice("Notice_Combo", 1.2f, {}));
}

// ---- the templates ----

void BuildCeremony(GameObject& root) {
    root.AddComponent<CongratulationClearPopup>();
    // Empty title and controller names leave out the header and the Animator, so what remains of
    // the frame is the dimmed screen and a panel.
    Frame f = MakeFrame(root, {560, 260}, "", "");
    // The edge and its first child, Body, are made fully transparent and not removed, because
    // "Panel" must still exist as the parent the controller scales and as the path to
    // "Panel/Burst".
    f.panel->gameObject()->GetComponent<Image>()->color = Color(0, 0, 0, 0);
    f.panel->GetChild(0)->gameObject()->GetComponent<Image>()->color = Color(0, 0, 0, 0);
    Picture(f.panel, "Burst", "Fx_Ring", {520, 520}, {0, 0}, Color(1, 0.85f, 0.3f, 0.8f));
    Picture(f.panel, "StarLeft", "Fx_Star", {120, 120}, {-220, 80});
    Picture(f.panel, "StarRight", "Fx_Star", {120, 120}, {220, 80});
    Label(f.panel, "Bravo", "Popup_Bravo", 96, {640, 160}, {0, 0}, kGold);
    root.AddComponent<engine::Animator>()->SetController("Popup_Ceremony");
}

// The second ceremony: a wave of light rises over the stage and, as it breaks, uncovers the result popup
// made beneath it; it leaves presses to that popup.
void BuildCeremonyWave(GameObject& root) {
    root.AddComponent<CongratulationClearPopup_Starloom>();
    auto* rt = root.AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // The height equals the travel in Popup_CeremonyWave, which runs from -1400 to 1400: the wave
    // starts one full height below the centre and ends one full height above it.
    Image* wave = engine::ui::CreateImage(root.transform(), "Panel", {760, 1400}, Color(0.36f, 0.72f, 0.95f, 0.85f));
    wave->raycastTarget = false;
    Image* crest = engine::ui::CreateImage(wave->transform(), "Crest", {760, 60}, Color(0.9f, 0.97f, 1.f, 0.95f));
    crest->raycastTarget = false;
    // Anchored to the top edge of the wave, so it rides on the front as the wave rises.
    Place(crest, {0.5f, 1}, {0, 0});
    // The stars stand at x -180, 0 and 180, with the middle one 40 higher, at 600 against 560.
    for (int i = 0; i < 3; ++i)
        Picture(wave->transform(), "Star" + std::to_string(i), "Fx_Star", {110, 110}, {(float(i) - 1) * 180, 560 + (i == 1 ? 40.f : 0.f)});
    Label(wave->transform(), "Bravo", "Popup_Bravo", 96, {640, 160}, {0, 420}, Color::white());
    root.AddComponent<engine::Animator>()->SetController("Popup_CeremonyWave");
}

// The root's animator only opens and closes the window. The star row, the reward box and the
// button row have animators of their own, so each can wait for its trigger and report its end
// separately.
void BuildMissionClear(GameObject& root) {
    auto* popup = root.AddComponent<MissionClearPopup>();
    Frame f = MakeFrame(root, {620, 940}, "Popup_StageClear", "Popup_Result");
    Label(f.panel, "StageLabel", "Popup_Stage", 32, {300, 50}, {-120, 300}, kSoftInk);
    popup->StageText = Label(f.panel, "Stage", "", 44, {200, 60}, {90, 300});
    // The star row: an empty star under each lit one.
    GameObject* stars = engine::ui::CreateUiObject("Stars", f.panel);
    stars->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, 170});
    // The stars are centred 170 apart, at x -170, 0 and 170, with the middle one raised by 30. The
    // dim slot stays visible throughout; the Lit child over it starts inactive and is switched on
    // by the star state.
    for (int i = 0; i < 3; ++i) {
        const float x = (float(i) - 1) * 170, y = i == 1 ? 30.f : 0.f;
        Image* slot = Picture(stars->transform(), "Star" + std::to_string(i), "Fx_Star", {140, 140}, {x, y}, kStarOff);
        Picture(slot->transform(), "Lit", "Fx_Star", {140, 140}, {0, 0})->gameObject()->SetActive(false);
    }
    // The animator goes on the row itself because the paths in StarState are relative to it.
    popup->starAnimator = stars->AddComponent<engine::Animator>();
    popup->starAnimator->SetController("Result_Stars");
    // The row's events arise on this object and not on the root where the popup lives, so the
    // support component stands beside the animator and holds the way back. The box and the button
    // row repeat this arrangement.
    stars->AddComponent<TBClearPopSupport>()->clearPopup = popup;
    Label(f.panel, "ScoreLabel", "Popup_Score", 32, {300, 50}, {0, 50}, kSoftInk);
    popup->ScoreText = Label(f.panel, "Score", "", 52, {400, 70}, {0, 0});
    // The reward box with its gold and the special reward of a reward stage.
    GameObject* box = engine::ui::CreateUiObject("Box", f.panel);
    box->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -150});
    popup->boxImage_Bot = Picture(box->transform(), "Bottom", "Popup_BoxBottom", {200, 110}, {0, -10});
    popup->boxImage_Top = Picture(box->transform(), "Top", "Popup_BoxTop", {220, 50}, {0, 40});
    // "Gold", "Special" and "Top" are track paths in Result_Box, so those names must stay direct
    // children of the box.
    GameObject* gold = engine::ui::CreateUiObject("Gold", box->transform());
    gold->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-190, 0});
    Picture(gold->transform(), "Coin", kCoin, {80, 80}, {-40, 0});
    popup->rewardText = Label(gold->transform(), "Amount", "", 40, {120, 60}, {50, 0}, kInk);
    GameObject* special = engine::ui::CreateUiObject("Special", box->transform());
    special->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({190, 0});
    // Made without a sprite because the reward is not known yet; the popup receives the pointer so
    // it can set the picture and the amount.
    popup->rewardImage = Picture(special->transform(), "Picture", "", {90, 90}, {-40, 0});
    popup->SpecialrewardText = Label(special->transform(), "Amount", "", 40, {120, 60}, {50, 0}, kInk);
    popup->rewardBoxAnimator = box->AddComponent<engine::Animator>();
    popup->rewardBoxAnimator->SetController("Result_Box");
    box->AddComponent<TBClearPopSupport>()->clearPopup = popup;
    // Plain box, then the gilded one of a reward stage.
    popup->boxSprites_Top = {engine::Sprites::Get("Popup_BoxTop"), engine::Sprites::Get("Popup_BoxTop_Gold")};
    // Both lists put the plain box at index 0 and the gilded one at index 1, so one index picks a
    // matching lid and bottom.
    popup->boxSprites_Bot = {engine::Sprites::Get("Popup_BoxBottom"), engine::Sprites::Get("Popup_BoxBottom_Gold")};
    // Entry 0 is the reward-stage gold below stage 100; from 100 the table is drawn by weight.
    popup->_ClearRewardItem = {{EUseItem::NONE, popup->SpecialStageGold}, {EUseItem::HAMMER, 1}, {EUseItem::CROSS, 1},
                               {EUseItem::BOMB, 1}, {EUseItem::COLOR, 1}, {EUseItem::NONE, 100}};
    // Runs parallel to _ClearRewardItem: six entries, with the coin at both NONE positions and the
    // boosters between them in the same order. An entry added to one list needs its partner in the
    // other and in Persent.
    popup->_RewardItemSprite = {engine::Sprites::Get(kCoin), engine::Sprites::Get(kBoosterSprites[0]),
                                engine::Sprites::Get(kBoosterSprites[1]), engine::Sprites::Get(kBoosterSprites[2]),
                                engine::Sprites::Get(kBoosterSprites[3]), engine::Sprites::Get(kCoin)};
    // Weights for the same six entries, adding up to 100. Entry 0 weighs nothing, so a weighted
    // draw leaves it out; the colour booster has 10 and the final gold entry 20.
    popup->Persent = {0, 25, 25, 20, 10, 20};
    // Called once the star row is complete, since the gauge is given that row as well as the
    // popup's root.
    BuildResultStarGauge(f.panel, {0, -275}, root, *stars);
    // The buttons.
    GameObject* buttons = engine::ui::CreateUiObject("Buttons", f.panel);
    buttons->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -385});
    engine::Ptr<MissionClearPopup> p(popup);
    // The three buttons are 170 wide and 195 apart, which leaves gaps of 25. Each listener tests
    // its own pointer to the popup before calling it, in addition to the test made by TermButton.
    TermButton(buttons->transform(), "Map", "Popup_Map", {170, 90}, {-195, 0}, kCalm, popup, [p] { if (p) p->OnClickGoMain(); });
    TermButton(buttons->transform(), "Replay", "Popup_Replay", {170, 90}, {0, 0}, kHeader, popup, [p] { if (p) p->OnClickRePlay(); });
    // This button alone is kept in a field, so the popup can reach it separately from the rest of
    // the row.
    popup->NextButton = TermButton(buttons->transform(), "Next", "Popup_Next", {170, 90}, {195, 0}, kGo, popup,
                                   [p] { if (p) p->OnClickNextStage(); })->gameObject();
    popup->buttonListAnimator = buttons->AddComponent<engine::Animator>();
    popup->buttonListAnimator->SetController("Result_Buttons");
    buttons->AddComponent<TBClearPopSupport>()->clearPopup = popup;
}

// One row of mission slots: a picture with its count, or a check mark once done.
struct MissionSlots {
    // The three lists run in parallel: index i is the picture, the count and the check mark of the
    // same slot. Keep their lengths equal.
    std::vector<engine::Ptr<Image>> images;
    std::vector<engine::Ptr<Text>> texts;
    std::vector<engine::Ptr<GameObject>> checks;
};

MissionSlots MakeMissionSlots(Transform* parent, float y) {
    MissionSlots s;
    for (int i = 0; i < kMissionSlots; ++i) {
        // Centres the row around zero: four slots 130 apart stand at -195, -65, 65 and 195.
        const float x = (float(i) - (kMissionSlots - 1) / 2.f) * 130;
        // No box of its own: a slot the stage does not use leaves no gap in the row.
        Image* icon = Picture(parent, "Slot" + std::to_string(i), "", {90, 90}, {x, y + 18});
        s.images.emplace_back(icon);
        // Count and check mark are children of the icon, so switching the icon off takes them with
        // it.
        s.texts.emplace_back(Label(icon->transform(), "Count", "", 30, {110, 40}, {0, -70}));
        Text* check = Label(icon->transform(), "Check", "", 54, {60, 60}, {30, -30}, kGo);
        // Written directly because the mark is the same in all languages; it stays hidden until
        // its mission is found to be done.
        check->text = "✔";
        s.checks.emplace_back(check->gameObject());
        check->gameObject()->SetActive(false);
    }
    return s;
}

// The slots are made empty here and handed over as three lists; their pictures, counts and check
// marks depend on the stage being played, so they cannot be part of the template.
void BuildMissionFail(GameObject& root) {
    auto* popup = root.AddComponent<MissionFailPopup>();
    Frame f = MakeFrame(root, {620, 700}, "Popup_StageFailed", "Popup_Window");
    Label(f.panel, "Info", "Popup_MissionsLeft", 34, {560, 60}, {0, 180}, kSoftInk);
    MissionSlots slots = MakeMissionSlots(f.panel, 40);
    popup->_failMissionImages = slots.images;
    popup->_failMissionTexts = slots.texts;
    popup->_failMissionCheckMark = slots.checks;
    engine::Ptr<MissionFailPopup> p(popup);
    TermButton(f.panel, "Map", "Popup_Map", {170, 90}, {-195, -240}, kCalm, popup, [p] { if (p) p->OnClickGoMain(); });
    TermButton(f.panel, "Replay", "Popup_Replay", {170, 90}, {0, -240}, kGo, popup, [p] { if (p) p->OnClickRePlay(); });
    TermButton(f.panel, "Shop", "Popup_Shop", {170, 90}, {195, -240}, kHeader, popup, [p] { if (p) p->OnClickShopButton(); });
}

// A close button at the panel's corner.
void CloseButton(Transform* panel, Vector2 panelSize, PopupSetting* popup) {
    // Made without TermButton because the "X" is not a translated term, so the click feedback has
    // to be called in the listener here.
    Button* b = engine::ui::CreateButton(panel, "Close", {84, 84}, "X", kStop, 44);
    // Keeps the 84-unit button 12 units inside the given size: for a 620 by 800 panel its centre
    // is at 256, 346, which is 54 from both edges, and half the button is 42.
    engine::ui::RectOf(b)->SetAnchoredPosition({panelSize.x / 2 - 54, panelSize.y / 2 - 54});
    b->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->color = Color::white();
    engine::Ptr<PopupSetting> p(popup);
    b->onClick.AddListener([p] {
        if (!p) return;
        p->OnButtonClick();
        p->OffPopupSetting();
    });
}

// The player's gold above a selling popup's panel; the host keeps it in step with every purchase.
UserGold* GoldStrip(Transform* panel, Vector2 panelSize) {
    Image* strip = engine::ui::CreateImage(panel, "Gold", {220, 64}, Color(0.29f, 0.18f, 0.11f, 0.85f));
    // Sits outside the panel, above its top edge. For a panel 800 high the strip's centre is at
    // 496, while the body ends at 400.
    strip->rectTransform()->SetAnchoredPosition({0, panelSize.y / 2 + 96});
    Picture(strip->transform(), "Coin", kCoin, {56, 56}, {-78, 0});
    Text* amount = Label(strip->transform(), "Amount", "", 36, {140, 56}, {26, 0}, kGold);
    // The component stands on the amount label and is given that label as its text. It is returned
    // because the popup has to hold it in its Gold field to refresh the figure.
    auto* gold = amount->gameObject()->AddComponent<UserGold>();
    gold->UserGoldText = engine::Ptr<Text>(amount);
    return gold;
}

// The watch-an-advert button of the in-stage popups; its gold lands with the in-stage purchase animation.
engine::Ptr<GameObject> StageAdsButton(Transform* parent, Vector2 at) {
    constexpr int kPlayBuyAnim = 2;
    return engine::Ptr<GameObject>(BuildRewardAdsButton(parent, at, ERewardType::PLAY, kPlayBuyAnim)->gameObject());
}

void BuildBuyToRemainMove(GameObject& root) {
    auto* popup = root.AddComponent<BuyToRemainMovePopup>();
    // Kept in a variable because the frame, the close button and the gold strip are all placed
    // from it; different sizes would push them out of line with the panel.
    const Vector2 size{620, 800};
    Frame f = MakeFrame(root, size, "Popup_OutOfMoves", "Popup_Continue");
    Label(f.panel, "Offer", "Popup_ContinueOffer", 34, {560, 90}, {0, 190}, kSoftInk);
    // What this continue adds: the moves, then a rhombus block, then a colour bomb.
    const char* pictures[] = {"", "Block_RHOMBUS_RED", "Block_COLOR_BOMB"};
    for (int i = 0; i < 3; ++i) {
        // The first slot has no sprite and shows as a flat box carrying the "+5"; the other two
        // show their block untinted. They stand at x -160, 0 and 160.
        Image* slot = Picture(f.panel, "Help" + std::to_string(i), pictures[i], {120, 120}, {(float(i) - 1) * 160, 40},
                              i == 0 ? kSlot : Color::white());
        if (i == 0) Label(slot->transform(), "Moves", "", 48, {120, 80}, {0, 0}, kHeader)->text = "+" + std::to_string(kMovesPerContinue);
        // The index is the order in which the help is offered, so the popup can show or hide a
        // slot by its position in this array.
        popup->_itemList[size_t(i)] = slot->gameObject();
    }
    Picture(f.panel, "Coin", kCoin, {70, 70}, {-70, -110});
    // The label has no term because the price is a number that the popup writes itself.
    popup->_payGold = Label(f.panel, "Price", "", 48, {200, 70}, {40, -110}, kInk);
    engine::Ptr<BuyToRemainMovePopup> p(popup);
    TermButton(f.panel, "Continue", "Popup_Continue", {300, 100}, {0, -200}, kGo, popup, [p] { if (p) p->OnClickContinueStage(); });
    TermButton(f.panel, "Shop", "Popup_Shop", {200, 80}, {-165, -320}, kHeader, popup, [p] { if (p) p->OnClickShopButton(); });
    popup->rewardAdsButton = StageAdsButton(f.panel, {120, -320});
    CloseButton(f.panel, size, popup);
    popup->Gold = engine::Ptr<GoldLabel>(GoldStrip(f.panel, size));
}

// The chosen booster's name and explanation.
void AddBoosterTexts(Transform* panel, BoosterView& v) {
    // Both labels are made without a term and get an empty Localize instead. The view keeps these
    // components, so choosing a booster means setting two terms, and the texts follow the
    // language.
    Text* name = Label(panel, "BoosterName", "", 44, {540, 60}, {0, 10});
    v._itemName = name->gameObject()->AddComponent<engine::Localize>();
    Text* info = Label(panel, "BoosterInfo", "", 30, {540, 100}, {0, -60}, kSoftInk);
    v._itemInfomation = info->gameObject()->AddComponent<engine::Localize>();
}

void BuildItemBuy(GameObject& root) {
    auto* popup = root.AddComponent<BuyItemPopup>();
    const Vector2 size{600, 840};
    Frame f = MakeFrame(root, size, "Popup_BuyBoosters", "Popup_Window");
    for (int i = 0; i < 4; ++i) {
        // The four boosters share one position, so their glow and picture must be shown for one
        // index at a time. The glow is created before the picture so that it lies behind it.
        Image* shadow = Picture(f.panel, "Shadow" + std::to_string(i), "Fx_Glow", {230, 230}, {0, 150}, Color(1, 0.9f, 0.5f, 0.9f));
        Image* picture = Picture(f.panel, "Item" + std::to_string(i), kBoosterSprites[i], {160, 160}, {0, 150});
        Label(picture->transform(), "Count", "", 40, {100, 50}, {70, -60}, kHeader)->text = "x4";
        popup->view._itemShadow[size_t(i)] = shadow->gameObject();
        popup->view._itemList[size_t(i)] = picture->gameObject();
    }
    AddBoosterTexts(f.panel, popup->view);
    // Indexed like the pictures above: index 2 is the bomb at 300 gold.
    popup->_itemPrice = kBoosterPrices;
    Picture(f.panel, "Coin", kCoin, {64, 64}, {-60, -150});
    popup->_itemPayGold = Label(f.panel, "Price", "", 44, {180, 64}, {40, -150});
    engine::Ptr<BuyItemPopup> p(popup);
    TermButton(f.panel, "Buy", "Popup_Buy", {280, 96}, {0, -250}, kGo, popup, [p] { if (p) p->BuyItem(); });
    popup->rewardAdsButton = StageAdsButton(f.panel, {0, -360});
    CloseButton(f.panel, size, popup);
    popup->Gold = engine::Ptr<GoldLabel>(GoldStrip(f.panel, size));
}

void BuildItemUse(GameObject& root) {
    auto* popup = root.AddComponent<UseItemPopup>();
    // The use popup stands over the display while the player picks a block, so it leaves the board free.
    auto* rt = root.AddComponent<engine::ui::RectTransform>();
    // The root fills the screen but has no image of its own and no Dim, so outside the strip there
    // is nothing here to take a press.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Image* edge = engine::ui::CreateImage(root.transform(), "Panel", {640, 300}, kPanelEdge);
    // Anchored to the bottom edge, so the strip keeps its distance from there on screens of
    // different heights.
    Place(edge, {0.5f, 0}, {0, 250});
    // 12 units smaller than the edge, which gives the same 6-unit border as MakeFrame although
    // that function is not used here.
    Image* body = engine::ui::CreateImage(edge->transform(), "Body", {628, 288}, kPanel);
    body->raycastTarget = true;
    for (int i = 0; i < 4; ++i) {
        Image* shadow = Picture(edge->transform(), "Shadow" + std::to_string(i), "Fx_Glow", {170, 170}, {-210, 20},
                                Color(1, 0.9f, 0.5f, 0.9f));
        Image* picture = Picture(edge->transform(), "Item" + std::to_string(i), kBoosterSprites[i], {120, 120}, {-210, 20});
        popup->view._itemShadow[size_t(i)] = shadow->gameObject();
        popup->view._itemList[size_t(i)] = picture->gameObject();
    }
    // Not made through AddBoosterTexts: the strip has the picture on its left, so the texts are
    // narrower and shifted to the right. The components go into the same two view fields.
    Text* name = Label(edge->transform(), "BoosterName", "", 40, {400, 56}, {70, 80});
    popup->view._itemName = name->gameObject()->AddComponent<engine::Localize>();
    Text* info = Label(edge->transform(), "BoosterInfo", "", 28, {400, 110}, {70, 0}, kSoftInk);
    popup->view._itemInfomation = info->gameObject()->AddComponent<engine::Localize>();
    Label(edge->transform(), "Hint", "Popup_UseBooster", 28, {320, 50}, {-140, -100}, kHeader);
    // Smaller here: the popup stands over the board and keeps to its strip.
    popup->rewardAdsButton = StageAdsButton(edge->transform(), {170, -100});
    popup->rewardAdsButton->transform()->SetLocalScale({0.8f, 0.8f, 1});
    CloseButton(edge->transform(), {640, 300}, popup);
    // Shares the window controller, whose Panel tracks find their target here; there is no Dim
    // object for the fade to act on.
    root.AddComponent<engine::Animator>()->SetController("Popup_Window");
}

void BuildMissionGuid(GameObject& root) {
    auto* popup = root.AddComponent<PopupMissionGuid>();
    Frame f = MakeFrame(root, {620, 520}, "Popup_Missions", "Popup_Guide");
    MissionSlots slots = MakeMissionSlots(f.panel, 20);
    popup->_mImages = slots.images;
    popup->_mTexts = slots.texts;
    Label(f.panel, "Tap", "Popup_TapToStart", 30, {560, 50}, {0, -190}, kSoftInk);
    // The whole screen is the guide's button.
    auto* screen = f.root->transform()->GetChild(0)->gameObject()->AddComponent<Button>();
    engine::Ptr<PopupMissionGuid> p(popup);
    screen->onClick.AddListener([p] {
        if (p) p->OnClickScreen();
    });
}

// A notice: a banner with one term, which ends by its own animation.
template <class P>
void BuildNotice(GameObject& root, const std::string& term, const std::string& controller, Color colour) {
    // The component type decides what the notice does with its animation events; layout and look
    // are the same for all of them. The component is added first so the root carries it before the
    // animator starts.
    root.AddComponent<P>();
    auto* rt = root.AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Image* panel = engine::ui::CreateImage(root.transform(), "Panel", {640, 150}, colour);
    // The board stays playable beneath a notice, since neither the root nor the banner takes
    // presses.
    panel->raycastTarget = false;
    Label(panel->transform(), "Text", term, 52, {600, 130}, {0, 0}, Color::white());
    root.AddComponent<engine::Animator>()->SetController(controller);
}

// A combo message: a slanted banner with a star, across the board, gone by its own animation.
void BuildCombo(GameObject& root, const std::string& term, Color colour) {
    root.AddComponent<ComboPopup>();
    auto* rt = root.AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Image* panel = engine::ui::CreateImage(root.transform(), "Panel", {560, 130}, colour);
    panel->raycastTarget = false;
    Place(panel, {0.5f, 0.5f}, {0, 120});
    // Star and text are children of the banner and tilt with it. The notice controller animates
    // scale and alpha only, so the slant holds for the whole show.
    panel->transform()->SetLocalRotation(-6.f);
    Picture(panel->transform(), "Star", "Fx_Star", {120, 120}, {-250, 40});
    Label(panel->transform(), "Text", term, 64, {500, 110}, {20, 0}, Color::white());
    root.AddComponent<engine::Animator>()->SetController("Notice_Combo");
}

void LoadTerms() {
    // One known term serves as the sign that the table is in. Returning here also keeps a later
    // call from putting the device's language back over one chosen since.
    if (engine::Localization::HasTerm("Popup_StageClear")) return;
    engine::Localization::LoadTable("Terms/Popups");
    // Until start-up settles the language, the device's language shows when the tables have it.
    const std::string system(engine::Application::systemLanguageName());
    // Comes after the table is loaded, as the test asks which languages the tables have. When the
    // device's language is missing, the current one is left alone.
    if (engine::Localization::HasLanguage(system)) engine::Localization::SetCurrentLanguage(system);
}

// Opens one popup over a stage a moment after the scene starts, so it can be looked at.
class PopupShowcase : public engine::Behaviour {
public:
    std::function<void(PopupManager&)> open;
    engine::Ptr<PlayerData> unloaded;  // the showcase's own saved state, read once its keys are in
    // Counts updates, not seconds. The wait gives the base scene time to start up before a popup
    // is opened over it.
    int frames = 20;
    void Start() override {
        // Null when the game already had its player data, in which case nothing is read again.
        if (PlayerData* player = unloaded.get()) player->LoadData();
    }
    void Update() override {
        // Equals zero exactly once, on the twentieth update. After that the counter is negative
        // and the update returns early, so the popup opens once; if no host exists at that moment
        // there is no second try.
        if (--frames != 0) return;
        if (PopupManager* host = PopupManager::Find(); host && open) open(*host);
    }
};

}  // namespace

void RegisterShowcase(const std::string& name, std::function<void(PopupManager&)> open, const std::string& base) {
    // The scene is built later than this call, so the opener and the base name are captured by
    // copy and outlive the arguments.
    engine::SceneManager::Register(name, [open, base] {
        // A showcase can be the first scene run, with no stage chosen yet. This has to come before
        // the base scene is built, because a stage scene needs a stage number; one already set is
        // kept.
        if (StageManager::StageNumber <= 0) StageManager::StageNumber = 12;
        if (const auto* scene = engine::SceneManager::FindBuilder(base)) (*scene)();
        PlayerData* unloaded = nullptr;
        // Checked after the base scene is built, so player data created by that scene is used and
        // no second copy is made. An object made here is kept across scene loads.
        if (!PlayerData::GetInstance()) {
            GameObject* kept = GameObject::Create("ShowcasePlayer");
            engine::DontDestroyOnLoad(kept);
            unloaded = kept->AddComponent<PlayerData>();
        }
        auto* showcase = GameObject::Create("PopupShowcase")->AddComponent<PopupShowcase>();
        showcase->open = open;
        // Set right after the component is created, so Start finds it. It holds the new player
        // data, or null if an instance was already there.
        showcase->unloaded = unloaded;
    });
}

void RegisterPopupShowcases() {
    RegisterShowcase("Showcase_Ceremony", [](PopupManager& h) { h.OnCongratulationClear(); });
    RegisterShowcase("Showcase_MissionClear", [](PopupManager& h) { h.OnMissionClear(3, 1); });
    RegisterShowcase("Showcase_MissionFail", [](PopupManager& h) { h.OnMissionFail(); });
    RegisterShowcase("Showcase_BuyMoves", [](PopupManager& h) { h.OnBuyToRemainMove(1); });
    RegisterShowcase("Showcase_BuyBooster", [](PopupManager& h) { h.OnClickBuyItem(2); });
    RegisterShowcase("Showcase_UseBooster", [](PopupManager& h) {
        PlayerData* player = PlayerData::GetInstance();
        // Makes sure at least one hammer is in stock before its use popup opens; a larger stock is
        // left as it is. Index 0 in the next call is the hammer in the booster order.
        if (player && player->ItemHammer() < 1) player->SetItemHammer(1);
        h.OnClickUseItem(0);
    });
    RegisterShowcase("Showcase_MissionGuide", [](PopupManager& h) { h.OnClickMissionGuid(); });
    RegisterShowcase("Showcase_Combo", [](PopupManager& h) { h.OnComboPop(7); });
    RegisterShowcase("Showcase_Ceremony2", [](PopupManager& h) { h.OnCongratulationClear_2(3, 1); });
}

void RegisterPopupTemplates() {
    using engine::Templates;
    // One template name stands for the whole set, so repeated calls from several scenes return at
    // once and neither controllers nor templates are registered twice.
    if (Templates::Has("Popup_MissionClear")) return;
    RegisterControllers();
    Templates::Register("Popup_CongratulationClear", BuildCeremony);
    Templates::Register("Popup_CongratulationClear_2", BuildCeremonyWave);
    Templates::Register("Popup_MissionClear", BuildMissionClear);
    Templates::Register("Popup_MissionFail", BuildMissionFail);
    Templates::Register("Popup_BuyToRemainMove", BuildBuyToRemainMove);
    Templates::Register("Popup_ItemBuy", BuildItemBuy);
    Templates::Register("Popup_ItemUse", BuildItemUse);
    Templates::Register("Popup_MissionGuid", BuildMissionGuid);
    // BuildNotice needs more than the root object, so a small lambda supplies the rest and fits it
    // to the one-argument shape of a template builder.
    Templates::Register("Popup_RemainMovePlus", [](GameObject& g) {
        BuildNotice<MovePlusPopup>(g, "Popup_MovesAdded", "Notice_MovePlus", kGo);
    });
    Templates::Register("Popup_MoveWarring", [](GameObject& g) {
        BuildNotice<MoveWarringPopup>(g, "Popup_FewMoves", "Notice_MoveWarring", kStop);
    });
    Templates::Register("Popup_Shuffle", [](GameObject& g) {
        BuildNotice<ShufflePopup>(g, "Popup_Shuffling", "Notice_Shuffle", kCalm);
    });
    // The combo messages, brighter with the length of the cascade.
    const std::pair<const char*, Color> combos[] = {
        {"Popup_Combo_Nice", kCalm}, {"Popup_Combo_Perfect", kGo}, {"Popup_Combo_Fantastic", kHeader}};
    // The name serves twice, as the template's key and as the term on the banner. It is captured
    // by value and points to a string literal, so it stays valid after the local array is gone.
    for (const auto& [name, colour] : combos)
        Templates::Register(name, [name, colour](GameObject& g) { BuildCombo(g, name, colour); });
}

// A field's name is also the name of its template, so the list can be filled by looking each one
// up. A field without a registered template keeps the value it had.
void FillPopupList(PopupList& list) {
    for (const auto& field : PopupList::Fields())
        if (engine::Templates::Has(field.name)) list.*(field.ref) = field.name;
    FillMiniTutorials(list);
}

PopupManager* AddPopupHost(const std::string& backKeyPop) {
    LoadTerms();
    // The list is shared between hosts: the first call creates and fills it, and later calls reuse
    // it. Templates registered after that first call are therefore not picked up here.
    PopupList* list = PopupList::GetInstance();
    if (!list) {
        list = GameObject::Create("PopupList")->AddComponent<PopupList>();
        FillPopupList(*list);
    }
    // A fresh canvas and manager are made on each call, unlike the list, so call this once for a
    // scene.
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas("PopupCanvas", kPopupCanvasOrder);
    GameObject* hostObject = GameObject::Create(PopupManager::kObjectName, canvas->transform());
    auto* rect = hostObject->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* host = hostObject->AddComponent<PopupManager>();
    hostObject->AddComponent<StagePopupsHost>();
    // Turns the name into the list's entry for the back key. A name that matches no field leaves
    // BackKeyPop at its default, and a field with no template passes on whatever the list holds
    // for it.
    for (const auto& field : PopupList::Fields())
        if (backKeyPop == field.name) host->BackKeyPop = list->*(field.ref);
    return host;
}

}  // namespace scenes
