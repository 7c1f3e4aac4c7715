/*
 * Puts together the in-match display in code and hands its working parts to GameUI, whose pointers
 * and lists the builders fill. AddStageDisplay drives it: it registers the templates, creates the
 * canvas with GameUI and the popup door, builds the top panel, the booster strip and the flight
 * layer, and last appends entries to the scene's pool. Those entries name the templates registered
 * here, so the two sets of names must agree. Afterwards control comes back in two ways: a booster
 * click goes to StageManager, and popup calls pass through PopupHostDoor to the PopupManager found
 * at that moment.
 */
#include "scenes/StageDisplay.h"

#include <array>
#include <string>

#include "blocks/Moving.h"
#include "core/DynamicObjectPool.h"
#include "core/SoundManager.h"
#include "frontend/PopupManager.h"
#include "blocks/BlockManager.h"
#include "match/GameUI.h"
#include "match/MissionCollectContainer.h"
#include "match/MissionItemRooting.h"
#include "match/ScoreMovement.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/text/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/GameScene.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

// ---- look of the display, in one place (canvas units of the 720 x 1280 screen) ----
constexpr float kPanelHeight = 400;
constexpr float kBoosterStripHeight = 130;
constexpr int kMissionSlots = 4;
constexpr float kMissionSlotSpacing = 112;
constexpr float kMissionIcon = 84;
constexpr Vector2 kBarSize{560, 26};
// Where the bar stands when each star lights.
constexpr std::array<float, 3> kStarAt{0.4f, 0.7f, 0.9f};
const Color kPanel = Color::Hex(0x1B2547).WithAlpha(0.92f);
const Color kInk = Color::Hex(0xFFF4D6);
const Color kCaption = Color::Hex(0x9FB3E8);
const Color kBarBack = Color::Hex(0x0E1430);
const Color kBarFill = Color::Hex(0xFFC83D);
const Color kStarLit = Color::Hex(0xFFD54A);
const Color kStarDark = Color::Hex(0x4A5578);
const Color kCheck = Color::Hex(0x5BE37D);
const Color kOutline = Color::Hex(0xFFE27A);
const Color kBooster = Color::Hex(0x2E3B6E);
constexpr int kFlightOrder = 2000;
constexpr int kDisplaySorting = 10;

// In item order: entry i is the picture of the button that reports item i + 1, so moving an entry
// changes which booster the player sees on that button.
const char* const kBoosterSprites[] = {"Fx_Booster_HAMMER", "Fx_Booster_CROSS", "Fx_Booster_BOMB", "Fx_Booster_COLOR"};
constexpr EColor kColours[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE, EColor::ORANGE};

ui::RectTransform* Rect(engine::Component* c) { return c->gameObject()->GetComponent<ui::RectTransform>(); }

// Anchored to a point of the parent (0..1 each way), at an offset from it.
template <class T>
T* At(T* element, Vector2 anchor, Vector2 offset, Vector2 pivot = {0.5f, 0.5f}) {
    // Used without a check, so the element must sit on an object with a RectTransform. The pivot
    // is the spot of the element that lands on anchor plus offset: the top panel uses {0.5, 1} for
    // both with no offset, which puts its top edge on the canvas's top edge.
    ui::RectTransform* r = Rect(element);
    r->SetAnchors(anchor, anchor);
    r->SetPivot(pivot);
    r->SetAnchoredPosition(offset);
    return element;
}

ui::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, Vector2 box,
                Color colour, bool bold = false) {
    ui::Text* t = ui::CreateText(parent, name, text, size, box, colour);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    if (bold) t->fontStyle = ui::FontStyle::Bold;
    return t;
}

