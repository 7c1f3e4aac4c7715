/*
 * Builds the stage map in code in two layouts, a winding path of rows and a plain grid, and
 * registers both as scenes. The templates are registered before the scenes, because the builders
 * and the lists refer to them by name. BuildMap prepares resources, services and camera, lets one
 * of the two list builders fill a canvas, and then adds the map host. A list builder creates the
 * fixed parts once and hands them to a list component through its fields; from then on a scroll
 * change calls that component's CheckRecycle.
 */
#include "scenes/MapScene.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "frontend/DynamicScrollList.h"
#include "frontend/DynamicScrollList_Mossling.h"
#include "frontend/PopupManager.h"
#include "frontend/SceneNames.h"
#include "frontend/ScrollMoveParent.h"
#include "frontend/StageButton.h"
#include "frontend/StageScrollBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/FrontLook.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;

// ---- the map's layout; the pictures in tools/sprites/frontend.py are drawn to it ----
constexpr Vector2 kRowSize{720, 180};
// Each row template's button slot, bottom row first: the road snakes through them.
constexpr int kSlots[] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0};
// A further entry in kSlots means a further row object and needs a Map_Road_ picture with the next
// number.
constexpr int kRowTemplates = int(std::size(kSlots));
constexpr float kSlotPadding = 80;  // the first slot's left edge from the row's
// Five slots of this width fill a row exactly between equal margins: 80 + 5 * 112 + 80 = 720, the
// width in kRowSize.
constexpr float kButton = 112;
constexpr float kDecoRise = 20;
constexpr int kGrounds = 5;
constexpr int kRewardBoxes = 4;
constexpr Vector2 kGridButton{136, 136};
// Four columns take 4 * 136 + 3 * 36 = 652, which leaves 34 on either side of a width of 720.
constexpr Vector2 kGridSpacing{36, 40};
constexpr float kGridTopInset = 30;
// Used for the header's height and for the list's top inset, so the two meet without a gap.
constexpr float kGridHeader = 120;
const Color kLabel = Color::white();

// Both anchors on one point keep the rect at its own size, and pos is where the pivot lands,
// counted from that point. The editor button, 120 by 48 at {-76, 40} from the bottom right corner,
// therefore ends 16 from both edges: 76 - 60 and 40 - 24.
void Place(RectTransform* rt, Vector2 anchor, Vector2 pos, Vector2 pivot = {0.5f, 0.5f}) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(pos);
}

Text* TermLabel(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 box, Color colour) {
    Text* t = CreateText(parent, name, "", size, box, colour);
    t->alignment = TextAnchor::MiddleCenter;
    t->fontStyle = FontStyle::Bold;
    t->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return t;
}

// The desktop's way into the stage editor, on the stage the play button offers.
void AddEditorButton(Transform* root, StageButton& play) {
    Button* edit = CreateButton(root, "EditorButton", {120, 48}, "Editor", Color(0.2f, 0.22f, 0.3f, 0.85f), 22);
    Place(edit->gameObject()->GetComponent<RectTransform>(), {1, 0}, {-76, 40});
    if (auto* label = edit->transform()->GetChild(0)->gameObject()->GetComponent<Text>()) label->color = Color::white();
    // The button is captured, not a stage number, so the stage is settled when the editor button
    // is pressed.
    edit->onClick.AddListener([stage = Ptr<StageButton>(&play)] {
        if (stage) stage->EditorSceneStart();
    });
}

