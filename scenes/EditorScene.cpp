/*
 * Builds the stage editor's screen in code and wires it to the editor components. BuildEditorScene
 * creates the game board for test play and then a canvas, whose areas are filled by separate
 * builders sharing one EditorParts. Presses go out through lambdas to MapEditor or
 * EditorToggleManager. State comes back through the toggles' onChoiceChanged and onPanelsChanged
 * callbacks, which repaint existing widgets rather than create new ones, so the lists have fixed
 * numbers of slots that are shown or hidden. The marker templates are registered ahead of the
 * scene by RegisterEditorScene.
 */
#include "scenes/EditorScene.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "blocks/Tablet.h"
#include "board/SpecialTileItemList.h"
#include "core/DataContainer.h"
#include "core/SpriteContainer.h"
#include "editor/EditImageTile.h"
#include "editor/EditorEngine.h"
#include "editor/EditorMarkers.h"
#include "editor/EditorStageScoreController.h"
#include "editor/EditorToggleManager.h"
#include "editor/EditorUI.h"
#include "editor/MapEditor.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/GameScene.h"
#include "scenes/SharedServices.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector2Int;
namespace ui = engine::ui;

// ---- the look of the editor, in one place ----
constexpr Color kWindow{0.11f, 0.12f, 0.16f, 1};
constexpr Color kPanel{0.17f, 0.19f, 0.25f, 1};
constexpr Color kPanelEdge{0.26f, 0.29f, 0.38f, 1};
// Also the resting colour of a choice button: the refresh callbacks tint back to it whatever is
// not chosen.
constexpr Color kButton{0.29f, 0.33f, 0.44f, 1};
// Marks the chosen tool, hit points, colour and shown screen, besides colouring the headings.
constexpr Color kAccent{0.95f, 0.72f, 0.25f, 1};
constexpr Color kText{0.92f, 0.93f, 0.96f, 1};
constexpr Color kDimText{0.65f, 0.68f, 0.76f, 1};
// Normal face of a percentage field; onPanelsChanged returns to it once the percentages no longer
// overflow.
constexpr Color kField{0.93f, 0.94f, 0.97f, 1};
constexpr Color kOn{0.34f, 0.62f, 0.42f, 1};
// Used for the buttons that stop or remove something, and for a screen whose order number clashes
// with another's.
constexpr Color kDanger{0.72f, 0.3f, 0.3f, 1};
// The 720-unit grid becomes 576 units wide and high, which leaves a margin inside its 600 by 620
// frame.
constexpr float kGridScale = 0.8f;  // nine cells of 80 fit the window's height with the bars
constexpr int kFont = 15;

// ---- small builders: rectangles placed from their parent's top-left corner ----

ui::RectTransform* Place(ui::RectTransform* rt, float x, float y, float w, float h) {
    // Anchor and pivot both sit at the top-left corner, and y is negated because the rect's own
    // axis points up. Callers can therefore give y as a distance downwards: y = 52 puts the top
    // edge 52 units below the parent's top.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({x, -y});
    rt->SetSizeDelta({w, h});
    return rt;
}

ui::Image* Box(Transform* parent, const std::string& name, float x, float y, float w, float h, Color color) {
    ui::Image* image = ui::CreateImage(parent, name, {w, h}, color);
    Place(image->rectTransform(), x, y, w, h);
    return image;
}

ui::Text* Label(Transform* parent, const std::string& text, float x, float y, float w, float h, int size = kFont,
                Color color = kText, engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    ui::Text* t = ui::CreateText(parent, "Label", text, size, {w, h}, color);
    t->alignment = anchor;
    Place(t->rectTransform(), x, y, w, h);
    return t;
}

// Creates a button whose caption is expected as the Text on child 0. The refresh callbacks look
// captions up in that same place, so a child inserted before it would break their relabelling. An
// empty label still gives the object a usable name, "Button".
ui::Button* Button(Transform* parent, const std::string& label, float x, float y, float w, float h,
                   std::function<void()> click, Color color = kButton) {
    ui::Button* b = ui::CreateButton(parent, label.empty() ? "Button" : label, {w, h}, label, color, kFont);
    Place(b->gameObject()->GetComponent<ui::RectTransform>(), x, y, w, h);
    // The child is checked first, since a button made without a caption may have nothing at index
    // 0.
    if (auto* text = b->transform()->GetChild(0) ? b->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>() : nullptr)
        text->color = kText;
    b->onClick.AddListener(std::move(click));
    return b;
}

// A button showing a picture over its face.
ui::Button* PictureButton(Transform* parent, const engine::Sprite* sprite, float x, float y, float size,
                          std::function<void()> click, ui::Image** picture = nullptr) {
    // The button is made with an empty caption and the picture is added afterwards as a further
    // child. The picture is 8 units smaller than the face, leaving a 4-unit border where the Tint
    // colour of a chosen button stays visible: a 42-unit button holds a 34-unit picture.
    ui::Button* b = Button(parent, "", x, y, size, size, std::move(click));
    ui::Image* p = ui::CreateImage(b->transform(), "Picture", {size - 8, size - 8}, Color::white(), sprite);
    // Lets the press go through to the button beneath instead of ending on the picture.
    p->raycastTarget = false;
    p->preserveAspect = true;
    // Hands the picture back to callers that change it later, as the colour slots do; others leave
    // the argument null.
    if (picture) *picture = p;
    return b;
}

// Creates an input whose callback runs when editing ends, not on each keystroke. The callback
// receives text even for integer fields, so the receiver has to cope with an empty string.
ui::InputField* Field(Transform* parent, float x, float y, float w, float h, std::function<void(const std::string&)> edited,
                      bool number = true) {
    ui::InputField* f = ui::CreateInputField(parent, "Field", {w, h}, "", kFont);
    Place(f->gameObject()->GetComponent<ui::RectTransform>(), x, y, w, h);
    if (number) f->contentType = ui::ContentType::IntegerNumber;
    f->onEndEdit.AddListener(std::move(edited));
    return f;
}

// Shows a model value in a field. A field being typed in is left alone, otherwise a refresh would
// wipe the half-entered number, and the text is set without notifying listeners so that showing a
// value is not taken for an edit.
void SetField(ui::InputField* f, int value) {
    if (f && !f->isFocused()) f->SetTextWithoutNotify(std::to_string(value));
}

// A null button is ignored, so refresh code can pass whatever a Ptr yields without testing it
// first.
void Tint(ui::Button* b, Color c) {
    if (auto* image = b ? b->gameObject()->GetComponent<ui::Image>() : nullptr) image->color = c;
}

// Draws a one-unit border by laying a smaller box over a larger one: 324 by 740 gets an inside of
// 322 by 738 at offset 1,1. The edge is returned as the parent for contents; since the inside is
// already its first child, whatever is added later draws on top of it.
ui::Image* Panel(Transform* parent, const std::string& name, float x, float y, float w, float h) {
    ui::Image* edge = Box(parent, name, x, y, w, h, kPanelEdge);
    Box(edge->transform(), "Inside", 1, 1, w - 2, h - 2, kPanel)->raycastTarget = false;
    return edge;
}

