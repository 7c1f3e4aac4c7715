/*
 * Builds the menu popups in code and puts a corner button on the map and on the stage.
 * RegisterMenuPopups stores one builder per popup name; when a popup is wanted, its builder adds
 * the popup component to the root, lets Frame draw the dimmed screen and panel, and fills that
 * panel with rows, labels and buttons. Presses run back through listeners that hold the popup in a
 * Ptr and test it before calling its methods. The look and the open and close animation are
 * shared, and the functions at the end lend them to popups built elsewhere.
 */
#include "scenes/MenuPopups.h"

#include <functional>
#include <string>

#include "frontend/LanguageSetting.h"
#include "frontend/MenuPopups.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "scenes/PopupScene.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;

constexpr const char* kMenuTerms = "Terms/Menus";
// Animate looks the controller up by this name, so RegisterController must have run before a popup
// is animated.
constexpr const char* kController = "MenuWindow";
constexpr int kCornerCanvasOrder = 60;  // over the map and the stage display, under the popups
// Seconds. The panel overshoots to 1.05 at 70% of the opening, about 0.154 s, and settles at its
// own size at 0.22 s.
constexpr float kOpen = 0.22f, kClose = 0.18f;

// The alpha is also the end of the opening fade and the start of the closing one, so changing it
// here keeps the picture and both tracks in step.
const Color kDim(0.03f, 0.05f, 0.12f, 0.62f);
const Color kPanel = Color::Hex(0xFFF4E0);
const Color kEdge = Color::Hex(0x7A4A9E);
const Color kHeader = Color::Hex(0x8E5CC2);
const Color kInk = Color::Hex(0x3B2A4A);
const Color kGo = Color::Hex(0x4BAE4F);
const Color kCalm = Color::Hex(0x3D8BD9);
const Color kStop = Color::Hex(0xD9534F);
const Color kRow = Color::Hex(0xF3E2F7);

// The language toggles show each language in its own words, in stored-number order.
constexpr const char* kEndonyms[] = {"English", "Français", "Deutsch",  "Español", "Italiano",
                                     "Русский", "Português", "Türkçe", "한국어",   "日本語",
                                     "简体中文", "繁體中文", "Bahasa Indonesia", "Tiếng Việt", "ไทย"};

// The closing state removes the popup once it has played.
class EndWindow : public StateMachineBehaviour {
public:
    // The animator sits on the popup's root, so this takes away the dim, the panel and everything
    // on them together.
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Destroy(animator.gameObject()); }
};

// Open runs into Idle by itself; the Off trigger leads to Close from whatever state is playing,
// even a half-finished Open. Close may not re-enter itself, so a second Off during the closing
// does not start it again. Gone has no tracks: it is there to give Close a state to leave for,
// since leaving Close is what fires EndWindow. The track paths "Panel" and "Dim" must match the
// object names made in Frame.
void RegisterController() {
    AnimatorControllers::Register(
        {.name = kController,
         .parameters = {Trigger("Off")},
         .states = {{.name = "Open",
                     .length = kOpen,
                     .tracks = {Track::Scale("Panel", {{0, {0.6f, 0.6f, 1}}, {kOpen * 0.7f, {1.05f, 1.05f, 1}}, {kOpen, {1, 1, 1}}}),
                                Track::Alpha("Dim", {{0, 0.f}, {kOpen, kDim.a}})}},
                    {.name = "Idle", .loop = true, .length = 1},
                    {.name = "Close",
                     .length = kClose,
                     .tracks = {Track::Scale("Panel", {{0, {1, 1, 1}}, {kClose, {0.5f, 0.5f, 1}}}),
                                Track::Alpha("Dim", {{0, kDim.a}, {kClose, 0.f}})},
                     .hooks = {Hook<EndWindow>()}},
                    {.name = "Gone"}},
         .transitions = {{.from = "Open", .to = "Idle", .hasExitTime = true},
                         {.from = kAnyState, .to = "Close", .conditions = {If("Off")}, .canTransitionToSelf = false},
                         {.from = "Close", .to = "Gone", .hasExitTime = true}}});
}

// One term stands for the whole table: if Menu_Settings is known, the menu terms count as loaded
// and the table is not read again.
void EnsureTerms() {
    if (!Localization::HasTerm("Menu_Settings")) Localization::LoadTable(kMenuTerms);
}