// A stage button: its picture, the number with its outline and shadow, the mission icon and the stars.
// Without stars and mission it is the map's play button.
void BuildStageButton(GameObject& root, Vector2 size, Vector2 pivot, Vector2 anchor, bool mapButton) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    Place(rt, anchor, {0, 0}, pivot);
    auto* face = root.AddComponent<Image>();
    face->sprite = Sprites::Get("Map_Button_Open");
    auto* button = root.AddComponent<Button>();
    button->SetTargetGraphic(face);
    auto* stage = root.AddComponent<StageButton>();
    stage->buttonImage = Ptr<Image>(face);
    stage->button = Ptr<Button>(button);
    // For the play button _childStars and _childMission stay unset, so code that uses them has to
    // test them first.
    if (mapButton) {
        Image* stars = CreateImage(root.transform(), "Stars", {120, 40}, Color::white());
        Place(stars->rectTransform(), {0.5f, 0}, {0, -14});
        // The stars lie over the face and must not catch presses meant for it; the same goes for
        // the mission icon.
        stars->raycastTarget = false;
        stars->gameObject()->SetActive(false);
        stage->_childStars = Ptr<Image>(stars);
        Image* mission = CreateImage(root.transform(), "Mission", {44, 44}, Color::white());
        Place(mission->rectTransform(), {0, 1}, {8, -8});
        mission->raycastTarget = false;
        stage->_childMission = Ptr<Image>(mission);
    }
    // The number's size follows the button's height, with the fraction cut off: 112 gives 40, 136
    // gives 48 and 110 gives 39.
    Text* number = CreateText(root.transform(), "Number", "", int(size.y * 0.36f), size, kLabel);
    number->alignment = TextAnchor::MiddleCenter;
    number->fontStyle = FontStyle::Bold;
    stage->shadow = Ptr<Shadow>(number->gameObject()->AddComponent<Shadow>());
    stage->shadow->effectDistance = {2, -3};
    stage->outline = Ptr<Outline>(number->gameObject()->AddComponent<Outline>());
    stage->StageNumberText = Ptr<Text>(number);
}

void BuildDeco(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({96, 120});
    Place(rt, {0.5f, 0.5f}, {0, 0});
    // No sprite is set here; the pictures to choose from are handed to the list as DecoImage.
    root.AddComponent<Image>()->raycastTarget = false;
}

void BuildRewardBox(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({56, 56});
    Place(rt, {0.5f, 0.5f}, {0, 0});
    auto* image = root.AddComponent<Image>();
    image->sprite = Sprites::Get("Map_RewardBox");
    image->raycastTarget = false;
}

void BuildMarker(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta({150, 150});
    auto* image = root.AddComponent<Image>();
    image->sprite = Sprites::Get("Map_Marker");
    image->raycastTarget = false;
}

// The pattern of a row: its button in its slot, trees and rocks away from the road, flowers beside it.
std::vector<ButtonKined> RowPattern(int k) {
    std::vector<ButtonKined> pattern;
    for (int slot = 0; slot < 5; ++slot) {
        // d is the distance from the row's button, so the result holds five entries in slot order
        // with exactly one Button. For k = 0 the button is in slot 0, slot 1 gets Decoration, and
        // slots 2, 3 and 4 give d + k = 2, 3 and 4, hence Decoration3, Deocoration2, Decoration3.
        // Adding k shifts this alternation from row to row. k must be a valid index of kSlots.
        const int d = std::abs(slot - kSlots[k]);
        if (d == 0) pattern.push_back(ButtonKined::Button);
        else if (d == 1) pattern.push_back(ButtonKined::Decoration);
        else pattern.push_back((d + k) % 2 ? ButtonKined::Deocoration2 : ButtonKined::Decoration3);
    }
    return pattern;
}

void RegisterMapTemplates() {
    // The pivot is the middle of the left edge, so an x position means the button's left side;
    // kSlotPadding is measured the same way.
    Templates::Register("StageButton", [](GameObject& g) { BuildStageButton(g, {kButton, kButton}, {0, 0.5f}, {0.5f, 0.5f}, true); });
    // Pivot and anchor are both the top left corner, so columns run to positive x and rows to
    // negative y.
    Templates::Register("GridStageButton", [](GameObject& g) { BuildStageButton(g, kGridButton, {0, 1}, {0, 1}, true); });
    Templates::Register("PlayStageButton", [](GameObject& g) { BuildStageButton(g, {300, 110}, {0.5f, 0.5f}, {0.5f, 0}, false); });
    Templates::Register("MapDeco", BuildDeco);
    Templates::Register("MapRewardBox", BuildRewardBox);
    Templates::Register("MapMarker", BuildMarker);
}

std::vector<const Sprite*> SpriteList(std::initializer_list<std::string> names) {
    std::vector<const Sprite*> out;
    for (const auto& n : names) {
        const Sprite* s = Sprites::Get(n);
        if (!s) Debug::LogWarning("stage map: no sprite ", n);
        // A missing sprite still takes its place as null, because the lists are read by index and
        // the later pictures would otherwise move up.
        out.push_back(s);
    }
    return out;
}

GameObject* MakeMarker(Transform* parent) {
    GameObject* marker = Instantiate("MapMarker", parent, false);
    marker->SetActive(false);
    return marker;
}

