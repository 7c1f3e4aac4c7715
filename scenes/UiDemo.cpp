/*
 * Builds a demo screen with a scrolling list, a name field, language toggles, an animated star, a
 * board of clickable world sprites and a popup. One controller object holds the shared state; the
 * build functions hand it pointers to the labels and popup parts they create, and input listeners
 * call its methods. Those methods store the new value and then re-localize the matching label,
 * whose callback reads the value back from the controller. Text therefore changes along the same
 * path for a new value as for a new language. The animator controllers have to be registered
 * before the scene is built, because its animators refer to them by name.
 */
#include "scenes/UiDemo.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;

// Colours, sizes and timings of the demo, in one place.
constexpr int kRows = 200;
// Height of one list step, gap included: a cell is 6 less than this and the grid spacing adds the
// 6 back.
constexpr float kRowHeight = 64;
constexpr Vector2 kListSize{600, 380};
constexpr int kBoardColumns = 6, kBoardRows = 2;
constexpr float kTile = 1.0f;               // world units between tiles (100 pixels)
constexpr Vector2 kBoardCentre{0, -3.6f};   // world units; the popup's dialog lies over it
const Color kInk = Color::Hex(0x2B2D42);
const Color kPaper = Color::Hex(0xF4F1E8);
const Color kAccent = Color::Hex(0xEF8354);
const Color kCalm = Color::Hex(0x4F7CAC);
const Color kGlow = Color::Hex(0xFFB38A);
const Color kRowA = Color::Hex(0xFFFFFF);
const Color kRowB = Color::Hex(0xE8ECF4);
// Equals the length of the popup's Open state, so the blocker finishes darkening as the dialog
// settles.
constexpr float kPopupFade = 0.25f;
constexpr float kBlockerAlpha = 0.55f;

// The popup's own closing hook: once its closing state is left, the whole popup goes.
struct HidePopupOnExit : StateMachineBehaviour {
    void OnStateExit(Animator& a, const AnimatorStateInfo&) override {
        // The animator sits on the dialog, so its parent is the popup root. Switching that off
        // takes the blocker away along with the dialog.
        if (Transform* p = a.transform()->parent()) p->gameObject()->SetActive(false);
    }
};

void RegisterControllers() {
    // Open overshoots to 1.05 at 0.18 s and settles at 1, then hands over to Idle. Off leads from
    // there to Close, which shrinks the dialog for 0.2 s and moves on to End. End has no tracks of
    // its own; it gives Close a state to leave for, and that exit is what runs the hiding hook.
    // Because Close may not transition to itself, a second Off during the shrink does not restart
    // it.
    AnimatorControllers::Register(
        {.name = "UiDemo_Popup",
         .parameters = {Trigger("Off")},
         .states = {{.name = "Open",
                     .length = 0.25f,
                     .tracks = {Track::Scale("", {{0, {0.6f, 0.6f, 1}}, {0.18f, {1.05f, 1.05f, 1}}, {0.25f, {1, 1, 1}}})}},
                    {.name = "Idle", .loop = true, .length = 1},
                    {.name = "Close",
                     .length = 0.2f,
                     .tracks = {Track::Scale("", {{0, {1, 1, 1}}, {0.2f, {0.5f, 0.5f, 1}}})},
                     .hooks = {Hook<HidePopupOnExit>()}},
                    {.name = "End"}},
         .transitions = {{.from = "Open", .to = "Idle", .hasExitTime = true},
                         {.from = kAnyState, .to = "Close", .conditions = {If("Off")}, .canTransitionToSelf = false},
                         {.from = "Close", .to = "End", .hasExitTime = true}}});
    // Scale and colour end on the values they start with, and -360 degrees looks the same as 0, so
    // the loop has no visible jump. The event at time 0 calls the operation that LoopCounter
    // registers under the same name.
    AnimatorControllers::Register(
        {.name = "UiDemo_Spinner",
         .states = {{.name = "Spin",
                     .loop = true,
                     .length = 1.2f,
                     .tracks = {Track::Rotation("", {{0, 0}, {1.2f, -360}}),
                                Track::Scale("", {{0, {1, 1, 1}}, {0.6f, {1.25f, 1.25f, 1}}, {1.2f, {1, 1, 1}}}),
                                Track::Colour("", {{0, Color::white()}, {0.6f, kGlow}, {1.2f, Color::white()}})},
                     .events = {{0, "OnLoop"}}}}});
}