// A tick drawn with two bars.
GameObject* CheckMark(engine::Transform* parent) {
    ui::Image* holder = ui::CreateImage(parent, "Check", {40, 40}, Color(0, 0, 0, 0));
    holder->raycastTarget = false;
    auto bar = [holder](const char* name, Vector2 size, Vector2 at, float angle) {
        ui::Image* b = At(ui::CreateImage(holder->transform(), name, size, kCheck), {0.5f, 0.5f}, at);
        b->raycastTarget = false;
        b->transform()->SetLocalRotation(angle);
    };
    bar("Short", {10, 22}, {-9, -4}, 45.f);
    bar("Long", {10, 40}, {6, 2}, -35.f);
    return holder->gameObject();
}

void BuildTopPanel(GameUI& hud, engine::Transform* canvas) {
    ui::Image* panel = At(ui::CreateImage(canvas, "TopPanel", {720, kPanelHeight}, kPanel), {0.5f, 1}, {0, 0}, {0.5f, 1});
    engine::Transform* p = panel->transform();
    At(Label(p, "StageCaption", "STAGE", 24, {120, 36}, kCaption), {0, 1}, {70, -44});
    hud.stageNumberText = At(Label(p, "StageNumber", "", 30, {100, 36}, kInk, true), {0, 1}, {150, -44});
    At(Label(p, "ScoreCaption", "SCORE", 24, {120, 36}, kCaption), {1, 1}, {-320, -44});
    hud.scoreText = At(Label(p, "Score", "0", 34, {160, 40}, kInk, true), {1, 1}, {-190, -44});  // clear of the pause button

    ui::Image* movesBox = At(ui::CreateImage(p, "Moves", {150, 150}, kBarBack), {0, 1}, {100, -170});
    At(Label(movesBox->transform(), "MovesCaption", "MOVES", 22, {140, 30}, kCaption), {0.5f, 1}, {0, -22});
    hud.moveCountText = At(Label(movesBox->transform(), "MoveCount", "0", 64, {140, 80}, kInk, true), {0.5f, 0.5f}, {0, -12});

    for (int i = 0; i < kMissionSlots; ++i) {
        // Slot centres run 250, 362, 474, 586. With slots 104 wide that leaves 8 units between
        // neighbours, and the last one ends at 638 of the 720 across.
        const float x = 250 + kMissionSlotSpacing * float(i);
        ui::Image* slot = At(ui::CreateImage(p, "Mission" + std::to_string(i), {104, 140}, kBarBack), {0, 1}, {x, -170});
        // The four mission lists of GameUI grow together in this loop, so index i means the same
        // slot in missionContainer, missionImages, missionCounts and missionChecks.
        hud.missionContainer.emplace_back(slot->gameObject());
        ui::Image* icon = At(ui::CreateImage(slot->transform(), "Image", {kMissionIcon, kMissionIcon}), {0.5f, 1}, {0, -50});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        hud.missionImages.emplace_back(icon);
        hud.missionCounts.emplace_back(At(Label(slot->transform(), "Count", "", 30, {100, 36}, kInk, true), {0.5f, 0}, {0, 22}));
        GameObject* check = CheckMark(slot->transform());
        At(Rect(check->transform()), {0.5f, 0}, {0, 24});
        check->SetActive(false);
        hud.missionChecks.emplace_back(check);
        slot->gameObject()->SetActive(false);
    }

    ui::Image* barBack = At(ui::CreateImage(p, "ScoreBarBack", kBarSize, kBarBack), {0.5f, 0}, {0, 60});
    ui::Image* bar = ui::CreateStretchedImage(barBack->transform(), "ScoreBar", kBarFill, 3);
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    bar->SetFillAmount(0);
    hud.scoreBar = bar;
    for (int i = 0; i < 3; ++i) {
        // Turns a share of the bar into an offset from its middle: 0.4 gives (0.4 - 0.5) * 560 =
        // -56, 0.7 gives 112 and 0.9 gives 224.
        const float x = (kStarAt[size_t(i)] - 0.5f) * kBarSize.x;
        const engine::Sprite* star = engine::Sprites::Get("Fx_Star");
        At(ui::CreateImage(barBack->transform(), "StarLit" + std::to_string(i), {48, 48}, kStarLit, star), {0.5f, 0.5f}, {x, 0});
        // Two stars share one spot, the dark one created second so that it covers the lit one.
        // GameUI gets the dark one, so switching it off is what makes a star look lit.
        ui::Image* dark = At(ui::CreateImage(barBack->transform(), "Star" + std::to_string(i), {48, 48}, kStarDark, star),
                             {0.5f, 0.5f}, {x, 0});
        hud.stars.emplace_back(dark->gameObject());
    }
}