GameObject* BuildThumb(Transform* parent) {
    Image* track = CreateImage(parent, "ScrollBar", {16, 0}, Color(0, 0, 0, 0.18f));
    RectTransform* rt = track->rectTransform();
    rt->SetAnchors({1, 0}, {1, 1});
    rt->SetPivot({1, 0.5f});
    // The anchors span the parent's height, so the height here is a difference: a parent of 1280
    // gives a track of 1040, with 120 free at either end because the pivot is in the middle. The x
    // offset of -8 keeps the track off the screen's edge.
    rt->SetSizeDelta({16, -240});
    rt->SetAnchoredPosition({-8, 0});
    Image* thumb = CreateImage(track->transform(), "Thumb", {16, 110}, Color(1, 1, 1, 0.85f));
    // Anchor and pivot are at the foot, so y = 0 is the lowest position and the highest is the
    // track's height less 110, or 930 for a track of 1040.
    Place(thumb->rectTransform(), {0.5f, 0}, {0, 0}, {0.5f, 0});
    auto* bar = track->gameObject()->AddComponent<StageScrollBar>();
    bar->ScrollButton = Ptr<RectTransform>(thumb->rectTransform());
    return track->gameObject();
}

RectTransform* PieceImage(Transform* parent, const std::string& name, const std::string& sprite, Vector2 size) {
    Image* image = CreateImage(parent, name, size, Color::white(), Sprites::Get(sprite));
    // With anchor and pivot at the bottom centre, y is the height of the piece's lower edge above
    // the content's foot, in keeping with a path that grows upwards.
    Place(image->rectTransform(), {0.5f, 0}, {0, 0}, {0.5f, 0});
    return image->rectTransform();
}