// A label that shows a term's text followed by a value, and follows the language.
Localize* TermWithValue(Text* label, const std::string& term, std::function<std::string()> value) {
    // The Localize component lives on a child object and writes to the label through the callback
    // below, instead of sitting on the label itself.
    GameObject* holder = CreateUiObject(label->gameObject()->name + "Term", label->transform());
    auto* loc = holder->AddComponent<Localize>();
    Ptr<Text> target(label);
    // The value is asked for at every localization, not stored, so OnLocalize(true) is enough to
    // show a changed number. With a term text of "Row" and a value of " 7" the label reads "Row
    // 7"; the value brings its own separator.
    loc->target = [target, value](const std::string& text) {
        if (target) target->text = text + value();
    };
    // The callback is in place before the term is set, so text produced from here on already goes
    // through it.
    loc->SetTerm(term);
    return loc;
}

// Both anchors are the same point, so the box keeps its given size whatever the parent's size. The
// text starts empty and is filled by a Localize that the caller attaches.
Text* Label(Transform* parent, const std::string& name, int size, Vector2 box, Vector2 anchor, Vector2 pos) {
    Text* t = CreateText(parent, name, "", size, box, kInk);
    t->rectTransform()->SetAnchors(anchor, anchor);
    t->rectTransform()->SetAnchoredPosition(pos);
    return t;
}

void Place(RectTransform* rt, Vector2 anchor, Vector2 pos) {
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
}

// A button whose white label shows a term, placed at an anchor.
Button* TermButton(Transform* parent, const std::string& name, Vector2 size, const std::string& term, Color colour,
                   int fontSize, Vector2 anchor, Vector2 pos) {
    Button* b = CreateButton(parent, name, size, "", colour, fontSize);
    Place(RectOf(b), anchor, pos);
    // Relies on the button's label being its first child.
    Text* label = b->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    label->color = Color::white();
    label->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return b;
}

// Counts the spinner's loops through its animation event.
class LoopCounter : public Behaviour {
public:
    int loops = 0;
    Ptr<Localize> label;
    void Awake() override {
        // The name must match the event in the spinner's controller. The label is assigned after
        // this component is created, hence the check: a loop is counted even when there is nothing
        // to show it on yet.
        RegisterOperation("OnLoop", [this] {
            ++loops;
            if (label) label->OnLocalize(true);
        });
    }
};

// The demo's state: the picked row, the greeting, the board's taps, the popup.
class UiDemoController : public Behaviour {
public:
    // 0 means that no row is picked yet; row numbers start at 1.
    int picked = 0;
    int boardTaps = 0;
    std::string name;
    Ptr<Localize> pickedLabel, greeting, tapsLabel;
    Ptr<GameObject> popup;
    Ptr<Animator> dialog;
    Ptr<Image> blocker;

    // Stores the row, refreshes the label, then flashes the row in the accent colour and fades it
    // back over 0.6 s.
    void Pick(int row, Image* rowImage) {
        picked = row;
        if (pickedLabel) pickedLabel->OnLocalize(true);
        // A fade left from an earlier pick would go on writing the colour and fight the new flash,
        // so it is stopped first.
        Tweens::Kill(rowImage);
        rowImage->color = kAccent;
        // The end colour uses the same odd/even rule as BuildList, so row 3 returns to kRowB and
        // row 4 to kRowA. Change both places together.
        Tweens::Colour(rowImage, row % 2 ? kRowB : kRowA, 0.6f).SetEase(Ease::InQuad);
    }
    void TapBoard() {
        ++boardTaps;
        if (tapsLabel) tapsLabel->OnLocalize(true);
    }
    // Takes the text as entered; an empty name is valid and makes the greeting show its term
    // alone.
    void Greet(const std::string& who) {
        name = who;
        if (greeting) greeting->OnLocalize(true);
    }
    void OpenPopup() {
        // The popup stays active until its closing state has been left, so a press during the
        // closing animation is ignored as well.
        if (!popup || popup->activeSelf()) return;
        popup->SetActive(true);
        if (blocker) {
            // Opening starts from a clear blocker, whatever alpha it had before, and rises to
            // kBlockerAlpha.
            blocker->color.a = 0;
            Tweens::Fade(blocker.get(), kBlockerAlpha, kPopupFade).SetEase(Ease::OutQuad);
        }
    }
    // Only starts the closing: the popup object is switched off later, by the hook on the Close
    // state. Hiding it here would cut the animation short.
    void ClosePopup() {
        if (dialog) dialog->SetTrigger("Off");
        // The 0.2 s matches the length of the Close state, so the blocker is clear when the popup
        // disappears.
        if (blocker) Tweens::Fade(blocker.get(), 0, 0.2f);
    }
};