// Both anchors go to the same point, so the rectangle keeps its own size and pos is an offset from
// that point of the parent, its centre by default.
void At(RectTransform* rt, Vector2 pos, Vector2 anchor = {0.5f, 0.5f}) {
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
}

// The text starts empty and is filled through Localize; with an empty term no Localize is added
// and the caller supplies one or sets the text. The size is an upper limit, as best fit shrinks
// long translations into the box. Raycasts are off so that a label never takes the press meant for
// the control under it.
Text* Label(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 box, Vector2 pos,
            Color colour = kInk) {
    Text* t = CreateText(parent, name, "", size, box, colour);
    t->alignment = TextAnchor::MiddleCenter;
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = size;
    t->raycastTarget = false;
    At(t->rectTransform(), pos);
    if (!term.empty()) t->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return t;
}

// A button with a term on it: the popup's click feedback, then its work.
Button* TermButton(Transform* parent, const std::string& name, const std::string& term, Vector2 size, Vector2 pos,
                   Color colour, PopupSetting* popup, std::function<void()> action) {
    Button* b = CreateButton(parent, name, size, "", colour, 34);
    At(RectOf(b), pos);
    // Relies on CreateButton making its text the first child; putting another child before it
    // would break this lookup.
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = 34;
    label->gameObject()->AddComponent<Localize>()->SetTerm(term);
    // The listener keeps a Ptr instead of the raw pointer and tests it at click time, so a click
    // that arrives after the popup has gone does nothing. The feedback runs before the action
    // because the action may close the popup.
    Ptr<PopupSetting> owner(popup);
    b->onClick.AddListener([owner, action = std::move(action)] {
        if (!owner) return;
        owner->OnButtonClick();
        action();
    });
    return b;
}

// The dimmed screen, the panel with its header and a close button; the animator goes on last so that
// every track finds its object.
Transform* Frame(GameObject& root, Vector2 size, const std::string& titleTerm, PopupSetting* popup) {
    // The terms must be loaded before the first label or button below asks for one.
    EnsureTerms();
    auto* rt = root.AddComponent<RectTransform>();
    // Anchors in opposite corners with no extra size stretch the root over its whole parent, so
    // the dim covers the screen at any resolution.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    CreateStretchedImage(root.transform(), "Dim", kDim)->raycastTarget = true;  // nothing beneath takes presses
    // The border is the parent and the body lies on it, 7 units smaller on each side: a 600 by 860
    // popup gets a 614 by 874 edge. This object carries the name "Panel", so the scale tracks move
    // body, header and content as one.
    Image* edge = CreateImage(root.transform(), "Panel", {size.x + 14, size.y + 14}, kEdge);
    Image* body = CreateImage(edge->transform(), "Body", size, kPanel);
    body->raycastTarget = true;
    Image* header = CreateImage(edge->transform(), "Header", {size.x * 0.8f, 92}, kHeader);
    // The header straddles the top of the body. For a height of 860 its centre is at 422, and
    // being 92 high it reaches 468, 38 above the body's edge at 430.
    At(header->rectTransform(), {0, size.y / 2 - 8});
    Label(header->transform(), "Title", titleTerm, 46, {size.x * 0.74f, 84}, {0, 0}, Color::white());
    Ptr<PopupSetting> owner(popup);
    Button* close = TermButton(edge->transform(), "Close", "Menu_CloseMark", {76, 76}, {size.x / 2 - 20, size.y / 2 - 20},
                               kStop, popup, [owner] {
                                   if (owner) owner->OffPopupSetting();
                               });
    (void)close;
    // Callers place their content on the edge image, not on the body, so positions count from the
    // panel's centre and the content is drawn after the body.
    return edge->transform();
}

void Animate(GameObject& root) { root.AddComponent<Animator>()->SetController(kController); }