void BuildBoosters(GameUI& hud, engine::Transform* canvas) {
    ui::Image* strip = At(ui::CreateImage(canvas, "Boosters", {720, kBoosterStripHeight}, kPanel), {0.5f, 0}, {0, 0}, {0.5f, 0});
    for (int i = 0; i < 4; ++i) {
        const float x = -255 + 170 * float(i);
        // Created before the button and 12 units larger each way, so it shows as a rim of 6 units
        // around it once switched on.
        ui::Image* outline = At(ui::CreateImage(strip->transform(), "Outline" + std::to_string(i), {142, 112}, kOutline), {0.5f, 0.5f}, {x, 0});
        outline->raycastTarget = false;
        outline->gameObject()->SetActive(false);
        hud.itemOutlines.emplace_back(outline->gameObject());
        ui::Button* button = At(ui::CreateButton(strip->transform(), "Booster" + std::to_string(i), {130, 100}, "", kBooster), {0.5f, 0.5f}, {x, 0});
        // Item numbers start at 1: the first button reports item 1. The lambda copies the number,
        // because the loop variable is gone by the time of a click.
        const int item = i + 1;
        button->onClick.AddListener([item] {
            if (auto* stage = StageManager::GetInstance()) stage->ClickItemButton(item);
        });
        ui::Image* icon = At(ui::CreateImage(button->transform(), "Icon", {76, 76}, Color::white(), engine::Sprites::Get(kBoosterSprites[i])), {0.5f, 0.5f}, {-8, 0});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        ui::Image* badge = At(ui::CreateImage(button->transform(), "Badge", {40, 40}, Color::Hex(0xE8505B)), {1, 1}, {-14, -14});
        badge->raycastTarget = false;
        hud.itemCounts.emplace_back(At(Label(badge->transform(), "Count", "+", 24, {40, 40}, Color::white(), true), {0.5f, 0.5f}, {0, 0}));
    }
}

// The layer the mission flights cross: the whole screen, measured from its lower-left corner.
engine::Transform* BuildFlightLayer(engine::Transform* canvas) {
    ui::Image* layer = ui::CreateStretchedImage(canvas, "Flights", Color(0, 0, 0, 0));
    // The layer covers the whole canvas and is added last, so it would catch the clicks meant for
    // the boosters if it took raycasts.
    layer->raycastTarget = false;
    // With the pivot at the lower-left corner the layer's local origin is that corner too,
    // matching the {0, 0} anchors that BuildMissionFlight gives the flying images.
    Rect(layer)->SetPivot({0, 0});
    return layer->transform();
}

// Gives the container one entry for plain blocks, holding a picture for each colour, then one for
// each further kind that has a picture. Sprites are found by name, Mission_NORMAL_ plus the colour
// or Mission_ plus the kind, so the enum names are part of the asset names.
void FillMissionSprites(MissionCollectContainer& container) {
    MissionSprite plain{"plain blocks", EID::NORMAL, {}};
    for (EColor c : kColours)
        plain.values.push_back(engine::Sprites::Get("Mission_NORMAL_" + std::string(EnumName(c))));
    container.missionSprites.push_back(plain);
    for (const auto& [id, name] : EnumTable<EID>::entries) {
        if (id == EID::NORMAL || id == EID::NONE) continue;
        const engine::Sprite* sprite = engine::Sprites::Get("Mission_" + std::string(name));
        // A kind with no picture gets no entry, so a lookup has to cope with a missing kind.
        if (!sprite) continue;
        // Any colour number finds the kind's one picture.
        container.missionSprites.push_back({std::string(name), id, std::vector<const engine::Sprite*>(7, sprite)});
    }
}