// ---- the marker templates ----

ui::Image* MarkerImage(GameObject& g, Vector2 size, const engine::Sprite* sprite = nullptr) {
    // Template objects may arrive without a RectTransform, while those from CreateUiObject already
    // have one, so an existing one is reused. Markers take no raycasts, which keeps presses
    // reaching the cells below them.
    auto* rt = g.GetComponent<ui::RectTransform>();
    if (!rt) rt = g.AddComponent<ui::RectTransform>();
    rt->SetSizeDelta(size);
    auto* image = g.AddComponent<ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// Registers the marker prefabs under the names MapEditor defines. The first name stands for the
// whole set: if it is known, the function returns without registering anything again.
void RegisterMarkerTemplates() {
    using engine::Templates;
    if (Templates::Has(MapEditor::kFieldObject)) return;
    Templates::Register(MapEditor::kFieldObject, [](GameObject& g) {
        auto* marker = g.AddComponent<EditFieldObject>();
        // No sprite is given here; the marker component keeps the image as objectRender so that it
        // can be filled in per object.
        marker->objectRender = MarkerImage(g, {80, 80});
    });
    Templates::Register(MapEditor::kBigObject, [](GameObject& g) {
        auto* marker = g.AddComponent<EditFieldObject>();
        // 160 is two cells of 80 in each direction. Aspect is not preserved, so the picture
        // stretches to whatever size the rect is given.
        marker->objectRender = MarkerImage(g, {160, 160});
        marker->objectRender->preserveAspect = false;
    });
    Templates::Register(MapEditor::kBarricade, [](GameObject& g) {
        // Slightly longer than the 80-unit side of a cell and thin enough to sit on the border
        // between two cells.
        MarkerImage(g, {14, 84}, engine::Sprites::Get("Barricade_Vertical"))->preserveAspect = false;
    });
    // Makes one builder for both tunnel ends, which differ in their sprite. The returned lambda
    // keeps the bare character pointer until the template is built, so callers must pass a string
    // literal or something that lives as long.
    auto tunnel = [](const char* sprite, Color label) {
        return [sprite, label](GameObject& g) {
            MarkerImage(g, {46, 34}, engine::Sprites::Get(sprite));
            auto* count = g.AddComponent<EditorTunnelCount>();
            count->countText = ui::CreateText(g.transform(), "Count", "0", 16, {46, 34}, label);
            count->countText->alignment = engine::TextAnchor::MiddleCenter;
            count->countText->fontStyle = ui::FontStyle::Bold;
        };
    };
    Templates::Register(MapEditor::kTunnelEntrance, tunnel("Tunnel_ENTRANCE", Color::white()));
    Templates::Register(MapEditor::kTunnelExit, tunnel("Tunnel_EXIT", Color::white()));
    Templates::Register(MapEditor::kRail, [](GameObject& g) {
        auto* rt = g.AddComponent<ui::RectTransform>();
        rt->SetSizeDelta({80, 80});
        auto* rail = g.AddComponent<EditorRail>();
        // Main is created before the arrows so that they draw over the rail picture.
        GameObject* main = ui::CreateUiObject("Main", g.transform());
        rail->mainSprite = MarkerImage(*main, {80, 80});
        rail->mainSprite->preserveAspect = false;
        auto arrow = [&](const char* name, Color c) {
            GameObject* a = ui::CreateUiObject(name, g.transform());
            ui::Image* image = MarkerImage(*a, {18, 18}, engine::Sprites::Get("Marker_Arrow"));
            image->color = c;
            return image;
        };
        // A light arrow stands for the next end and a dark one for the previous end, so the two
        // can be told apart on one cell.
        rail->nextDirection = arrow("Next", {1, 1, 1, 0.9f});
        rail->preDirection = arrow("Previous", {0.2f, 0.2f, 0.2f, 0.9f});
        // The arrows sit at the side of the end they stand for, pointing out of the cell for the next end
        // and into it for the previous one.
        using D = EDirection;
        // Each entry is a side, an offset from the cell's centre and an angle. The sprite points
        // down at angle 0, so a next end at UP needs 180 to point out of the cell. The previous
        // table uses the same offsets with the angle turned by half a circle: LEFT is 270 here and
        // 90 below.
        rail->nextPosition = {{D::UP, {0, 28}, 180}, {D::LEFT, {-28, 0}, 270}, {D::RIGHT, {28, 0}, 90}, {D::DOWN, {0, -28}, 0}};
        rail->prePosition = {{D::UP, {0, 28}, 0}, {D::LEFT, {-28, 0}, 90}, {D::RIGHT, {28, 0}, 270}, {D::DOWN, {0, -28}, 180}};
    });
    Templates::Register(EditorUI::kFootprint, [](GameObject& g) { MarkerImage(g, {80, 80}); });
}

// ---- the editor's parts ----

struct EditorParts {
    // The components the builders share. The struct is a local of BuildEditorScene and is gone
    // once the scene is built, so callbacks must copy the pointers they need out of it and not
    // hold a reference to the struct.
    MapEditor* editor = nullptr;
    EditorToggleManager* toggles = nullptr;
    EditorUI* look = nullptr;
    Transform* root = nullptr;
};

// Three star scores under the board, kept for the author while the scene lives.
void BuildStarScores(EditorParts& p, Transform* parent) {
    GameObject* root = ui::CreateUiObject("StarScores", parent);
    Place(root->GetComponent<ui::RectTransform>(), 340, 736, 600, 30);
    auto* scores = root->AddComponent<EditorStageScoreController>();
    Label(root->transform(), "Star scores", 0, 2, 110, 26, kFont, kDimText);
    for (int i = 0; i < EditorStageScoreController::kMembers; ++i) {
        // Columns repeat every 160 units: the second starts at 280 and its field at 338, after a
        // 56-unit caption.
        const float x = 120 + float(i) * 160;
        Label(root->transform(), std::to_string(i + 1) + (i == 0 ? " star" : " stars"), x, 2, 56, 26, 14, kDimText);
        // The field gets an empty callback at first because the real listener needs the field
        // itself, which does not exist until this call returns.
        ui::InputField* field = Field(root->transform(), x + 58, 2, 90, 26, [](const std::string&) {});
        engine::Ptr<ui::InputField> self(field);
        // Both captures are Ptr handles rather than raw pointers, and the controller is tested
        // before use.
        field->onEndEdit.AddListener([scores = engine::Ptr<EditorStageScoreController>(scores), self](const std::string&) {
            if (scores) scores->ChangeScore(self.get());
        });
        // The field is stored in its slot before SetScore is called for that index, so the
        // starting score of 0 has a field to go to.
        scores->fields[size_t(i)] = field;
        scores->SetScore(i, 0);
    }
    p.editor->editUseObjects.emplace_back(root);
}

// The shown screen's 81 cells and the marker layers over them, drawn in layer order.
void BuildGrid(EditorParts& p, Transform* parent) {
    // The window has three columns with gaps of 8: tools from 8 to 332, this frame from 340 to 940
    // and the lists from 948 to 1272. The frame ends at 672, with the hint at 680 and the star
    // scores at 736 below it. Widening one column means moving the others.
    ui::Image* frame = Panel(parent, "Grid", 340, 52, 600, 620);
    GameObject* grid = ui::CreateUiObject("Cells", frame->transform());
    auto* rt = grid->GetComponent<ui::RectTransform>();
    // Nine cells of 80 in unscaled units; the scale below shrinks cells and markers together, so
    // marker code can keep working in units of 80.
    rt->SetSizeDelta({720, 720});
    rt->SetAnchoredPosition({0, 0});
    grid->transform()->SetLocalScale({kGridScale, kGridScale, 1});
    // Later siblings draw over earlier ones, so creating the layers in enum order is what gives
    // the drawing order. They must also exist before the cells and arrows, which are parented to
    // them.
    for (int l = 0; l < int(EditorLayer::COUNT); ++l) {
        GameObject* layer = ui::CreateUiObject("Layer" + std::to_string(l), grid->transform());
        layer->GetComponent<ui::RectTransform>()->SetSizeDelta({0, 0});
        p.editor->layers[size_t(l)] = layer->transform();
    }
    p.look->footprintLayer = p.editor->layers[size_t(EditorLayer::FOOTPRINT)];
    for (int k = 0; k < MapEditor::kShownCells; ++k) {
        ui::Image* cell = ui::CreateImage(p.editor->Layer(EditorLayer::CELLS), "Cell" + std::to_string(k), {80, 80});
        auto* tile = cell->gameObject()->AddComponent<EditImageTile>();
        tile->tileImage = cell;
        // The arrow goes into its own layer and not under its cell, so a neighbouring cell's
        // picture cannot come between it and the viewer's layer order.
        GameObject* arrow = ui::CreateUiObject("Arrow" + std::to_string(k), p.editor->Layer(EditorLayer::ARROWS));
        tile->gravityRenderer = MarkerImage(*arrow, {34, 34}, engine::Sprites::Get("Marker_Gravity_DOWN"));
        // Turns the running index into a position around the grid's centre, row by row from the
        // top left: 0 lies at (-320, 320), 40 at (0, 0) and 80 at (320, -320). The tile is stored
        // under the same index k, so position and array slot must stay in step.
        tile->SetCenter({80.f * float(k % 9 - 4), 80.f * float(4 - k / 9)});
        p.editor->editImageTiles[size_t(k)] = tile;
    }
    ui::Text* hint = Label(parent, "Press and drag over cells to paint with the tool chosen on the left; paint the same object "
                                   "again to take it away.", 340, 680, 600, 44, 14, kDimText, engine::TextAnchor::UpperLeft);
    p.editor->editUseObjects.emplace_back(frame->gameObject());
    p.editor->editUseObjects.emplace_back(hint->gameObject());
    BuildStarScores(p, parent);
}

// The bar along the top: the stage, moving between stages, applying, saving and test play.
void BuildTopBar(EditorParts& p, Transform* parent) {
    ui::Image* bar = Box(parent, "TopBar", 0, 0, kEditorWidth, 44, kPanel);
    MapEditor* e = p.editor;
    p.look->stageText = Label(bar->transform(), "STAGE: ", 14, 7, 120, 30, 18, kAccent);
    p.look->stageText->fontStyle = ui::FontStyle::Bold;
    Button(bar->transform(), "<", 136, 7, 30, 30, [e] { e->PreStage(); });
    Button(bar->transform(), ">", 170, 7, 30, 30, [e] { e->NextStage(); });
    // Typing here does nothing by itself; the Open button reads the text at the moment it is
    // pressed.
    ui::InputField* go = Field(bar->transform(), 210, 7, 64, 30, [](const std::string&) {});
    EditorToggleManager* t = p.toggles;
    Button(bar->transform(), "Open", 278, 7, 56, 30, [t, go] { t->MoveScene(go->text()); });
    Button(bar->transform(), "Apply", 350, 7, 64, 30, [e] {
        // The message appears only if ApplyData reports success, so a refused edit is not
        // announced as applied.
        if (e->ApplyData() && e->editorUI) e->editorUI->SetStatus("Applied: test plays and screens use these edits", true);
    });
    Button(bar->transform(), "Save", 418, 7, 64, 30, [e] { e->SaveData(); }, kOn);
    Button(bar->transform(), "Revert", 486, 7, 70, 30, [e] { e->ReturnStage(); });
    Button(bar->transform(), "Base stage", 560, 7, 96, 30, [e] { e->LoadBaseMap(); });
    // Test play and Stop have the same rectangle and are never meant to be visible together; Stop
    // starts hidden, and the callback below swaps them by the testFace flag.
    ui::Button* test = Button(bar->transform(), "Test play", 672, 7, 96, 30, [e] { e->StartGameTest(); }, kAccent);
    ui::Button* stop = Button(bar->transform(), "Stop", 672, 7, 96, 30, [e] { e->StopGameTest(); }, kDanger);
    // The accent face is bright, so the light caption colour set by Button is replaced with the
    // dark window colour.
    if (auto* label = test->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>()) label->color = kWindow;
    stop->gameObject()->SetActive(false);
    p.look->statusText = Label(bar->transform(), "", 784, 7, 490, 30, kFont, kDimText);
    // Start and stop stand in one place; the test face shows one of them.
    auto previous = p.toggles->onChoiceChanged;
    // The earlier callback is kept and called first, since the toggles hold just one function.
    // BuildTools wraps this one in the same way, so a choice change runs through the whole chain;
    // assigning without calling the previous function would stop the test and stop buttons from
    // swapping.
    p.toggles->onChoiceChanged = [previous, test = engine::Ptr<ui::Button>(test), stop = engine::Ptr<ui::Button>(stop), t] {
        if (previous) previous();
        if (test) test->gameObject()->SetActive(!t->testFace);
        if (stop) stop->gameObject()->SetActive(t->testFace);
    };
}

// The painting tools: the kinds, their hit points and colours, and the rail and tablet panels.
void BuildTools(EditorParts& p, Transform* parent, SpriteContainer& sprites) {
    ui::Image* panel = Panel(parent, "Tools", 8, 52, 324, 740);
    Transform* at = panel->transform();
    EditorToggleManager* t = p.toggles;
    Label(at, "Paint", 12, 6, 200, 22, 17, kAccent);

    // A button counts as chosen when both kind and mode match. The mode is needed because the two
    // palettes without an object kind share EID::NONE and differ in nothing else.
    struct KindButton {
        engine::Ptr<ui::Button> button;
        EID kind;
        ExceptionList mode;
    };
    // Held by shared_ptr because the refresh callback goes on using the list after this function
    // has returned.
    auto kinds = std::make_shared<std::vector<KindButton>>();
    // Picks the picture for a kind's button. Kinds in the switch name their sprite directly; for
    // the others the first container entry with a non-null first hit-point sprite is taken, and
    // the mission image is the last resort. It captures the container by reference, which is fine
    // because it is called only while the buttons are being built.
    auto pictureOf = [&sprites](EID kind) -> const engine::Sprite* {
        switch (kind) {
            case EID::BIG_SIDE: return engine::Sprites::Get("Big_BIG_SIDE");
            case EID::BIG_SIDE_COLOR: return engine::Sprites::Get("Big_BIG_SIDE_COLOR_RED");
            case EID::BIG_SIDE_DIRECTION: return engine::Sprites::Get("Big_BIG_SIDE_DIRECTION");
            case EID::GEAR: return engine::Sprites::Get("Big_GEAR");
            case EID::TABLET: return engine::Sprites::Get("Big_TABLET_2");
            case EID::BARRICADE: return engine::Sprites::Get("Barricade_Vertical");
            case EID::TUNNEL_ENTRANCE: return engine::Sprites::Get("Tunnel_ENTRANCE");
            case EID::RAIL: return engine::Sprites::Get("Rail_1");
            case EID::TARGET_RELIC: return engine::Sprites::Get("Obstacle_RELIC_IN_INVISIBLE_BOX_Duck");
            default: break;
        }
        const auto entries = sprites.GetCountOfContainer(kind);
        for (const HpColorMatrix& entry : entries)
            if (!entry.hp.empty() && entry.hp.front()) return entry.hp.front();
        return sprites.GetMissionImage(kind);
    };
    // The order here is the order on screen, seven to a row. A kind missing from the list has no
    // button in this palette.
    const std::vector<EID> list = {
        EID::NORMAL, EID::HORIZONTAL, EID::VERTICAL, EID::RHOMBUS, EID::X, EID::FISH, EID::COLOR_BOMB,
        EID::ICE, EID::BOX, EID::BOX_COLOR, EID::JAM, EID::OAK, EID::LAVA, EID::BANDAGE,
        EID::SHIELD, EID::GOLD, EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::CLAM, EID::GIFTBOX, EID::GLASS_COLOR,
        EID::TURN_BOX, EID::ACTINIARIA, EID::CHAMELEON, EID::RELIC_IN_INVISIBLE_BOX, EID::JAIL, EID::INVISIBLE_BOX,
        EID::METAL_BOX, EID::TABLET_FLOOR, EID::SPECIAL_TILE, EID::DROP_RELIC1, EID::TARGET_RELIC, EID::BIG_SIDE,
        EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::GEAR, EID::TABLET, EID::BARRICADE, EID::TUNNEL_ENTRANCE,
        EID::RAIL};
    constexpr float kKind = 42, kGap = 2;
    // The two palettes without a kind come first: cell kinds and drop directions.
    ui::Button* cells = Button(at, "Cells", 12, 32, 146, 30, [t] { t->SetException(ExceptionList::IDTILE); });
    ui::Button* drops = Button(at, "Drop direction", 164, 32, 148, 30, [t] { t->SetException(ExceptionList::IDGRAVITY); });
    kinds->push_back({cells, EID::NONE, ExceptionList::IDTILE});
    kinds->push_back({drops, EID::NONE, ExceptionList::IDGRAVITY});
    for (size_t i = 0; i < list.size(); ++i) {
        const EID kind = list[i];
        // Index 9 falls in column 2 of row 1, giving x = 12 + 2 * 44 = 100 and y = 68 + 44 = 112.
        // The seventh column ends at 318, just inside the 324-unit panel.
        const float x = 12 + float(i % 7) * (kKind + kGap), y = 68 + float(i / 7) * (kKind + kGap);
        ui::Button* b = PictureButton(at, pictureOf(kind), x, y, kKind, [t, kind] { t->SetObjectID(kind); });
        b->gameObject()->name = std::string("Kind_") + std::string(EnumName(kind));
        kinds->push_back({b, kind, ExceptionList::NONE});
    }
    // Rounds the number of rows up: 40 kinds give 46 / 7 = 6 rows, so the next section starts at
    // 68 + 264 + 6 = 338. A 43rd kind would add a row and push everything below down by 44, which
    // brings the drop table's lower edge exactly to the panel's bottom at 740.
    float y = 68 + float((list.size() + 6) / 7) * (kKind + kGap) + 6;

    // Hit points and colours of the kind.
    Label(at, "Hit points", 12, y, 100, 22, kFont, kDimText);
    std::array<engine::Ptr<ui::Button>, 9> hpButtons;
    // These are slots, not values: the digit set here is a placeholder until the refresh writes
    // the real option.
    for (int i = 0; i < 9; ++i)
        hpButtons[size_t(i)] = Button(at, std::to_string(i + 1), 92 + float(i) * 24, y, 22, 22, [t, i] {
            // The option is looked up when pressed, because the list changes with the chosen kind.
            // With options {1, 3}, the second slot sets 3, and a slot past the end does nothing.
            if (size_t(i) < t->hpOptions.size()) t->SetHP(t->hpOptions[size_t(i)]);
        });
    y += 28;
    Label(at, "Colour", 12, y + 8, 80, 22, kFont, kDimText);
    std::array<engine::Ptr<ui::Button>, 7> colorButtons;
    std::array<engine::Ptr<ui::Image>, 7> colorPictures;
    for (int i = 0; i < 7; ++i) {
        ui::Image* picture = nullptr;
        // Works like the hit-point slots: the press reads the current option at this index. The
        // picture is returned as well, since sprite, colour and rotation are replaced on each
        // refresh.
        colorButtons[size_t(i)] = PictureButton(at, nullptr, 92 + float(i) * 32, y, 30, [t, i] {
            if (size_t(i) < t->colorOptions.size()) t->SetColor(t->colorOptions[size_t(i)].value);
        }, &picture);
        colorPictures[size_t(i)] = picture;
    }
    y += 38;
    Label(at, "Extra value", 12, y, 90, 26, kFont, kDimText);
    ui::InputField* etc = Field(at, 100, y, 48, 26, [t](const std::string& text) { t->ChangeEtcValue(text); });
    Button(at, "+ Mission", 154, y, 82, 26, [t] { t->ItemAdd(); });
    // Kept in a variable because the refresh hides it for kinds that CanBeBasicBlock rejects.
    ui::Button* addBlock = Button(at, "+ Drop in", 240, y, 72, 26, [t] { t->StageBlockAdd(); });
    y += 34;
    ui::Text* choice = Label(at, "", 12, y, 300, 22, kFont, kText);
    y += 28;

    // The rail panel: rail kinds (0 erases), covers, orders, power and the removal switch.
    ui::Image* rails = Box(at, "RailPanel", 8, y, 308, 740 - y - 8, kPanelEdge);
    Transform* r = rails->transform();
    Label(r, "Rail kind (0 erases, C1-C6 covers)", 6, 2, 296, 20, 13, kDimText);
    std::vector<std::pair<engine::Ptr<ui::Button>, int>> railKinds;
    // Ten buttons fit in a row, so kinds 10 to 12 wrap to the second one at x = 6, 36 and 66. Kind
    // 0 has no sprite and becomes a plain button captioned 0.
    for (int k = 0; k <= 12; ++k) {
        const engine::Sprite* s = k == 0 ? nullptr : engine::Sprites::Get("Rail_" + std::to_string(k));
        ui::Button* b = k == 0 ? Button(r, "0", 6, 22, 28, 28, [t] { t->SetRailKind(0); })
                               : PictureButton(r, s, 6 + float(k % 10) * 30, 22 + float(k / 10) * 30, 28,
                                               [t, k] { t->SetRailKind(k); });
        railKinds.push_back({b, k});
    }
    // The covers continue the second row right after kind 12: 96 is 6 + 3 * 30, and 52 is the
    // second row's y. Their numbers are offset by kRailCoverBase, so cover and rail kinds share
    // SetRailKind and the railKinds list without colliding.
    for (int c = 1; c <= 6; ++c) {
        const int kind = EditorToggleManager::kRailCoverBase + c;
        ui::Button* b = Button(r, "C" + std::to_string(c), 96 + float(c - 1) * 30, 52, 28, 28, [t, kind] { t->SetRailKind(kind); });
        railKinds.push_back({b, kind});
    }
    Label(r, "Order", 6, 86, 50, 24, 13, kDimText);
    std::vector<engine::Ptr<ui::Button>> orders;
    for (int o = 1; o <= 8; ++o) {
        ui::Button* b = Button(r, std::to_string(o), 50 + float(o - 1) * 30, 86, 28, 24, [t, o] { t->SetRailOrder(o); });
        orders.emplace_back(b);
    }
    Label(r, "Power", 6, 116, 50, 24, 13, kDimText);
    ui::InputField* power = Field(r, 50, 116, 50, 24, [t](const std::string& text) { t->SetRailPower(text); });
    // The lambda reads the flag when pressed and sends its opposite; the caption follows in the
    // refresh.
    ui::Button* remove = Button(r, "Removable: off", 110, 116, 130, 24, [t] { t->SetRailRemove(!t->railPanel.isRemove); });

    // The tablet panel: kind and orientation.
    ui::Image* tablets = Box(at, "TabletPanel", 8, y, 308, 100, kPanelEdge);
    Transform* tb = tablets->transform();
    Label(tb, "Tablet kind", 6, 4, 100, 20, 13, kDimText);
    std::vector<engine::Ptr<ui::Button>> tabletKinds, tabletTurns;
    for (int k = 0; k < 5; ++k)
        tabletKinds.emplace_back(PictureButton(tb, engine::Sprites::Get("Big_TABLET_" + std::to_string(k)), 90 + float(k) * 40, 2, 36,
                                               [t, k] { t->SelectTablet(k); }));
    Label(tb, "Turn", 6, 52, 100, 20, 13, kDimText);
    // The captions are degrees, but RotateTablet receives the index: the button showing 180 sends
    // 0 and the one showing 0 sends 3. Reordering this array would change what the buttons do.
    const char* turns[] = {"180", "90", "270", "0"};
    for (int d = 0; d < 4; ++d)
        tabletTurns.emplace_back(Button(tb, turns[d], 90 + float(d) * 50, 48, 46, 28, [t, d] { t->RotateTablet(d); }));

    // The drop table of the chosen special cell: what its START cell drops, with each entry's chance.
    ui::Image* dropTable = Box(at, "DropTablePanel", 8, y, 308, 230, kPanelEdge);
    ui::Text* dropsTitle = Label(dropTable->transform(), "", 6, 2, 296, 20, 13, kDimText);
    struct DropRow {
        engine::Ptr<GameObject> root;
        engine::Ptr<ui::Image> picture;
        engine::Ptr<ui::Text> label;
        engine::Ptr<ui::InputField> field;
    };
    auto dropRows = std::make_shared<std::vector<DropRow>>();
    // Six rows of 32 end at 216 inside the 230-unit panel. Table entries beyond the sixth have no
    // row and so cannot be edited here.
    for (int i = 0; i < 6; ++i) {
        ui::Image* row = Box(dropTable->transform(), "Entry" + std::to_string(i), 6, 26 + float(i) * 32, 296, 30, kButton);
        ui::Image* picture = Box(row->transform(), "Icon", 2, 2, 26, 26, Color::white());
        picture->preserveAspect = true;
        ui::Text* label = Label(row->transform(), "", 34, 3, 170, 24, 13, kText);
        ui::InputField* field = Field(row->transform(), 214, 3, 60, 24, [t, i](const std::string& text) { t->ChangeDropTablePercent(i, text); });
        Label(row->transform(), "%", 278, 3, 16, 24, 13, kDimText);
        dropRows->push_back({row->gameObject(), picture, label, field});
    }

    // Everything above follows the choice.
    auto previous = t->onChoiceChanged;
    // Repaints the tools panel from the toggles' state. Local handles and shared lists are copied
    // into the lambda, as they would otherwise die with this function, and raw widget pointers are
    // wrapped in Ptr so they can be tested. The toggles pointer itself is captured raw.
    t->onChoiceChanged = [=, etcField = engine::Ptr<ui::InputField>(etc), choiceText = engine::Ptr<ui::Text>(choice),
                          railPanel = engine::Ptr<GameObject>(rails->gameObject()),
                          tabletPanel = engine::Ptr<GameObject>(tablets->gameObject()),
                          addBlockButton = engine::Ptr<ui::Button>(addBlock),
                          powerField = engine::Ptr<ui::InputField>(power), removeButton = engine::Ptr<ui::Button>(remove),
                          dropPanel = engine::Ptr<GameObject>(dropTable->gameObject()), dropTitle = engine::Ptr<ui::Text>(dropsTitle)] {
        // Runs the callback installed by the top bar before repainting this panel.
        if (previous) previous();
        for (const KindButton& k : *kinds)
            Tint(k.button.get(), k.kind == t->SelectObjectID && k.mode == t->Exception ? kAccent : kButton);
        for (size_t i = 0; i < hpButtons.size(); ++i) {
            if (!hpButtons[i]) continue;
            // Surplus slots are hidden and skipped before their option is read, as there is none
            // at that index.
            const bool shown = i < t->hpOptions.size();
            hpButtons[i]->gameObject()->SetActive(shown);
            if (!shown) continue;
            if (auto* label = hpButtons[i]->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>())
                label->text = std::to_string(t->hpOptions[i]);
            Tint(hpButtons[i].get(), t->hpOptions[i] == t->SelectHP ? kAccent : kButton);
        }
        for (size_t i = 0; i < colorButtons.size(); ++i) {
            if (!colorButtons[i]) continue;
            const bool shown = i < t->colorOptions.size();
            colorButtons[i]->gameObject()->SetActive(shown);
            if (!shown) continue;
            colorPictures[i]->sprite = t->colorOptions[i].sprite;
            // An option without a sprite appears as a plain dark square; white leaves a real
            // sprite's own colours unchanged.
            colorPictures[i]->color = t->colorOptions[i].sprite ? Color::white() : Color(0.13f, 0.15f, 0.2f, 1);
            // Set on each refresh because a slot is reused by different kinds, and a turned
            // picture would otherwise keep the previous option's rotation.
            colorPictures[i]->transform()->SetLocalRotation(t->colorOptions[i].rotation);
            Tint(colorButtons[i].get(), t->colorOptions[i].value == ToInt(t->SelectColor) ? kAccent : kButton);
        }
        SetField(etcField.get(), t->EtcValue);
        if (addBlockButton) addBlockButton->gameObject()->SetActive(EditorToggleManager::CanBeBasicBlock(t->SelectObjectID));
        // The instance may be null, in which case the description line keeps its old text.
        const MapEditor* e = MapEditor::GetInstance();
        if (choiceText && e) {
            std::string text = "Tool: ";
            switch (e->Mode()) {
                case EEditorMode::TILE: text += "cell " + std::string(EnumName(e->TileKind())); break;
                case EEditorMode::GRAVITY: text += "drop " + std::string(EnumName(e->DropDirection())); break;
                case EEditorMode::OBJECT:
                    text += e->PreID() == EID::NONE ? std::string("none (choose a kind)")
                                                     : std::string(EnumName(e->PreID())) + "  hp " + std::to_string(e->BlockINFO().HP);
                    break;
                case EEditorMode::NONE: text += "none"; break;
            }
            choiceText->text = text;
        }
        const bool rail = t->SelectObjectID == EID::RAIL;
        if (railPanel) railPanel->SetActive(rail);
        if (tabletPanel) tabletPanel->SetActive(t->SelectObjectID == EID::TABLET);
        // The extra test on the rail kind clears the highlight as soon as another tool is chosen,
        // although the rail panel still remembers its last kind.
        for (const auto& [b, kind] : railKinds) Tint(b.get(), rail && kind == t->railPanel.railKind ? kAccent : kButton);
        // Index o stands for order o + 1, so with order 3 chosen, index 2 is lit in OrderColor(3)
        // and the rest return to the button colour.
        for (size_t o = 0; o < orders.size(); ++o)
            // The chosen order shows in the colour its rail pieces take (white and black ones as the accent).
            Tint(orders[o].get(), int(o) + 1 != t->railPanel.order       ? kButton
                                  : o == 0 || o == 7                     ? kAccent
                                                                         : EditorRail::OrderColor(int(o) + 1));
        SetField(powerField.get(), t->railPanel.power);
        if (removeButton)
            if (auto* label = removeButton->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>())
                label->text = t->railPanel.isRemove ? "Removable: on" : "Removable: off";
        // Null when the extra value names no table; the title then says so and the rows below are
        // hidden.
        const auto* table = t->DropTable();
        if (dropPanel) dropPanel->SetActive(t->SelectObjectID == EID::SPECIAL_TILE);
        if (dropTitle)
            dropTitle->text = table ? "Drop table " + std::to_string(t->EtcValue) + " (the rest: the stage's own mix)"
                                    : "No drop table " + std::to_string(t->EtcValue);
        for (size_t i = 0; i < dropRows->size(); ++i) {
            DropRow& row = (*dropRows)[i];
            // The pointer is tested before its size, so a missing table hides the rows instead of
            // being dereferenced.
            const bool shown = table && i < table->size();
            if (row.root) row.root->SetActive(shown);
            if (!shown) continue;
            const SpecialItemStatus& entry = (*table)[i];
            const SpriteContainer* tables = t->container.get();
            const engine::Sprite* s = tables ? tables->GetSpriteOrNull(entry.blockInfo.ID, entry.blockInfo.color, entry.blockInfo.HP) : nullptr;
            // An entry without a colour may have no sprite of its own, so the red one stands in.
            // The caption still shows the colour just when the entry names one.
            if (!s && tables) s = tables->GetSpriteOrNull(entry.blockInfo.ID, EColor::RED, entry.blockInfo.HP);
            row.picture->sprite = s;
            row.label->text = std::string(EnumName(entry.blockInfo.ID)) +
                              (entry.blockInfo.color == EColor::NONE ? "" : " " + std::string(EnumName(entry.blockInfo.color)));
            SetField(row.field.get(), entry.persent);
        }
        for (size_t k = 0; k < tabletKinds.size(); ++k) Tint(tabletKinds[k].get(), int(k) == t->tabletKind ? kAccent : kButton);
        for (size_t d = 0; d < tabletTurns.size(); ++d) Tint(tabletTurns[d].get(), int(d) == t->tabletDirection ? kAccent : kButton);
    };
    p.editor->editUseObjects.emplace_back(panel->gameObject());
}

// The stage's lists: screens and their order, moves and colours, missions, basic blocks.
void BuildLists(EditorParts& p, Transform* parent, SpriteContainer& sprites) {
    ui::Image* panel = Panel(parent, "Lists", 948, 52, 324, 740);
    Transform* at = panel->transform();
    MapEditor* e = p.editor;
    EditorToggleManager* t = p.toggles;
    Label(at, "Screens (switch, order, show)", 12, 6, 300, 22, 17, kAccent);
    struct ScreenEntry {
        engine::Ptr<ui::Button> show, toggle;
        engine::Ptr<ui::InputField> order;
    };
    // Shared with the refresh callback, which outlives this function. Screens are stored column by
    // column: index 5 is column 1, row 2, and the refresh recovers the pair as 5 / 3 and 5 % 3.
    auto screens = std::make_shared<std::array<ScreenEntry, 9>>();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            const Vector2Int s{c, r};
            const float x = 12 + float(c) * 100, y = 32 + float(r) * 62;
            ScreenEntry& entry = (*screens)[size_t(c * 3 + r)];
            // The screen is packed into one number as x * 10 + y, so screen 1,2 is sent as 12.
            entry.show = Button(at, std::to_string(c) + "," + std::to_string(r), x, y, 94, 28,
                                [e, s] { e->ChangePreMap(s.x * 10 + s.y); });
            // Reads the model when pressed and asks for the opposite state, so the button needs no
            // flag of its own.
            entry.toggle = Button(at, "on", x, y + 30, 40, 24, [e, s] { e->SetScreen(s, !e->Model().Panel().IsScreenOn(s)); });
            // Entering an order also switches the screen on. Text that is empty or does not parse
            // becomes 0, and the lower bound then makes it 1; an entry of -2 ends up as 1 too,
            // while 3 stays 3.
            entry.order = Field(at, x + 44, y + 30, 50, 24, [e, s](const std::string& text) {
                int v = 0;
                try {
                    v = std::stoi(text);
                } catch (...) {
                    v = 0;
                }
                e->SetScreen(s, true, std::max(v, 1));
            });
        }
    float y = 32 + 3 * 62 + 6;
    ui::Text* screen = Label(at, "", 12, y, 300, 20, 13, kDimText);
    p.look->screenText = screen;
    y += 26;
    Label(at, "Moves", 12, y, 60, 26, kFont, kDimText);
    ui::InputField* moves = Field(at, 70, y, 60, 26, [t](const std::string& text) { t->SetMoveCount(text); });
    Label(at, "Colours", 150, y, 70, 26, kFont, kDimText);
    ui::InputField* colours = Field(at, 220, y, 50, 26, [t](const std::string& text) { t->SetBlockCount(text); });
    y += 36;

    // Both lists show at most seven entries; further ones remain in the model but have no row.
    constexpr int kRows = 7;
    struct Row {
        engine::Ptr<GameObject> root;
        engine::Ptr<ui::Image> picture;
        engine::Ptr<ui::InputField> field;
        engine::Ptr<ui::Text> label;
    };
    // One row of a list: its picture, its name, its number and a button that takes it away.
    auto rowsOf = [&](const std::string& name, float top, std::function<void(int, const std::string&)> edited,
                      std::function<void(int)> removed) {
        auto rows = std::make_shared<std::vector<Row>>();
        for (int i = 0; i < kRows; ++i) {
            ui::Image* row = Box(at, name + std::to_string(i), 12, top + float(i) * 30, 300, 28, kButton);
            ui::Image* picture = Box(row->transform(), "Icon", 2, 1, 26, 26, Color::white());
            picture->preserveAspect = true;
            ui::Text* label = Label(row->transform(), "", 32, 2, 150, 24, 13, kText);
            // Long kind names shrink from 13 down to 9 to fit the 150 units before the number
            // field.
            label->resizeTextForBestFit = true;
            label->resizeTextMinSize = 9;
            label->resizeTextMaxSize = 13;
            ui::InputField* field = Field(row->transform(), 186, 2, 70, 24, [edited, i](const std::string& text) { edited(i, text); });
            Button(row->transform(), "x", 262, 2, 32, 24, [removed, i] { removed(i); }, kDanger);
            rows->push_back({row->gameObject(), picture, field, label});
        }
        return rows;
    };
    Label(at, "Missions (count)", 12, y, 300, 22, kFont, kAccent);
    y += 24;
    auto missionRows = rowsOf(
        "Mission", y,
        [t, e](int i, const std::string& text) {
            // The entry is fetched by index at the time of the edit, and the bound is checked
            // because the list may have become shorter since the row was last drawn.
            const auto& missions = e->Model().Panel().GetMissions();
            if (size_t(i) < missions.size()) t->MissionCounting(missions[size_t(i)].eID, missions[size_t(i)].eColor, text);
        },
        [t, e](int i) {
            const auto& missions = e->Model().Panel().GetMissions();
            // The x button takes a mission away by setting its count to 0.
            if (size_t(i) < missions.size()) t->SetMission(missions[size_t(i)].eID, missions[size_t(i)].eColor, 0);
        });
    y += kRows * 30 + 8;
    Label(at, "Drop-in blocks (percent)", 12, y, 300, 22, kFont, kAccent);
    y += 24;
    auto blockRows = rowsOf(
        "Block", y,
        [t, e](int i, const std::string& text) {
            const auto& rows = e->Model().Panel().GetStageBlocks();
            // Blocks are identified by kind alone, without the colour that missions also need.
            if (size_t(i) < rows.size()) t->SetStageBlockPercent(rows[size_t(i)].blockInfo.ID, text);
        },
        [t, e](int i) {
            const auto& rows = e->Model().Panel().GetStageBlocks();
            if (size_t(i) < rows.size()) t->DestroyStageBlock(rows[size_t(i)].blockInfo.ID);
        });

    // The callback below captures by value, and capturing the reference would copy the whole
    // container; a pointer keeps it looking at the shared one.
    SpriteContainer* table = &sprites;
    // Repaints the lists from the stage model. Unlike the choice callback this assignment does not
    // chain, so a function set earlier would be replaced.
    t->onPanelsChanged = [=, movesField = engine::Ptr<ui::InputField>(moves),
                          coloursField = engine::Ptr<ui::InputField>(colours)] {
        const EditorStagePanel& values = e->Model().Panel();
        SetField(movesField.get(), values.GetMoveCount());
        SetField(coloursField.get(), values.GetBlockCount());
        const auto same = values.ScreensWithSameOrder();
        for (int i = 0; i < 9; ++i) {
            const Vector2Int s{i / 3, i % 3};
            ScreenEntry& entry = (*screens)[size_t(i)];
            const bool on = values.IsScreenOn(s);
            // A screen that is on and shares its order with another turns to the danger colour. A
            // screen that is off keeps the plain colour, since that case is tested first.
            const bool clash = std::find(same.begin(), same.end(), s) != same.end();
            Tint(entry.toggle.get(), !on ? kButton : clash ? kDanger : kOn);
            if (auto* label = entry.toggle ? entry.toggle->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>() : nullptr)
                label->text = on ? "on" : "off";
            Tint(entry.show.get(), s == e->Model().PreMap() ? kAccent : kButton);
            // SetField cannot be used here because a switched-off screen shows an empty text, so
            // its focus check is repeated by hand.
            if (entry.order && !entry.order->isFocused())
                entry.order->SetTextWithoutNotify(on ? std::to_string(values.ScreenOrder(s)) : "");
        }
        const auto& missions = values.GetMissions();
        for (size_t i = 0; i < missionRows->size(); ++i) {
            Row& row = (*missionRows)[i];
            const bool shown = i < missions.size();
            if (row.root) row.root->SetActive(shown);
            if (!shown) continue;
            const MissionInfo& m = missions[i];
            // Ordinary blocks are collected by colour, so their picture and caption depend on it;
            // other kinds use one mission image.
            row.picture->sprite = m.eID == EID::NORMAL ? table->GetSpriteOrNull(EID::NORMAL, m.eColor, 1) : table->GetMissionImage(m.eID);
            row.label->text = std::string(EnumName(m.eID)) + (m.eID == EID::NORMAL ? " " + std::string(EnumName(m.eColor)) : "");
            SetField(row.field.get(), m.MissionCount);
        }
        const auto& blocks = values.GetStageBlocks();
        for (size_t i = 0; i < blockRows->size(); ++i) {
            Row& row = (*blockRows)[i];
            const bool shown = i < blocks.size();
            if (row.root) row.root->SetActive(shown);
            if (!shown) continue;
            const StageBlockInfo& b = blocks[i];
            const engine::Sprite* s = table->GetMissionImage(b.blockInfo.ID);
            // Ordinary blocks form a single row for the whole mix, so red stands for them and the
            // caption adds the number of colours, such as x5.
            if (b.blockInfo.ID == EID::NORMAL) s = table->GetSpriteOrNull(EID::NORMAL, EColor::RED, 1);
            row.picture->sprite = s;
            row.label->text = std::string(EnumName(b.blockInfo.ID)) +
                              (b.blockInfo.ID == EID::NORMAL ? " x" + std::to_string(values.GetBlockCount()) : "");
            SetField(row.field.get(), b._isPersent);
            // The overflow concerns the sum, so the fields of all shown rows turn reddish
            // together. The colour is set in both cases, which clears the warning once the sum
            // fits again.
            if (row.field) row.field->gameObject()->GetComponent<ui::Image>()->color =
                values.PercentagesOverflow() ? Color(1, 0.55f, 0.55f, 1) : kField;
        }
    };
    p.editor->editUseObjects.emplace_back(panel->gameObject());
}

