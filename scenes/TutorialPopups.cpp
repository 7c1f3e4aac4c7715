// The help popups' templates: the mini tutorial with its animated pictures and the tutorial book.
#include <algorithm>
#include <string>
#include <vector>

#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "frontend/TutorialPopups.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "scenes/MenuPopups.h"
#include "scenes/PopupScene.h"
#include "scenes/TutorialScene.h"
#include "scenes/TutorialPictureFx.h"

namespace scenes {
namespace {

using namespace engine;
using namespace engine::ui;

constexpr const char* kPictureController = "MiniTutorial";
constexpr float kLoop = 2.4f;  // one showing of a picture
constexpr float kBlock = 74;   // a block's side in the pictures
constexpr int kPages = 36;

// The matched group of a picture: its cells in blocks from the one that completes it (y up), which drops
// in from the cell above, or appears in place where a block stands above it.
enum class Shape { Three, Four, Five, L, T, Plus };
struct ShapeCells {
    std::vector<Vector2> cells;
    bool drops;
};
const ShapeCells& CellsOf(Shape shape) {
    static const ShapeCells kShapes[] = {
        {{{-2, 0}, {-1, 0}}, true},
        {{{-3, 0}, {-2, 0}, {-1, 0}}, true},
        {{{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}}, true},
        {{{-2, 0}, {-1, 0}, {0, -1}, {0, -2}}, true},
        {{{-1, 0}, {1, 0}, {0, -1}, {0, -2}}, true},
        {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, false},
    };
    return kShapes[int(shape)];
}

// What a picture shows: a group matched by its last block, and beside it the kind the page is about,
// which a special appears as and an obstacle breaks as.
struct Page {
    const char* colour;   // of the matched blocks
    const char* feature;  // the kind's picture; null for a plain match
    bool appears;         // made by the match (specials), else broken by it
    Shape shape = Shape::Three;
    float strikesAt = 0;     // a colour bomb's bolts leave it then; 0 for none
    bool clearsAll = false;  // the bomb takes every block, not only its colour's
};

// The pages by mini-tutorial number: what each stage with a mini tutorial brings in.
const Page kPageTable[kPages] = {
    {"RED", nullptr, false},                         // 0 three in a row
    {"RED", "Block_HORIZONTAL_RED", true, Shape::Four}, // 1 four: a rocket
    {"BLUE", "Block_RHOMBUS_BLUE", true, Shape::L},   // 2 an L of five: a bomb
    {"GREEN", "Block_X_GREEN", true, Shape::T},       // 3 a T of five: an X bomb
    {"YELLOW", "Block_COLOR_BOMB", true, Shape::Five, 1.4f}, // 4 five in a row: a colour bomb
    {"PURPLE", "Block_RHOMBUS_PURPLE", false},       // 5 two specials swapped together
    {"ORANGE", "Block_RHOMBUS_ORANGE", true, Shape::Plus}, // 6 a plus of five: a bomb too
    {"BLUE", "Obstacle_ICE_HP1", false},             // 7 ice
    {"GREEN", "Obstacle_JAIL", false},               // 8 jail
    {"RED", "Obstacle_BOX_HP2", false},              // 9 boxes of several hits
    {"YELLOW", "Obstacle_OAK_HP3", false},           // 10 oak
    {"RED", "Obstacle_BOX_COLOR_RED_HP1", false},    // 11 coloured boxes
    {"GREEN", "Obstacle_JAM", true},                 // 12 jam
    {"BLUE", "Obstacle_DROP_RELIC1", false},         // 13 relics
    {"ORANGE", "Obstacle_LAVA_HP1", false},          // 14 lava
    {"PURPLE", "Obstacle_BANDAGE_HP1", false},       // 15 bandages
    {"YELLOW", "Big_TABLET_0", true},                // 16 tablets
    {"YELLOW", "Obstacle_GOLD_HP1", false},          // 17 gold
    {"RED", "Obstacle_CHAMELEON_RED", false},        // 18 the chameleon
    {"BLUE", "Obstacle_SHIELD_HP1", false},          // 19 shields
    {"GREEN", "Obstacle_CLAM_HP2", false},           // 20 clams
    {"RED", "Big_BIG_SIDE_COLOR_RED", false},        // 21 coloured big boxes
    {"PURPLE", "Obstacle_ACTINIARIA", false},        // 22 the anemone
    {"BLUE", "Block_VERTICAL_BLUE", false},          // 23 specials waiting on the board
    {"GREEN", "Marker_Gravity_LEFT", true},          // 24 sideways falls
    {"ORANGE", "Obstacle_DROP_RELIC3", false},       // 25 relics from special cells
    {"RED", "Fx_Booster_HAMMER", true},              // 26 the hammer
    {"BLUE", "Fx_Booster_CROSS", true},              // 27 the cross
    {"GREEN", "Fx_Booster_BOMB", true},              // 28 the bomb booster
    {"YELLOW", "Fx_Booster_COLOR", true, Shape::Three, 1.4f}, // 29 the colour booster
    {"PURPLE", "Block_COLOR_BOMB", false, Shape::Three, 1.15f, true}, // 30 two colour bombs
    {"RED", "Obstacle_TIMEBOMB_ICE_RED", false},     // 31 time bombs
    {"BLUE", "Obstacle_METAL_BOX_HP1", false},       // 32 metal boxes
    {"ORANGE", "Big_GEAR", false},                   // 33 gears
    {"GREEN", "Obstacle_GEAR_CORE", false},          // 34 the gear's core
    {"RED", "Obstacle_TURN_BOX_RED", false},         // 35 turning boxes
};

// The term of a page: the mini tutorial's own, and one of the book's for the number the table leaves out.
std::string PageTerm(int n) {
    const char* term = TutoAnimController::TermOf(n);
    return term ? term : "MiniTutorial_" + std::to_string(n);
}

std::string Page_(int n) { return "Page" + std::to_string(n); }

Image* Picture(Transform* parent, const std::string& name, const char* sprite, Vector2 at, float side = kBlock) {
    Image* image = CreateImage(parent, name, {side, side}, Color::white(), sprite ? Sprites::Get(sprite) : nullptr);
    image->raycastTarget = false;
    image->rectTransform()->SetAnchoredPosition(at);
    return image;
}

std::string BlockOf(const Page& p) { return std::string("Block_NORMAL_") + p.colour; }

// Where the completing block lands, so that the group centres left of the feature.
Vector2 LandingOf(const Page& p) {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (Vector2 c : CellsOf(p.shape).cells) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const float centreX = p.feature ? -80.f : 0.f;
    return {centreX - (minX + maxX) / 2 * kBlock, -30 - (minY + maxY) / 2 * kBlock};
}

ColourBombShow ShowOf(const Page& p) { return {p.colour, p.strikesAt, p.clearsAll, LandingOf(p).x}; }

// A page's pieces: "Row" (the waiting group), "Mover" (the block that completes it) and "Feature".
GameObject* BuildPage(Transform* parent, int n, bool still) {
    const Page& p = kPageTable[n];
    GameObject* page = GameObject::Create(Page_(n), parent);
    page->AddComponent<RectTransform>()->SetSizeDelta({460, 240});
    GameObject* row = GameObject::Create("Row", page->transform());
    row->AddComponent<RectTransform>()->SetAnchoredPosition(LandingOf(p));
    const std::string block = BlockOf(p);
    int i = 0;
    for (Vector2 c : CellsOf(p.shape).cells)
        Picture(row->transform(), "Block" + std::to_string(i++), block.c_str(), {c.x * kBlock, c.y * kBlock});
    // The picture in the book shows the group made; the animated one has its last block come in.
    const Vector2 landing = LandingOf(p);
    Picture(still ? row->transform() : page->transform(), still ? "Last" : "Mover", block.c_str(),
            still ? Vector2{} : landing);
    if (p.feature) Picture(page->transform(), "Feature", p.feature, {170, -30}, 104);
    // The book's still picture has no bolts to strike them.
    if (p.strikesAt > 0 && !still) BuildColourTargets(page->transform(), ShowOf(p));
    page->SetActive(still);
    return page;
}

AnimatorState PictureState(int n) {
    const Page& p = kPageTable[n];
    const std::string page = Page_(n);
    const Vector2 landing = LandingOf(p);
    const Vector3 gap{landing.x, landing.y, 0}, above{landing.x, landing.y + kBlock * 1.4f, 0};
    const Vector3 one{1, 1, 1}, none{0, 0, 1}, big{1.25f, 1.25f, 1};
    AnimatorState s{.name = "Tutorial" + std::to_string(n), .loop = true, .length = kLoop};
    s.tracks = {Track::Active(page, {{0, true}}),
                Track::Alpha(page + "/Mover", {{0, 1.f}, {0.9f, 1.f}, {1.15f, 0.f}, {kLoop, 0.f}}),
                Track::Scale(page + "/Row", {{0, one}, {0.9f, one}, {1.15f, none}, {2.1f, none}, {kLoop, one}})};
    if (CellsOf(p.shape).drops)
        s.tracks.push_back(Track::Position(page + "/Mover", {{0, above}, {0.3f, above}, {0.6f, gap}}));
    else
        s.tracks.push_back(Track::Scale(page + "/Mover", {{0, none}, {0.3f, none}, {0.6f, one}}));
    if (p.feature)
        s.tracks.push_back(p.appears
                               ? Track::Scale(page + "/Feature", {{0, none}, {0.95f, none}, {1.2f, big}, {1.35f, one}, {kLoop, one}})
                               : Track::Scale(page + "/Feature", {{0, one}, {0.95f, one}, {1.1f, big}, {1.4f, none}, {2.1f, none}, {kLoop, one}}));
    if (n == 31) s.events = {{0, "TimeBombStart", {}}, {1.f, "TimeBombUpdate", {}}};
    if (p.strikesAt > 0) AddColourBombShow(s, page, ShowOf(p), kLoop);
    s.hooks.push_back(Hook<PictureExit>(page));
    return s;
}

void RegisterPictureController() {
    if (AnimatorControllers::Has(kPictureController)) return;
    RegisterPictureFxControllers();
    AnimatorController c{.name = kPictureController, .states = {{.name = "Wait", .loop = true, .length = 1}}};
    for (int n = 0; n < kPages; ++n) {
        const std::string trigger = "Tutorial" + std::to_string(n);
        c.parameters.push_back(Trigger(trigger));
        c.states.push_back(PictureState(n));
        c.transitions.push_back({.from = kAnyState, .to = trigger, .conditions = {If(trigger)}, .canTransitionToSelf = false});
    }
    AnimatorControllers::Register(std::move(c));
}

void BuildMiniTutorial(GameObject& root) {
    auto* popup = root.AddComponent<MiniTutorialPopup>();
    Transform* panel = MenuFrame(root, {620, 720}, "Tutorial_MiniTitle", popup);
    GameObject* picture = GameObject::Create("Picture", panel);
    picture->AddComponent<RectTransform>()->SetAnchoredPosition({0, 120});
    for (int n = 0; n < kPages; ++n) BuildPage(picture->transform(), n, false);
    auto* anim = picture->AddComponent<TutoAnimController>();
    Text* bomb = MenuLabel(picture->transform(), "TimeBomb", "", 30, {60, 40}, {188, -48});
    bomb->fontStyle = FontStyle::Bold;
    anim->TimeBombText = bomb;
    anim->TimeBombTurn = 5;
    BuildPictureFx(picture->transform(), *anim);
    Text* text = MenuLabel(panel, "Explanation", PageTerm(kPages - 1), 32, {540, 170}, {-0, -110});
    anim->TutorialText = text->gameObject()->GetComponent<Localize>();
    auto* animator = picture->AddComponent<Animator>();
    animator->SetController(kPictureController);
    popup->_tutorialAnimator = animator;
    Ptr<MiniTutorialPopup> owner(popup);
    MenuButton(panel, "Ok", "Menu_Ok", {240, 88}, {-135, -280}, MenuColour::Go, popup, [owner] {
        if (owner) owner->OffPopupSetting();
    });
    MenuButton(panel, "More", "Tutorial_More", {240, 88}, {135, -280}, MenuColour::Calm, popup, [owner] {
        if (owner) owner->OnClickMoreTutorial();
    });
    AnimateMenu(root);
}

void BuildBook(GameObject& root) {
    auto* popup = root.AddComponent<TutorialPopup>();
    auto* group = root.AddComponent<ToggleGroup>();
    Transform* panel = MenuFrame(root, {660, 1080}, "Menu_BlockGuide", popup);
    GameObject* pages = GameObject::Create("Pages", panel);
    pages->AddComponent<RectTransform>()->SetAnchoredPosition({0, 330});
    Text* text = MenuLabel(panel, "Explanation", "", 30, {580, 130}, {0, 160});
    popup->_tutorialInfo = text->gameObject()->AddComponent<Localize>();
    Ptr<TutorialPopup> owner(popup);
    constexpr int kColumns = 6;
    constexpr float kTab = 90;
    for (int n = 0; n < kPages; ++n) {
        GameObject* content = BuildPage(pages->transform(), n, true);
        content->SetActive(false);
        Toggle* tab = CreateToggle(panel, "Tab" + std::to_string(n), {kTab, kTab}, "", group);
        RectOf(tab)->SetAnchoredPosition({(float(n % kColumns) - 2.5f) * (kTab + 6), 50.f - float(n / kColumns) * (kTab + 6)});
        const Page& p = kPageTable[n];
        const std::string icon = p.feature ? p.feature : BlockOf(p);
        Picture(tab->transform()->GetChild(0), "Icon", icon.c_str(), {}, kTab * 0.8f);
        auto* status = tab->gameObject()->AddComponent<TutorialToggleStatus>();
        status->_tutorialMaster = owner;
        status->_activeObject = content;
        status->_toggle = tab;
        Ptr<TutorialToggleStatus> self(status);
        const std::string term = PageTerm(n);
        tab->onValueChanged.AddListener([self, term](bool) {
            if (self) self->OnClickToggle(term);
        });
        popup->Tutorials.emplace_back(tab);
    }
    AnimateMenu(root);
}

}  // namespace

void RegisterTutorialPopups() {
    if (Templates::Has("Popup_MiniTutorial")) return;
    RegisterPictureController();
    if (!Localization::HasTerm("Tutorial_Skip")) Localization::LoadTable("Terms/Tutorials");
    Templates::Register("Popup_MiniTutorial", BuildMiniTutorial);
    Templates::Register("Popup_Tutorial", BuildBook);
    RegisterShowcase("Showcase_TutorialBook", [](PopupManager& h) { h.OnClickTutorial(); }, "MainScene");
    RegisterShowcase("Showcase_MiniTutorial", [](PopupManager& h) { h.OnClickMiniTutorial(4); });
    // One a page, to look at any picture: "Showcase_MiniTutorial29".
    for (int n = 0; n < kPages; ++n)
        RegisterShowcase("Showcase_MiniTutorial" + std::to_string(n), [n](PopupManager& h) { h.OnClickMiniTutorial(n); });
}

void FillMiniTutorials(PopupList& list) {
    if (Templates::Has("Popup_MiniTutorial")) list.TutorialsPopupList.assign(kPages, "Popup_MiniTutorial");
}

}  // namespace scenes