// A row with a name and an on/off switch; the switch reports to the popup.
Toggle* SwitchRow(Transform* panel, const std::string& name, const std::string& term, float y, Image** icon,
                  std::function<void(Toggle*)> changed) {
    // The row's icon goes out through the icon parameter while the switch is the return value.
    // Callers reuse one variable for several rows, so they must store the icon before building the
    // next row.
    Image* row = CreateImage(panel, name, {500, 96}, kRow);
    At(row->rectTransform(), {0, y});
    *icon = CreateImage(row->transform(), "Icon", {64, 64}, kHeader);
    At((*icon)->rectTransform(), {-200, 0});
    Label(row->transform(), "Name", term, 34, {250, 80}, {-30, 0});
    Toggle* toggle = CreateToggle(row->transform(), "Switch", {80, 64}, "");
    At(RectOf(toggle), {180, 0});
    // The new on/off value is dropped and the toggle itself is passed on, which lets one handler
    // serve several switches and tell them apart by pointer.
    Ptr<Toggle> self(toggle);
    toggle->onValueChanged.AddListener([self, changed = std::move(changed)](bool) {
        if (self) changed(self.get());
    });
    return toggle;
}

// A template because SetupPopup and GamePausePopup each bring their own ChangeToggle; the returned
// function holds the popup by Ptr and falls silent once it is gone.
template <class Popup>
std::function<void(Toggle*)> ToChange(Popup* popup) {
    Ptr<Popup> owner(popup);
    return [owner](Toggle* t) {
        if (owner) owner->ChangeToggle(t);
    };
}

// The popup component comes first because Frame and the buttons need its pointer. Rows are 96 high
// and 110 apart, leaving gaps of 14; the buttons below are 84 high and 100 apart, leaving 16. The
// lowest button ends at -412, inside the body's bottom edge at -430, so another entry needs a
// taller panel.
void BuildSetup(GameObject& root) {
    auto* popup = root.AddComponent<SetupPopup>();
    Transform* panel = Frame(root, {600, 860}, "Menu_Settings", popup);
    Image* icon = nullptr;
    popup->_soundBGM = Ptr<Toggle>(SwitchRow(panel, "Music", "Menu_Music", 270, &icon, ToChange(popup)));
    popup->_soundBGMImageobj = Ptr<Image>(icon);
    popup->_soundSFX = Ptr<Toggle>(SwitchRow(panel, "Sound", "Menu_Sound", 160, &icon, ToChange(popup)));
    popup->_soundSFXImageobj = Ptr<Image>(icon);
    popup->_push = Ptr<Toggle>(SwitchRow(panel, "Push", "Menu_Push", 50, &icon, ToChange(popup)));
    popup->_pushImageobj = Ptr<Image>(icon);
    // In each pair the picture for "on" comes first and the one for "off" second; the popup's code
    // indexes them, so keep the order.
    popup->_bgmImage = {Sprites::Get("Menu_Music_On"), Sprites::Get("Menu_Music_Off")};
    popup->_sfxImage = {Sprites::Get("Menu_Sound_On"), Sprites::Get("Menu_Sound_Off")};
    popup->_pushImage = {Sprites::Get("Menu_Push_On"), Sprites::Get("Menu_Push_Off")};
    Ptr<SetupPopup> owner(popup);
    // Turns a method of the popup into a button action. The inner lambda copies both the Ptr and
    // the method pointer, so it stays valid after this builder has returned.
    auto act = [owner](void (SetupPopup::*op)()) {
        return [owner, op] {
            if (owner) (owner.get()->*op)();
        };
    };
    TermButton(panel, "Language", "Menu_Language", {420, 84}, {0, -70}, kCalm, popup, act(&SetupPopup::OnClickLanguage));
    TermButton(panel, "Guide", "Menu_BlockGuide", {420, 84}, {0, -170}, kCalm, popup, act(&SetupPopup::OnClickTutorial));
    TermButton(panel, "Privacy", "Menu_Privacy", {420, 84}, {0, -270}, kCalm, popup, act(&SetupPopup::OnClickPrivacyPoilicy));
    TermButton(panel, "Support", "Menu_Support", {420, 84}, {0, -370}, kGo, popup, act(&SetupPopup::OnClickServiceCenter));
    Animate(root);
}