// The test play's two results, over the board.
void BuildResults(EditorParts& p, Transform* parent) {
    // Builds a hidden result box and returns a handle for EditorUI to show it with. Subtracting
    // 170, half the box's width of 340, centres it in the window.
    auto popup = [&](const std::string& name, const std::string& text, Color color) {
        ui::Image* box = Panel(parent, name, kEditorWidth / 2 - 170, 320, 340, 110);
        Label(box->transform(), text, 10, 14, 320, 40, 26, color, engine::TextAnchor::MiddleCenter)->fontStyle = ui::FontStyle::Bold;
        Label(box->transform(), "Stop returns to the editor", 10, 60, 320, 30, kFont, kDimText, engine::TextAnchor::MiddleCenter);
        box->gameObject()->SetActive(false);
        return engine::Ptr<GameObject>(box->gameObject());
    };
    p.look->victoryPopup = popup("VictoryPopup", "Stage cleared", kOn);
    p.look->failPopup = popup("FailPopup", "Stage failed", Color(1, 0.5f, 0.45f, 1));
}

// Creates the kept services when the editor is opened without them. An existing DataContainer
// means they are already there, and adding them again would duplicate them; DontDestroyOnLoad
// carries the object over into later scenes.
void EnsureData() {
    if (DataContainer::GetInstance()) return;
    GameObject* kept = GameObject::Create("Don'tDestroy");
    engine::DontDestroyOnLoad(kept);
    AddKeptServices(*kept);
}