// A tile of the board: a world sprite with a collider, which the popup must shield.
class BoardTile : public Behaviour, public IPointerClickHandler {
public:
    Ptr<UiDemoController> demo;
    Color idle;
    void OnPointerClick(PointerEventData&) override {
        if (demo) demo->TapBoard();
        auto* r = gameObject()->GetComponent<SpriteRenderer>();
        // Stops the fade of a previous click, so quick clicks each flash from full white.
        Tweens::Kill(r);
        r->color = Color::white();
        Tweens::Colour(r, idle, 0.4f);
    }
};

// Creates the scene's camera as well as the tiles, then the tap label on the canvas.
void BuildBoard(Transform* canvas, UiDemoController* demo) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 6.4f;
    camera->backgroundColor = kPaper;
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetLocalPosition({kBoardCentre.x, kBoardCentre.y, 0});
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            GameObject* tile = GameObject::Create("Tile", board->transform());
            // Centres the grid on the board's origin: with 6 columns x runs from -2.5 to 2.5, and
            // with 2 rows y is -0.5 or 0.5.
            tile->transform()->SetLocalPosition(
                {(float(c) - (kBoardColumns - 1) / 2.f) * kTile, (float(r) - (kBoardRows - 1) / 2.f) * kTile, 0});
            tile->transform()->SetLocalScale({0.92f, 0.92f, 1});
            auto* sr = tile->AddComponent<SpriteRenderer>();
            sr->sprite = Sprites::Get("Demo/Tile");
            // Neighbouring tiles differ in the parity of r + c, which gives a chequered pattern.
            sr->color = (r + c) % 2 ? kCalm : Color::Lerp(kCalm, Color::white(), 0.35f);
            tile->AddComponent<BoxCollider2D>();
            auto* t = tile->AddComponent<BoardTile>();
            t->demo = demo;
            // Read after the colour is set above, since this is the colour a clicked tile fades
            // back to.
            t->idle = sr->color;
        }
    Text* taps = Label(canvas, "BoardTaps", 30, {600, 44}, {0.5f, 0}, {0, 478});
    Ptr<UiDemoController> d(demo);
    demo->tapsLabel = TermWithValue(taps, "Demo_BoardTaps", [d] { return d ? " " + std::to_string(d->boardTaps) : std::string(); });
}

void BuildLanguageToggles(Transform* canvas) {
    GameObject* row = CreateUiObject("Languages", canvas);
    Place(row->GetComponent<RectTransform>(), {0.5f, 1}, {0, -150});
    auto* group = row->AddComponent<ToggleGroup>();
    struct Choice {
        const char* language;
        const char* label;
        float x;
    };
    for (Choice c : {Choice{"English", "English", -140}, Choice{"Korean", "한국어", 140}}) {
        Toggle* t = CreateToggle(row->transform(), c.language, {240, 56}, c.label, group);
        RectOf(t)->SetAnchoredPosition({c.x, 0});
        // Shows the current language without raising a change, so building the row does not switch
        // languages.
        t->SetIsOnWithoutNotify(Localization::CurrentLanguage() == c.language);
        std::string language = c.language;
        t->onValueChanged.AddListener([language](bool on) {
            // Changing the choice also notifies the toggle that goes off; acting on "on" alone
            // lets just the newly chosen language through.
            if (on) Localization::SetCurrentLanguage(language);
        });
    }
}