void BuildLanguage(GameObject& root) {
    auto* popup = root.AddComponent<LanguagePopup>();
    // The group sits with the popup so that the popup marks the current language before the group looks.
    auto* group = root.AddComponent<ToggleGroup>();
    Transform* panel = Frame(root, {640, 1000}, "Menu_Language", popup);
    Ptr<LanguagePopup> owner(popup);
    // Index i stands for stored language number i + 1, so kEndonyms, NameOf and this bound of 15
    // must change together.
    for (int i = 0; i < 15; ++i) {
        const std::string name(languages::NameOf(i + 1));
        Toggle* toggle = CreateToggle(panel, name, {280, 86}, kEndonyms[i], group, 30);
        // Two columns, filled left to right. Index 0 lands at (-150, 360), index 1 at (150, 360),
        // and index 14 at (-150, -340), alone in the eighth row.
        At(RectOf(toggle), {i % 2 == 0 ? -150.f : 150.f, 360.f - 100.f * float(i / 2)});
        // Added in loop order, so position i in the popup's list is the language with number i +
        // 1.
        popup->_language.emplace_back(toggle);
        Ptr<Toggle> self(toggle);
        toggle->onValueChanged.AddListener([owner, self](bool) {
            if (owner && self) owner->LanguageSave(self.get());
        });
    }
    Animate(root);
}

// Stay and the corner close button end in the same OffPopupSetting; only Exit and MoreGames call
// methods of this popup's own.
void BuildExit(GameObject& root) {
    auto* popup = root.AddComponent<GameExitPopup>();
    Transform* panel = Frame(root, {600, 520}, "Menu_ExitTitle", popup);
    Label(panel, "Question", "Menu_ExitQuestion", 38, {520, 140}, {0, 90});
    Ptr<GameExitPopup> owner(popup);
    TermButton(panel, "Exit", "Menu_Exit", {240, 96}, {-130, -70}, kStop, popup, [owner] {
        if (owner) owner->OnClickGameExit();
    });
    TermButton(panel, "Stay", "Menu_Stay", {240, 96}, {130, -70}, kGo, popup, [owner] {
        if (owner) owner->OffPopupSetting();
    });
    TermButton(panel, "MoreGames", "Menu_MoreGames", {500, 84}, {0, -190}, kCalm, popup, [owner] {
        if (owner) owner->OnClickMoreGame();
    });
    Animate(root);
}

// The same switch rows as in the settings, without push. The icon variable is again stored between
// the two calls, before the second row overwrites it.
void BuildPause(GameObject& root) {
    auto* popup = root.AddComponent<GamePausePopup>();
    Transform* panel = Frame(root, {600, 700}, "Menu_Pause", popup);
    Image* icon = nullptr;
    popup->_soundBGM = Ptr<Toggle>(SwitchRow(panel, "Music", "Menu_Music", 190, &icon, ToChange(popup)));
    popup->_soundBGMImage = Ptr<Image>(icon);
    popup->_soundSFX = Ptr<Toggle>(SwitchRow(panel, "Sound", "Menu_Sound", 80, &icon, ToChange(popup)));
    popup->_soundSFXImage = Ptr<Image>(icon);
    popup->_bgmImage = {Sprites::Get("Menu_Music_On"), Sprites::Get("Menu_Music_Off")};
    popup->_sfxImage = {Sprites::Get("Menu_Sound_On"), Sprites::Get("Menu_Sound_Off")};
    Ptr<GamePausePopup> owner(popup);
    TermButton(panel, "Resume", "Menu_Resume", {420, 90}, {0, -50}, kGo, popup, [owner] {
        if (owner) owner->OffPopupSetting();
    });
    TermButton(panel, "Replay", "Menu_Replay", {420, 90}, {0, -155}, kCalm, popup, [owner] {
        if (owner) owner->OnClickRePlay();
    });
    TermButton(panel, "Map", "Menu_GoMap", {420, 90}, {0, -260}, kStop, popup, [owner] {
        if (owner) owner->OnClickGoMain();
    });
    Animate(root);
}

void BuildTextLog(GameObject& root) {
    auto* popup = root.AddComponent<TextLogPopup>();
    Transform* panel = Frame(root, {560, 400}, "Menu_Notice", popup);
    // The empty term keeps Label from adding a Localize of its own, so the one added here is the
    // only one, and the popup holds it to choose the message later.
    popup->_localization = Ptr<Localize>(Label(panel, "Message", "", 36, {480, 140}, {0, 30})->gameObject()->AddComponent<Localize>());
    Ptr<TextLogPopup> owner(popup);
    TermButton(panel, "Ok", "Menu_Ok", {240, 90}, {0, -120}, kGo, popup, [owner] {
        if (owner) owner->OffPopupSetting();
    });
}