void BuildEditorScene() {
    engine::World::Current().SetViewAspect({kEditorWidth, kEditorHeight});
    // One known sprite stands for the whole manifest. The check has to come before the board and
    // panels, which look sprites up by name while being built.
    if (!engine::Sprites::Get("Tile_NORMAL")) engine::Sprites::LoadManifest("Sprites/manifest");
    EnsureData();
    // The game's board, blocks and match, for the test play; they stay empty while editing.
    GameBoardScene board = BuildGameBoardScene(false);
    // Has to follow the board's construction, as Find can only return an object that already
    // exists.
    if (GameObject* pause = GameObject::Find("PauseButtonCanvas")) pause->SetActive(false);

    ui::Canvas* canvas = ui::CreateCanvas("EditorCanvas", 50);
    if (auto* scaler = canvas->gameObject()->GetComponent<ui::CanvasScaler>()) {
        scaler->referenceResolution = {float(kEditorWidth), float(kEditorHeight)};
        // A value of 1 scales by height, so the full height of the layout fits whatever the
        // window's width.
        scaler->matchWidthOrHeight = 1;
    }
    Transform* root = canvas->transform();
    // Created first under the canvas, so the editor's content draws over it, and it takes no
    // raycasts that could swallow presses.
    ui::Image* window = ui::CreateStretchedImage(root, "Window", kWindow);
    window->raycastTarget = false;
    GameObject* content = ui::CreateUiObject("Editor", root);
    auto* contentRect = content->GetComponent<ui::RectTransform>();
    // The content keeps the reference size instead of stretching, so the fixed coordinates passed
    // to Place hold for other window shapes.
    contentRect->SetSizeDelta({float(kEditorWidth), float(kEditorHeight)});

    EditorParts p;
    GameObject* host = GameObject::Create("MapEditor");
    p.editor = host->AddComponent<MapEditor>();
    p.toggles = host->AddComponent<EditorToggleManager>();
    p.look = host->AddComponent<EditorUI>();
    // The components are linked before the builders run, because those read p.editor, p.toggles
    // and p.look. Editor and test play share the board's sprite container, so both show the same
    // pictures.
    p.toggles->container = board.sprites;
    p.editor->editorUI = p.look;
    p.editor->spriteContainer = board.sprites;
    p.editor->editorToggleManager = p.toggles;
    p.editor->editSprites = {{EEditImage::TILE_NORMAL, engine::Sprites::Get("Tile_NORMAL")},
                             {EEditImage::TILE_START, engine::Sprites::Get("Tile_START")},
                             {EEditImage::TILE_END, engine::Sprites::Get("Tile_END")},
                             {EEditImage::TILE_LADDER, engine::Sprites::Get("Tile_LADDER")},
                             {EEditImage::DIRECTION, engine::Sprites::Get("Marker_Gravity_DOWN")}};
    // The list starts with kind 1, so the sprite for rail kind k is at index k - 1.
    for (int k = 1; k <= 12; ++k) p.editor->railSprites.push_back(engine::Sprites::Get("Rail_" + std::to_string(k)));
    if (board.boardRoot)
        if (auto* tablets = board.boardRoot->GetComponent<TabletContainer>()) {
            // Pictures and sizes come from the board's own TabletContainer, so they need not be
            // listed a second time; without that component the editor's lists keep their initial
            // contents.
            p.editor->tabletSprites = tablets->sprites;
            p.editor->tabletSizes = tablets->size;
        }

    // The top bar must come before the tools, whose callback wraps the one installed here. The
    // results come last so that they draw over the grid and the panels. Tools and lists
    // dereference the sprite container, so the board must have supplied one.
    BuildTopBar(p, content->transform());
    BuildGrid(p, content->transform());
    BuildTools(p, content->transform(), *board.sprites);
    BuildLists(p, content->transform(), *board.sprites);
    BuildResults(p, content->transform());
    p.editor->editUseObjects.emplace_back(window->gameObject());
    // The game's stage display is laid out for the phone's portrait screen and would cover the board in
    // this window; the editor's own bar reports the test play instead.
    if (GameObject* display = GameObject::Find("StageDisplay")) display->SetActive(false);
    // Added once the panels and callbacks are in place; it gets its editor pointer right after
    // being created.
    host->AddComponent<EditorEngine>()->editor = p.editor;
}

}  // namespace

// Registers the game's templates as well as the markers, since test play runs on the game board
// inside this scene. The scene builder is handed over as a function and not called here.
void RegisterEditorScene() {
    RegisterGameTemplates();
    RegisterMarkerTemplates();
    engine::SceneManager::Register(kEditorSceneName, BuildEditorScene);
}

}  // namespace scenes