void BuildMissionFlight(GameObject& g) {
    g.AddComponent<ui::RectTransform>();
    auto* image = g.AddComponent<ui::Image>();
    image->raycastTarget = false;
    auto* rooting = g.AddComponent<MissionItemRooting>();
    rooting->_mImage = image;
    rooting->_listener = g.AddComponent<AnimationListener>();
    // Grows as it lifts off, settles to its slot's size as it lands.
    rooting->_ItemRootingScale = engine::AnimationCurve({{0, 0.9f}, {0.35f, 1.25f}, {1.0f, 0.85f}});
    ui::RectTransform* r = g.GetComponent<ui::RectTransform>();
    r->SetAnchors({0, 0}, {0, 0});
    r->SetSizeDelta({kMissionIcon, kMissionIcon});
}

// Unlike the panel's labels this is a world text, so its pool entry is parented to the board and
// not to the canvas. The words and the fill colour are left unset here.
void BuildScoreText(GameObject& g) {
    auto* text = g.AddComponent<engine::TextMesh>();
    text->fontSize = 30;
    text->bold = true;
    text->outlineWidth = 2;
    text->outlineColor = Color::Hex(0x2B1B3A);
    text->sortingOrder = kFlightOrder;
    g.AddComponent<ScoreMovement>()->_score = text;
}

void BuildMissile(GameObject& g) {
    auto* sprite = g.AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprites::Get("Fx_Spark");
    sprite->color = kStarLit;
    sprite->sortingOrder = kFlightOrder;
    g.transform()->SetLocalScale({0.8f, 0.8f, 1});
    g.AddComponent<Moving>();
}

// The display's door to the scene's popup host. A popup whose template the scene does not provide yet is
// left out with a debug line, the match going on as it was; only the congratulation, whose ceremony starts
// the clear bombs, then starts them itself.
class PopupHostDoor : public StagePopups {
public:
    using Field = PopupList::TemplateRef PopupList::*;