// Unlike the text log, the question is fixed, so Label binds its term directly and the popup keeps
// no reference to it. Cancel just closes; only Load starts any work.
void BuildLoadQuestion(GameObject& root) {
    auto* popup = root.AddComponent<LoadQuestionPopup>();
    Transform* panel = Frame(root, {560, 420}, "Menu_Notice", popup);
    Label(panel, "Question", "LoadDataSelect", 36, {480, 140}, {0, 40});
    Ptr<LoadQuestionPopup> owner(popup);
    TermButton(panel, "Load", "Menu_Ok", {220, 90}, {-120, -120}, kGo, popup, [owner] {
        if (owner) owner->OnClickLoadButton();
    });
    TermButton(panel, "Cancel", "Menu_Cancel", {220, 90}, {120, -120}, kStop, popup, [owner] {
        if (owner) owner->OffPopupSetting();
    });
}

// A round button in the top-right corner of its own canvas that asks the scene's host.
void CornerButton(const char* name, const char* sprite, void (PopupManager::*open)()) {
    Canvas* canvas = CreateCanvas(std::string(name) + "Canvas", kCornerCanvasOrder);
    Button* b = CreateButton(canvas->transform(), name, {92, 92}, "", Color::white());
    // Anchored to the top-right corner. The centre is 66 in from both edges, so a button 92 wide
    // keeps a margin of 20.
    At(RectOf(b), {-66, -66}, {1, 1});
    // Without the sprite the button keeps its plain white image and still works.
    if (const Sprite* s = Sprites::Get(sprite)) b->gameObject()->GetComponent<Image>()->sprite = s;
    b->onClick.AddListener([open] {
        PopupSetting::PlaySound(&SoundManager::ButtonPush);
        // The host is looked up at each press, not captured, because the button may be made before
        // the host. With a popup already showing, the press only makes its sound, so corner popups
        // never stack on another one.
        if (PopupManager* host = PopupManager::Find(); host && !host->TopPopup()) (host->*open)();
    });
}

}  // namespace

void RegisterMenuPopups() {
    // The six templates are registered together, so the first name answers for all of them and for
    // the controller.
    if (Templates::Has("Popup_Setup_AOS")) return;
    RegisterController();
    Templates::Register("Popup_Setup_AOS", BuildSetup);
    Templates::Register("Popup_Language", BuildLanguage);
    Templates::Register("Pop_GameExit", BuildExit);
    Templates::Register("Popup_GamePause", BuildPause);
    Templates::Register("Popup_TextLog", BuildTextLog);
    Templates::Register("Popup_LoadQuestion", BuildLoadQuestion);
    RegisterShowcase("Showcase_Settings", [](PopupManager& h) { h.OnClickSetup(); }, "MainScene");
    RegisterShowcase("Showcase_Language", [](PopupManager& h) { h.OnClickLanguage(); }, "MainScene");
    RegisterShowcase("Showcase_Exit", [](PopupManager& h) { h.OnBackKey(); }, "MainScene");
    RegisterShowcase("Showcase_Pause", [](PopupManager& h) { h.OnGamePause(); });
}

// Popups built elsewhere get the same frame through here. Their terms are loaded by Frame, but the
// controller AnimateMenu uses comes from RegisterMenuPopups, which has to run first.
Transform* MenuFrame(GameObject& root, Vector2 size, const std::string& titleTerm, PopupSetting* popup) {
    return Frame(root, size, titleTerm, popup);
}

Text* MenuLabel(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 box, Vector2 pos) {
    return Label(parent, name, term, size, box, pos);
}

Button* MenuButton(Transform* parent, const std::string& name, const std::string& term, Vector2 size, Vector2 pos,
                   MenuColour colour, PopupSetting* popup, std::function<void()> action) {
    // Stop is the fallback of the chain, so a new MenuColour value would come out red until it
    // gets a case here.
    const Color c = colour == MenuColour::Go ? kGo : colour == MenuColour::Calm ? kCalm : kStop;
    return TermButton(parent, name, term, size, pos, c, popup, std::move(action));
}

void AnimateMenu(GameObject& root) { Animate(root); }

// The second argument is a sprite name; the same string also serves as a term for the popup's
// title, but the two are looked up in different places.
void AddMapMenuButton() { CornerButton("SettingsButton", "Menu_Settings", &PopupManager::OnClickSetup); }
void AddPauseButton() { CornerButton("PauseButton", "Menu_Pause", &PopupManager::OnGamePause); }

}  // namespace scenes