// The map's path list over its ground, with the thumb on the right and the play button at the foot.
void BuildPathList(Transform* root) {
    GameObject* listObject = CreateUiObject("StageList", root);
    auto* listRect = listObject->GetComponent<RectTransform>();
    listRect->SetAnchors({0, 0}, {1, 1});
    listRect->SetSizeDelta({0, 0});
    auto* scroll = listObject->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;
    listObject->AddComponent<RectMask2D>();
    auto* list = listObject->AddComponent<DynamicScrollList_Mossling>();

    // The wall is a sibling of the content, so the scroll rect does not carry it along; the list
    // reaches it and its tiles through its own fields. It is created first so that it lies behind
    // the rest.
    GameObject* wall = CreateUiObject("WallBackground", listObject->transform());
    auto* wallRect = wall->GetComponent<RectTransform>();
    wallRect->SetAnchors({0, 0}, {1, 1});
    wallRect->SetSizeDelta({0, 0});
    list->wallBackground = Ptr<RectTransform>(wallRect);
    for (int i = 0; i < 2; ++i) {
        Image* tile = CreateImage(wall->transform(), "WallPaper" + std::to_string(i), {720, 1280}, Color::white(),
                                  Sprites::Get("Map_Ground_0"));
        Place(tile->rectTransform(), {0.5f, 0}, {0, 0}, {0.5f, 0});
        tile->raycastTarget = false;
        list->wallPaper.emplace_back(tile->rectTransform());
    }
    // The ground and the roads ignore presses, so this invisible picture gives a drag between the
    // buttons something to hit. It comes before the content, which leaves the buttons on top.
    Image* catcher = CreateStretchedImage(listObject->transform(), "DragArea", Color(0, 0, 0, 0));
    (void)catcher;

    GameObject* content = CreateUiObject("Content", listObject->transform());
    auto* contentRect = content->GetComponent<RectTransform>();
    Place(contentRect, {0.5f, 0}, {0, 0}, {0.5f, 0});
    // Despite its name the field gets the moving content, not the visible window; the grid list
    // does the same.
    list->_myViewPort = Ptr<RectTransform>(contentRect);
    scroll->SetContent(contentRect);

    RectTransform* banner = PieceImage(content->transform(), "Banner", "Map_Banner", {720, 120});
    TermLabel(banner->transform(), "Text", "Map_Banner", 34, {620, 70}, front::kWoodInk);
    auto* bannerButton = banner->gameObject()->AddComponent<Button>();
    Ptr<DynamicScrollList_Mossling> self(list);
    bannerButton->onClick.AddListener([self] {
        if (self) self->OnClickCrossBanner();
    });
    list->bannerParent = Ptr<RectTransform>(banner);
    RectTransform* piece = PieceImage(content->transform(), "ToBeContinued", "Map_ToBeContinued", {720, 200});
    TermLabel(piece->transform(), "Text", "Map_ToBeContinued", 36, {640, 60}, front::kInk);
    list->tobeContinueParent = Ptr<RectTransform>(piece);
    list->tobeContinueTopSpriteObj =
        Ptr<RectTransform>(PieceImage(content->transform(), "ToBeContinuedTop", "Map_ToBeContinued_Top", {720, 300}));

    for (int k = 0; k < kRowTemplates; ++k) {
        GameObject* row = CreateUiObject("Row" + std::to_string(k), content->transform());
        auto* rowRect = row->GetComponent<RectTransform>();
        rowRect->SetSizeDelta(kRowSize);
        Place(rowRect, {0.5f, 0}, {0, 0});
        Image* road = CreateStretchedImage(row->transform(), "Road", Color::white());
        // Road k must be drawn through slot kSlots[k], since RowPattern below puts the button
        // there.
        road->sprite = Sprites::Get("Map_Road_" + std::to_string(k));
        road->raycastTarget = false;
        auto* parent = row->AddComponent<ScrollMoveParent>();
        parent->myButtons = RowPattern(k);
        parent->scrollList = Ptr<DynamicScrollList_Mossling>(list);
        parent->stageButton = "StageButton";
        parent->decoObject = "MapDeco";
        parent->mPadding = {kSlotPadding, 0};
        // Buttons are placed by their left edge, decorations by their centre. Half a button is
        // added so that both share a slot's middle: 80 + 56 = 136 for the first one.
        parent->DecoPadding = {kSlotPadding + kButton / 2, kDecoRise};
        list->MoveParents.emplace_back(parent);
    }

    list->_stageButton_Tint = Ptr<GameObject>(MakeMarker(listObject->transform()));
    for (int i = 0; i < kRewardBoxes; ++i) {
        GameObject* box = Instantiate("MapRewardBox", listObject->transform(), false);
        box->SetActive(false);
        list->rewardBoxs.emplace_back(box->transform());
    }
    // The order is the index: locked is 0 and open is 1. In StarImage the picture for one star is
    // at 0, as there is none for no stars.
    list->StageImage = SpriteList({"Map_Button_Locked", "Map_Button_Open"});
    list->StarImage = SpriteList({"Map_Stars_1", "Map_Stars_2", "Map_Stars_3"});
    list->DecoImage = SpriteList({"Map_Deco_0", "Map_Deco_1", "Map_Deco_2"});
    for (int g = 0; g < kGrounds; ++g) list->GroundImage.push_back(Sprites::Get("Map_Ground_" + std::to_string(g)));

    // The thumb hangs on the root, after the list, so it lies over the list and outside its mask.
    GameObject* thumb = BuildThumb(root);
    thumb->GetComponent<StageScrollBar>()->_stageViewPort = Ptr<DynamicScrollList_Mossling>(list);
    list->_scrollBar = Ptr<GameObject>(thumb);
    // Connected after the rows, pictures and thumb are set, so CheckRecycle does not meet a
    // half-filled list through this path.
    scroll->onValueChanged.AddListener([self](Vector2) {
        if (self) self->CheckRecycle();
    });

    GameObject* play = Instantiate("PlayStageButton", root, false);
    play->name = "PlayButton";
    // The template is anchored at the bottom centre, so the button's lower edge ends at 90 - 55 =
    // 35.
    RectOf(play->transform())->SetAnchoredPosition({0, 90});
    play->GetComponent<Image>()->sprite = Sprites::Get("Title_Play");
    AddEditorButton(root, *play->GetComponent<StageButton>());
}