    void OnCongratulationClear() override {
        if (!Open(&PopupList::Popup_CongratulationClear, [](PopupManager& h) { h.OnCongratulationClear(); }))
            if (auto* blocks = BlockManager::GetInstance()) blocks->ShowClearBomb();
    }
    void OnBuyToRemainMove(int count) override {
        Open(&PopupList::Popup_BuyToRemainMove, [count](PopupManager& h) { h.OnBuyToRemainMove(count); });
    }
    void OnClickMovePlus() override { Open(&PopupList::Popup_RemainMovePlus, [](PopupManager& h) { h.OnClickMovePlus(); }); }
    void OnClickUseItem(int number) override {
        Open(&PopupList::Popup_ItemUse, [number](PopupManager& h) { h.OnClickUseItem(number); });
    }
    void OnClickBuyItem(int number) override {
        Open(&PopupList::Popup_ItemBuy, [number](PopupManager& h) { h.OnClickBuyItem(number); });
    }
    void OnMissionClear(int starCount, int value) override {
        Open(&PopupList::Popup_MissionClear, [starCount, value](PopupManager& h) { h.OnMissionClear(starCount, float(value)); });
    }
    void OnMoveWarring() override { Open(&PopupList::Popup_MoveWarring, [](PopupManager& h) { h.OnMoveWarring(); }); }
    void OnBackKey() override {
        if (PopupManager* host = PopupManager::Find()) host->OnBackKey();
    }
    void CloseTopPopup() override {
        if (PopupManager* host = PopupManager::Find()) host->CloseTopPopup();
    }
    void OnShufflePop() override { Open(&PopupList::Popup_Shuffle, [](PopupManager& h) { h.OnShufflePop(); }); }
    void OnMissionFail() override { Open(&PopupList::Popup_MissionFail, [](PopupManager& h) { h.OnMissionFail(); }); }
    void OnComboPop(int comboCount) override {
        // Without this the choice below would send a count of 2 to the Fantastic message, its last
        // case.
        if (comboCount < 6) return;
        // 6 picks Nice, 7 Perfect, 8 and above Fantastic. The pick only decides which template
        // Open looks for; the host receives the count itself.
        const Field message = comboCount == 6   ? &PopupList::Popup_Combo_Nice
                              : comboCount == 7 ? &PopupList::Popup_Combo_Perfect
                                                : &PopupList::Popup_Combo_Fantastic;
        Open(message, [comboCount](PopupManager& h) { h.OnComboPop(comboCount); });
    }
    // The host changes scene at once when it has no tip screen.
    void CallLoadingTutorialPop(const std::string& sceneName, int image) override {
        if (PopupManager* host = PopupManager::Find()) host->CallLoadingTutorialPop(sceneName, image);
    }

private:
    // Runs the given call on the popup host if the scene has the template that the field, a
    // pointer to a member of PopupList, refers to. True means that the host was called, not that
    // the popup is open.
    template <class F>
    static bool Open(Field field, F&& open) {
        PopupManager* host = PopupManager::Find();
        PopupList* list = PopupList::GetInstance();
        // The order matters: the list is tested before the member pointer is applied to it, and an
        // empty reference is turned away before the registry is asked.
        if (!host || !list || (list->*field).empty() || !engine::Templates::Has(list->*field)) {
            engine::Debug::LogDebug("popup not provided by the scene yet; the match goes on without it");
            return false;
        }
        open(*host);
        return true;
    }
};

}  // namespace

void RegisterStageDisplayTemplates() {
    using engine::Templates;
    // One name stands for all three, which are registered together, so a second stage finds them
    // present and leaves. A new template belongs below this test and, if it is pooled, also among
    // the entries in AddStageDisplay.
    if (Templates::Has("MissionItemRootingOb")) return;
    Templates::Register("MissionItemRootingOb", BuildMissionFlight);
    Templates::Register("ScoreText", BuildScoreText);
    Templates::Register("RemainMoveParticle", BuildMissile);
}

void AddStageDisplay(GameBoardScene& scene) {
    RegisterStageDisplayTemplates();
    StageManager::ResetSceneCounters();
    ui::Canvas* canvas = ui::CreateCanvas("StageDisplay", kDisplaySorting, 0.5f);
    auto* hud = canvas->gameObject()->AddComponent<GameUI>();
    hud->popupManager = canvas->gameObject()->AddComponent<PopupHostDoor>();
    BuildTopPanel(*hud, canvas->transform());
    BuildBoosters(*hud, canvas->transform());
    engine::Transform* flights = BuildFlightLayer(canvas->transform());
    FillMissionSprites(*GameObject::Create("MissionCollectContainer")->AddComponent<MissionCollectContainer>());

    // The pool must exist, since it is used without a check. The board root may be null, in which
    // case the scores and missiles are entered with a null parent.
    DynamicObjectPool& pool = *scene.pool;
    engine::Transform* effects = scene.boardRoot ? scene.boardRoot->transform() : nullptr;
    // The flights go under the canvas layer because they are canvas images; the other two are
    // world objects and go under the board.
    const std::pair<const char*, engine::Transform*> entries[] = {
        {"MissionItemRootingOb", flights}, {"ScoreText", effects}, {"RemainMoveParticle", effects}};
    // The pool's three lists are parallel, so an entry pushes to each of them once. An entry that
    // missed one would shift the pairing of what follows.
    for (const auto& [name, parent] : entries) {
        pool._objectPrefabs.emplace_back(name);
        pool._objectParents.emplace_back(parent);
        pool._amountToBuffer.push_back(0);
    }
}

}  // namespace scenes