void BuildNameField(Transform* canvas, UiDemoController* demo) {
    InputField* field = CreateInputField(canvas, "NameField", {420, 64}, "");
    Place(RectOf(field), {0.5f, 1}, {0, -240});
    field->characterLimit = 16;
    field->placeholder()->gameObject()->AddComponent<Localize>()->SetTerm("Demo_NamePlaceholder");
    Ptr<UiDemoController> d(demo);
    field->onEndEdit.AddListener([d](const std::string& s) {
        if (d) d->Greet(s);
    });
    Text* hello = Label(canvas, "Greeting", 30, {600, 44}, {0.5f, 1}, {0, -306});
    // For the name "Ann" the term is followed by ", Ann!"; before anything is entered nothing is
    // added.
    demo->greeting = TermWithValue(hello, "Demo_Hello", [d] { return d && !d->name.empty() ? ", " + d->name + "!" : std::string(); });
}

void BuildList(Transform* canvas, UiDemoController* demo) {
    ScrollRect* scroll = CreateScrollView(canvas, "List", kListSize, true, Color(1, 1, 1, 0.7f));
    Place(RectOf(scroll), {0.5f, 1}, {0, -540});
    RectTransform* content = scroll->content();
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    // The cell width of 560 plus the side padding of 10 and 30 fills the list's 600. The wider
    // side leaves room for the scrollbar.
    grid->cellSize = {kListSize.x - 40, kRowHeight - 6};
    grid->spacing = {0, 6};
    grid->padding = {10, 30, 8, 8};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    Ptr<UiDemoController> d(demo);
    for (int i = 1; i <= kRows; ++i) {
        Image* row = CreateImage(content->transform(), "Row" + std::to_string(i), {}, i % 2 ? kRowB : kRowA);
        Text* label = CreateText(row->transform(), "Label", "", 28, {300, kRowHeight - 6}, kInk);
        label->alignment = TextAnchor::MiddleLeft;
        Place(label->rectTransform(), {0, 0.5f}, {170, 0});
        TermWithValue(label, "Demo_Row", [i] { return " " + std::to_string(i); });
        Button* pick = TermButton(row->transform(), "Pick", {120, kRowHeight - 18}, "Demo_Pick", kCalm, 24, {1, 0.5f}, {-72, 0});
        Ptr<Image> rowImage(row);
        // The row number is captured by value, so each button keeps its own. The row image is
        // checked along with the controller because Pick uses it without a test.
        pick->onClick.AddListener([d, i, rowImage] {
            if (d && rowImage) d->Pick(i, rowImage.get());
        });
    }
    grid->SetLayout();
    // The content's height comes from the grid once all rows exist; the scroll range depends on
    // it, so rows added later would need this step again.
    content->SetSizeDelta({0, grid->GetPreferredSize().y});

    // A thin bar on the list's right edge.
    RectTransform* track = CreateImage(scroll->transform(), "Scrollbar", {14, 0}, Color(0, 0, 0, 0.12f))->rectTransform();
    track->SetAnchors({1, 0}, {1, 1});
    track->SetPivot({1, 0.5f});
    // The anchors stretch the bar over the list's full height and the -16 takes some off: 380 - 16
    // leaves 364.
    track->SetSizeDelta({14, -16});
    track->SetAnchoredPosition({-6, 0});
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    Image* handle = CreateStretchedImage(track->transform(), "Handle", kCalm);
    bar->SetHandleRect(handle->rectTransform());
    bar->SetTargetGraphic(handle);
    scroll->SetVerticalScrollbar(bar);

    Text* picked = Label(canvas, "Picked", 30, {600, 44}, {0.5f, 0}, {0, 522});
    // Row 0 is never built, so a picked value of 0 can stand for no choice and shows ": -".
    demo->pickedLabel = TermWithValue(picked, "Demo_Picked", [d] { return d && d->picked ? " " + std::to_string(d->picked) : std::string(": -"); });
}