// The grid variant: a header, then four columns of recycled buttons under a banner.
void BuildGridList(Transform* root) {
    Image* header = CreateImage(root, "Header", {720, kGridHeader}, front::kNight);
    Place(header->rectTransform(), {0.5f, 1}, {0, 0}, {0.5f, 1});
    TermLabel(header->transform(), "Title", "Map_Stages", 48, {600, 80}, front::kCream);

    Image* back = CreateStretchedImage(root, "Ground", Color::white());
    back->sprite = Sprites::Get("Map_Ground_0");
    // The ground is created after the header and would cover it, so it is moved behind its
    // siblings.
    back->transform()->SetAsFirstSibling();
    GameObject* listObject = CreateUiObject("StageGrid", root);
    auto* listRect = listObject->GetComponent<RectTransform>();
    listRect->SetAnchors({0, 0}, {1, 1});
    listRect->SetOffsetMin({0, 0});
    listRect->SetOffsetMax({0, -kGridHeader});
    auto* scroll = listObject->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;
    listObject->AddComponent<RectMask2D>();
    CreateStretchedImage(listObject->transform(), "DragArea", Color(0, 0, 0, 0));
    auto* list = listObject->AddComponent<DynamicScrollList>();

    GameObject* content = CreateUiObject("Content", listObject->transform());
    auto* contentRect = content->GetComponent<RectTransform>();
    Place(contentRect, {0, 1}, {0, 0}, {0, 1});
    // Read for its values only: the list places the buttons itself.
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = kGridButton;
    grid->spacing = kGridSpacing;
    grid->padding.top = kGridTopInset;
    // An active layout group would arrange the content's children itself and undo the positions
    // the list gives them.
    grid->SetEnabled(false);
    list->_myViewPort = Ptr<RectTransform>(contentRect);
    list->_stageButton = "GridStageButton";

    Image* banner = CreateImage(listObject->transform(), "Banner", {688, 120}, Color::white(), Sprites::Get("Map_Banner"));
    // The anchor is the list's left corner but the pivot is the banner's middle, so x means the
    // banner's centre: 360 would centre it in a width of 720.
    Place(banner->rectTransform(), {0, 1}, {0, 0}, {0.5f, 1});
    TermLabel(banner->transform(), "Text", "Map_Banner", 32, {600, 70}, front::kWoodInk);
    Ptr<DynamicScrollList> self(list);
    banner->gameObject()->AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->OnClickCrossBanner();
    });
    list->_imageFrame = Ptr<RectTransform>(banner->rectTransform());
    Image* piece = CreateImage(listObject->transform(), "ToBeContinued", {688, 200}, Color::white(),
                               Sprites::Get("Map_ToBeContinued"));
    Place(piece->rectTransform(), {0, 1}, {0, 0}, {0.5f, 1});
    TermLabel(piece->transform(), "Text", "Map_ToBeContinued", 34, {600, 60}, front::kInk);
    list->_tobeContinue = Ptr<RectTransform>(piece->rectTransform());
    list->_stageButton_Tint = Ptr<GameObject>(MakeMarker(listObject->transform()));
    list->StageImage = SpriteList({"Map_Button_Locked", "Map_Button_Open"});
    list->StarImage = SpriteList({"Map_Stars_1", "Map_Stars_2", "Map_Stars_3"});

    GameObject* thumb = BuildThumb(root);
    list->_scrollBar = Ptr<GameObject>(thumb);
    scroll->onValueChanged.AddListener([self](Vector2) {
        if (self) self->CheckRecycle();
    });
}

void BuildMap(bool grid) {
    front::LoadFrontResources();
    // Opened directly, the map loads what start-up would have.
    front::EnsureKeptServices(true);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->backgroundColor = front::kNight;
    // Both objects are optional: without a registered template the map is built without them. The
    // sound manager is also skipped when one is alive already, as after a normal start.
    if (!SoundManager::GetInstance() && Templates::Has("SoundManager")) Instantiate("SoundManager");
    if (Templates::Has("SpriteContainer")) Instantiate("SpriteContainer");

    Canvas* canvas = CreateCanvas("MapCanvas", 0);
    if (grid) BuildGridList(canvas->transform());
    else BuildPathList(canvas->transform());
    AddMapHost(*canvas);
    // Has to follow AddMapHost, which creates the popup host that Find looks for. The list is
    // found by its object name, so "StageGrid" must stay the same as in BuildGridList. The path
    // map leaves _stageScrollInfo untouched.
    if (grid)
        if (auto* host = PopupManager::Find())
            host->_stageScrollInfo = Ptr<DynamicScrollList>(GameObject::Find("StageGrid")->GetComponent<DynamicScrollList>());
}

}  // namespace

void RegisterMapScene() {
    RegisterMapTemplates();
    SceneManager::Register(scenenames::kMainScene, [] { BuildMap(false); });
    SceneManager::Register(kGridMapScene, [] { BuildMap(true); });
}

}  // namespace scenes