void BuildSpinner(Transform* canvas) {
    Image* star = CreateImage(canvas, "Spinner", {96, 96}, Color::white(), Sprites::Get("Demo/Star"));
    Place(star->rectTransform(), {0, 0}, {80, 90});
    // The counter is added ahead of the animator, so that it is there to receive the animation's
    // loop events.
    auto* counter = star->gameObject()->AddComponent<LoopCounter>();
    star->gameObject()->AddComponent<Animator>()->SetController("UiDemo_Spinner");
    Text* loops = Label(canvas, "Loops", 30, {200, 44}, {0, 0}, {240, 90});
    loops->alignment = TextAnchor::MiddleLeft;
    Ptr<LoopCounter> c(counter);
    counter->label = TermWithValue(loops, "Demo_Loops", [c] { return c ? " " + std::to_string(c->loops) : std::string(); });
}

void BuildPopup(UiDemoController* demo) {
    // Order 10 puts this canvas over the demo canvas, which has order 0.
    Canvas* canvas = CreateCanvas("PopupCanvas", 10);
    GameObject* popup = CreateUiObject("Popup", canvas->transform());
    auto* rt = popup->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // Built with its full alpha and with the popup left active: the scene starts with the popup
    // open, without the fade that OpenPopup runs.
    Image* blocker = CreateStretchedImage(popup->transform(), "Blocker", Color(0, 0, 0, kBlockerAlpha));
    Image* dialog = CreateImage(popup->transform(), "Dialog", {560, 300}, Color::white());
    Place(dialog->rectTransform(), {0.5f, 0}, {0, 300});
    dialog->gameObject()->AddComponent<Outline>()->effectColor = kInk;
    Text* text = CreateText(dialog->transform(), "Message", "", 32, {480, 120}, kInk);
    Place(text->rectTransform(), {0.5f, 0.5f}, {0, 50});
    text->gameObject()->AddComponent<Localize>()->SetTerm("Demo_PopupText");
    Button* close = TermButton(dialog->transform(), "Close", {240, 80}, "Demo_Close", kAccent, 32, {0.5f, 0}, {0, 64});
    Ptr<UiDemoController> d(demo);
    close->onClick.AddListener([d] {
        if (d) d->ClosePopup();
    });
    auto* anim = dialog->gameObject()->AddComponent<Animator>();
    anim->SetController("UiDemo_Popup");
    // These three pointers are what OpenPopup and ClosePopup work on; until they are set, both
    // methods do nothing.
    demo->popup = popup;
    demo->dialog = anim;
    demo->blocker = blocker;
}

void BuildScene() {
    Sprites::LoadManifest("Sprites/Demo/manifest");
    Localization::LoadTable("Terms/UiDemo");
    // The check needs the table loaded just above, and the language toggles built below read the
    // result to decide which one is on.
    if (!Localization::HasLanguage(Localization::CurrentLanguage())) Localization::SetCurrentLanguage("English");
    // Created before any of the interface, because the build functions store their labels in it
    // and capture it in their listeners.
    auto* demo = GameObject::Create("UiDemo")->AddComponent<UiDemoController>();

    Canvas* canvas = CreateCanvas("DemoCanvas", 0);
    Transform* root = canvas->transform();
    Text* title = Label(root, "Title", 52, {640, 70}, {0.5f, 1}, {0, -70});
    title->gameObject()->AddComponent<Localize>()->SetTerm("Demo_Title");
    BuildLanguageToggles(root);
    BuildNameField(root, demo);
    BuildList(root, demo);
    BuildSpinner(root);
    BuildBoard(root, demo);

    Button* open = TermButton(root, "Open", {320, 84}, "Demo_Open", kCalm, 32, {0.5f, 0}, {150, 90});
    Ptr<UiDemoController> d(demo);
    open->onClick.AddListener([d] {
        if (d) d->OpenPopup();
    });

    BuildPopup(demo);
}

}  // namespace

void RegisterUiDemo() {
    RegisterControllers();
    SceneManager::Register(kUiDemoScene, BuildScene);
}

}  // namespace scenes
