/*
 * Edits one stage held in an EditorModel and shows one screen of it, nine cells by nine. The tool
 * setters store what is to be painted; the touch and mouse handlers change the model, and
 * RedrawView then builds the overlay markers again from it. Moving to another screen applies the
 * edits, moves the model's shown screen, empties the view and fills it again. A test play applies
 * the edits first, swaps the editing objects for the match's objects and starts LogicManager;
 * stopping clears the match and swaps them back.
 */
#include "editor/MapEditor.h"

#include <algorithm>
#include <charconv>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "core/SpriteContainer.h"
#include "editor/EditImageTile.h"
#include "editor/EditorMarkers.h"
#include "editor/EditorToggleManager.h"
#include "editor/EditorUI.h"
#include "frontend/SceneNames.h"
#include "match/CameraWork.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector2Int;
using engine::Debug::Log;
using engine::Debug::LogWarning;
namespace sd = stagedata;

namespace {

// The fixed offsets of 40 used for markers further down are half a cell, so they fit a cell size
// of 80 and have to change together with it.
constexpr float kCell = EditImageTile::kCellSize;

// A pair has an ordering of its own, x first and then y, which std::map needs for its keys.
std::pair<int, int> Key(Vector2Int c) { return {c.x, c.y}; }

// A whole number typed by the author; nothing when the text is not one.
std::optional<int> WholeNumber(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The second test refuses text with something left over. "12a", " 3", "+3", an empty text and
    // a number too large for an int all give nothing, while "-1" is accepted, so callers check the
    // range themselves.
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

template <class Map>
void DestroyAll(Map& markers) {
    // Entries can be null, so each is tested; clearing the map afterwards keeps no pointer to a
    // destroyed marker.
    for (auto& [key, marker] : markers)
        if (marker) engine::Destroy(marker.get());
    markers.clear();
}

}  // namespace

// Registered through the EditorResults interface, whose popup methods this class overrides;
// OnDestroy takes the registration back so that it does not outlive the editor.
void MapEditor::Awake() { EditorResults::Register(this); }

void MapEditor::OnDestroy() {
    EditorResults::Unregister(this);
}

int MapEditor::LastStage() { return DataContainer::kStageCount; }

EditImageTile* MapEditor::ShownTile(Vector2Int cell) const {
    const Vector2Int screen = model.PreMap();
    // Stage coordinates become a place on the shown screen, then an index row by row. With screen
    // (1,0) shown, cell (10,2) is column 1, row 2, index 2 * 9 + 1 = 19. A cell of another screen
    // gives null, and so does an empty slot in the array.
    const int column = cell.x - screen.x * sd::kScreenCells, row = cell.y - screen.y * sd::kScreenCells;
    if (column < 0 || row < 0 || column >= sd::kScreenCells || row >= sd::kScreenCells) return nullptr;
    return editImageTiles[size_t(row * sd::kScreenCells + column)].get();
}

bool MapEditor::OnShownScreen(Vector2Int cell) const {
    const Vector2Int screen = model.PreMap();
    // Unlike ShownTile, this asks only about coordinates and does not need a tile object in the
    // cell's slot. The lower bounds belong to the screen, the upper ones to the next.
    return cell.x >= screen.x * sd::kScreenCells && cell.x < (screen.x + 1) * sd::kScreenCells &&
           cell.y >= screen.y * sd::kScreenCells && cell.y < (screen.y + 1) * sd::kScreenCells;
}

Vector2 MapEditor::CenterOf(Vector2Int cell) const {
    const Vector2Int screen = model.PreMap();
    const int column = cell.x - screen.x * sd::kScreenCells, row = cell.y - screen.y * sd::kScreenCells;
    // Column 4, row 4 is the origin, and y grows upward while rows grow downward, so column 0, row
    // 0 lies four cells left and four up. The cell is not limited to the shown screen: RedrawView
    // also places barricades whose key cell is just outside it.
    return {kCell * (float(column) - 4.f), kCell * (4.f - float(row))};
}

// ---- scene start, screens, stages ----

void MapEditor::Init() {
    if (auto* stage = StageManager::GetInstance()) stage->isEditorMode = true;
    if (editorUI) editorUI->Init();
    for (int k = 0; k < kShownCells; ++k)
        if (EditImageTile* tile = editImageTiles[size_t(k)].get())
            tile->SetCenter({kCell * (float(k % 9) - 4.f), kCell * (4.f - float(k / 9))});
    // The sizes go in before MapSetting, because its redraw asks the model how large each big
    // object is. An empty list leaves the model's sizes alone.
    if (!tabletSizes.empty()) model.SetTabletSizes(tabletSizes);
    MapSetting(false);
    SetUI();
    Log("Editor: stage ", StageManager::StageNumber, ", ", model.MapSize().x, " by ", model.MapSize().y, " screens");
}

void MapEditor::SetUI() {
    if (!editorUI) return;
    editorUI->SetGravityRotation(dropDirection);
    editorUI->SetStageNumber(StageManager::StageNumber);
}

void MapEditor::SetPreMap() {
    const Vector2Int screen = model.PreMap();
    for (int k = 0; k < kShownCells; ++k) {
        EditImageTile* tile = editImageTiles[size_t(k)].get();
        if (!tile) continue;
        // For k = 14 the column is 5 and the row 1, so on screen (1,0) this is cell (14,1) of the
        // stage.
        const Vector2Int cell{screen.x * 9 + k % 9, screen.y * 9 + k / 9};
        const EditTile* own = model.GetTile(cell);
        // A position without a tile in the model is passed over with its old picture, which is why
        // the callers run Clear() before this method.
        if (!own) continue;
        // The order matters: the cell is emptied, takes its kind and direction, gets its layers
        // one by one, and only then is its image applied.
        tile->Clear();
        tile->editTile.Setting(cell, own->TileKind(), own->DropDirection());
        for (const auto& [layer, info] : own->GetObjectDictionary()) tile->ShowObject(layer, info);
        tile->ApplyImage();
        tile->gameObject()->SetActive(true);
    }
    RedrawView();
    if (editorUI) editorUI->SetScreen(screen, model.MapSize());
    if (editorToggleManager) editorToggleManager->RefreshPanels();
}

void MapEditor::Clear() {
    // Only the display is emptied here; the model keeps its data, and SetPreMap can fill the cells
    // again from it.
    for (auto& tile : editImageTiles)
        if (tile) tile->Clear();
    ClearOverlays();
}

void MapEditor::ClearOverlays() {
    DestroyAll(bigObjOnTile);
    // Rails are held as EditorRail components, not as objects like the other markers, so the
    // object that carries the component is the one to destroy.
    for (RailMarker& r : railOnMatrixObjs)
        if (r.marker) engine::Destroy(r.marker->gameObject());
    railOnMatrixObjs.clear();
    DestroyAll(tunnelExitObjs);
    DestroyAll(tunnelEntranceObjs);
    DestroyAll(barricadesVerticalObjs);
    DestroyAll(barricadesHorizontalObjs);
}

// The markers that do not belong to one cell's layers, drawn again from the model: tunnel ends, rail
// pieces, barricades and multi-cell objects of the shown screen. Redrawing them whole keeps partners on
// other screens and removals out of the bookkeeping.
void MapEditor::RedrawView() {
    ClearOverlays();
    // A horizontal barricade lies on the upper edge of its key cell, so the one on the bottom edge
    // of the shown screen is keyed one row outside it. On screen (0,0), key (3,9) is drawn because
    // (3,8) is shown. Vertical ones do the same with the column to the left.
    for (Vector2Int key : model.BarricadesHorizontal())
        if (OnShownScreen(key) || OnShownScreen({key.x, key.y - 1})) AddBarricadeInPreMap(key, true);
    for (Vector2Int key : model.BarricadesVertical())
        if (OnShownScreen(key) || OnShownScreen({key.x - 1, key.y})) AddBarricadeInPreMap(key, false);
    for (const Tunnel& t : model.TunnelEntrances())
        if (OnShownScreen(t.Matrix)) AddTunnelOnImageTile(t.Matrix, true);
    for (const Tunnel& t : model.TunnelExits())
        if (OnShownScreen(t.Matrix)) AddTunnelOnImageTile(t.Matrix, false);
    for (const RailOnMatrix& piece : model.RailPieces())
        if (OnShownScreen(piece.matrix)) AddRailOnTile(piece);
    for (const auto& [at, info] : model.BigObjects())
        if (OnShownScreen(at)) CreateBigObjOnPreTile(at, info);
    // Tunnel numbers and rail opacity are set on existing markers, so both steps come after the
    // markers are made. Passing the stored railOrder gives the new rails the highlight the old
    // ones had.
    SetTunnelCountText();
    ChangeRailOrder(railOrder);
}

void MapEditor::ChangePreMap(int screenNumber) {
    // Edits are applied before the number is checked, so even a refused number applies them. When
    // applying fails, ApplyData shows a message and the screen change still goes on.
    ApplyData();
    // The tens are the screen's x and the units its y: 12 means x 1, y 2. The sign needs its own
    // test below, since -10 would split into x -1, y 0 and pass the upper limits.
    const Vector2Int screen{screenNumber / 10, screenNumber % 10};
    if (screenNumber < 0 || screen.x > 2 || screen.y > 2) {
        LogWarning("Editor: screen ", screenNumber, " is not one of the nine; the shown screen stays");
        return;
    }
    model.SetPreMap(screen);
    Clear();
    SetPreMap();
}

void MapEditor::ChangePreX(const std::string& text) {
    // Only the tens are replaced: typing 2 while y is 1 asks for screen 21. Text that is not a
    // whole number changes nothing.
    if (const auto v = WholeNumber(text)) ChangePreMap(*v * 10 + model.PreMap().y);
}

void MapEditor::ChangePreY(const std::string& text) {
    // A y above 9 would spill into the tens: with x 0, a typed 12 would be read as screen x 1, y
    // 2. Values from 3 to 9 pass here and are refused with a warning in ChangePreMap.
    if (const auto v = WholeNumber(text); v && *v >= 0 && *v <= 9) ChangePreMap(model.PreMap().x * 10 + *v);
}

void MapEditor::SetObjectMode(EID kind, EColor color, int hpValue, int etc) {
    // Choosing an object drops the chosen rail, so TouchRail does nothing until SetRailProperty is
    // called again. The footprint preview goes too, as it belonged to the previous object.
    preRailData.reset();
    if (editorUI) editorUI->ClearGreenRedTile();
    mode = EEditorMode::OBJECT;
    preID = kind;
    preColor = color;
    hp = hpValue;
    etcValue = etc;
    blockInfo = BlockInfo(kind, color, hpValue, etc);
    // IsBigMode is what lets TileMouseEnter and TileMouseDown act, so it has to follow the kind
    // each time one is chosen. The other tools switch it off.
    IsBigMode = EditorModel::IsBigObject(kind);
    depth = EditorModel::LayerOf(kind);
}

void MapEditor::SetGravityMode(EDirection direction) {
    IsBigMode = false;
    mode = EEditorMode::GRAVITY;
    dropDirection = direction;
    SetUI();
}

void MapEditor::ChangeTileKind(ETileKind kind) {
    IsBigMode = false;
    mode = EEditorMode::TILE;
    tileKind = kind;
    SetUI();
}

void MapEditor::EditSetting() {
    IsBigMode = IsMouseDown = isTestStart = false;
    mode = EEditorMode::NONE;
    dropDirection = EDirection::DOWN;
    tileKind = ETileKind::NORMAL;
    preID = EID::NONE;
    hp = 1;
    etcValue = 0;
    depth = EDepth::NORMAL;
    SetUI();
}

const engine::Sprite* MapEditor::GetSpriteOrNull(EEditImage image) const {
    const auto it = editSprites.find(image);
    // A missing image is an expected answer, so the lookup uses find, which adds no empty entry to
    // the map.
    return it == editSprites.end() ? nullptr : it->second;
}

EditFieldObject* MapEditor::GetEditFieldObjectOrNull(const BlockInfo& info, engine::Transform* parent) {
    GameObject* g = engine::Instantiate(kFieldObject, parent);
    auto* marker = g ? g->GetComponent<EditFieldObject>() : nullptr;
    if (!marker) {
        // Without the component the object is of no use as a marker, so it is removed instead of
        // being left under parent.
        if (g) engine::Destroy(g);
        return nullptr;
    }
    const engine::Sprite* sprite = spriteContainer ? spriteContainer->GetSpriteOrNull(info.ID, info.color, info.HP) : nullptr;
    // A kind without a picture for this colour falls back to its RED one. If that is missing too,
    // the marker is still returned, with a null sprite.
    if (!sprite && spriteContainer) sprite = spriteContainer->GetSpriteOrNull(info.ID, EColor::RED, info.HP);
    marker->SetSprite(sprite);
    marker->SetColor(info.ID == EID::INVISIBLE_BOX ? engine::Color::yellow() : engine::Color::white());
    return marker;
}

engine::Transform* MapEditor::LayerOf(EDepth d) const {
    // Several editor layers, such as RAIL, BIG and TUNNEL, have no depth that leads to them; their
    // markers name the layer directly through MakeMarker. The return after the switch covers a
    // value outside the cases.
    switch (d) {
        case EDepth::TABLET: return Layer(EditorLayer::TABLET);
        case EDepth::FLOOR: return Layer(EditorLayer::FLOOR);
        case EDepth::OVER_RAIL: return Layer(EditorLayer::OVER_RAIL);
        case EDepth::NORMAL: return Layer(EditorLayer::NORMAL);
        case EDepth::TOP: return Layer(EditorLayer::TOP);
        case EDepth::RELIC: return Layer(EditorLayer::RELIC);
        case EDepth::BARRICADE: return Layer(EditorLayer::BARRICADE);
        case EDepth::SPECIAL: return Layer(EditorLayer::SPECIAL);
    }
    return Layer(EditorLayer::NORMAL);
}

void MapEditor::SetTileInfo(Vector2Int cell, const EditTile& tile) { model.SetTileInfo(cell, tile); }

void MapEditor::ModifySpecialMission() {
    model.ModifySpecialMission();
    if (editorToggleManager) editorToggleManager->RefreshLists();
}

void MapEditor::GoStage(int stage) {
    // Asking for stage 0 opens stage 1, and NextStage on the last stage opens that stage again.
    const int clamped = std::clamp(stage, 1, LastStage());
    if (clamped != stage) Log("Editor: stages run from 1 to ", LastStage(), "; stage ", clamped, " opens");
    // Set before the scene loads, because Init and MapSetting take the stage to open from this
    // static number.
    StageManager::StageNumber = clamped;
    engine::SceneManager::LoadScene(scenenames::kEditorScene);
}

void MapEditor::NextStage() { GoStage(StageManager::StageNumber + 1); }
void MapEditor::PreStage() { GoStage(StageManager::StageNumber - 1); }
void MapEditor::ReturnStage() { GoStage(StageManager::StageNumber); }
void MapEditor::GoMapSelectStage() { engine::SceneManager::LoadScene(scenenames::kEditorStageSelectScene); }

// ---- reading and writing ----

bool MapEditor::MapSetting(bool isBaseData) {
    Clear();
    const bool ok = model.MapSetting(StageManager::StageNumber, isBaseData);
    // A failed read is reported, but SetPreMap still runs, so the view shows whatever the model
    // holds after the attempt.
    if (!ok && editorUI) editorUI->SetStatus("Stage " + std::to_string(StageManager::StageNumber) + " could not be read; the board is empty", false);
    SetPreMap();
    return ok;
}

bool MapEditor::LoadBaseMap() {
    Clear();
    // The result only goes back to the caller; unlike MapSetting, no status is shown for a
    // failure.
    const bool ok = model.LoadBaseMap(StageManager::StageNumber);
    SetPreMap();
    return ok;
}

bool MapEditor::ApplyData() {
    const bool ok = model.ApplyData();
    if (!ok && editorUI) editorUI->SetStatus("Not applied: the stage would not read back as it stands (see the log)", false);
    return ok;
}

bool MapEditor::SaveData() {
    const bool ok = model.SaveData();
    if (editorUI) {
        char name[32];
        // Stage 7 gives "0007.json". The name serves the message alone; the model does the
        // writing. The buffer has room for the longest int with its ending.
        std::snprintf(name, sizeof name, "%04d.json", StageManager::StageNumber);
        editorUI->SetStatus(ok ? std::string("Saved ") + name
                               : std::string("Not saved: ") + name + " stays as it was (see the log)",
                            ok);
    }
    return ok;
}

void MapEditor::SetScreen(Vector2Int screen, bool on, int order) {
    if (on) {
        // An order of 0, the default, takes the number the panel hands out; a positive one is used
        // as given.
        model.Panel().SetMultiMapSetting(screen, order > 0 ? order : model.Panel().GetMultiMapOrder());
    } else {
        model.Panel().SwitchScreenOff(screen);
        model.ClearMultiMap(screen);
        // Emptying the shown screen changes its cells, so they are all filled again. For another
        // screen the cells on display stay the same, but a marker on a shared edge or a tunnel's
        // number may have changed, so the overlays alone are redrawn.
        if (screen == model.PreMap()) {
            Clear();
            SetPreMap();
        } else {
            RedrawView();
        }
    }
    // The map size is worked out after the switch, so that the screen text below shows the new
    // size.
    model.SetMapSize();
    if (editorUI) editorUI->SetScreen(model.PreMap(), model.MapSize());
    ModifySpecialMission();
}

// ---- painting ----

void MapEditor::TileMouseEnter(EditImageTile& cell) {
    // Only big objects need the preview, as they cover several cells.
    if (!IsBigMode || !EditorModel::IsBigObject(preID) || !editorUI) return;
    const std::vector<Vector2Int> footprint = model.Footprint(cell.Matrix(), blockInfo);
    if (footprint.empty()) return;
    std::vector<Vector2> centres;
    for (Vector2Int c : footprint) {
        // An object reaching past the shown screen returns before anything is drawn, so the
        // preview from the last fitting cell stays where it was.
        if (!OnShownScreen(c)) return;
        centres.push_back(CenterOf(c));
    }
    editorUI->ShowGreenRedTile(centres, CheckBigAble(cell.Matrix(), blockInfo));
}

void MapEditor::TileMouseDown(EditImageTile& cell) {
    if (!IsBigMode || !EditorModel::IsBigObject(preID)) return;
    // One click either places or removes. On a free footprint the object is placed; on a blocked
    // one the big objects overlapping it are taken away, and placing the new one needs another
    // click.
    if (CheckBigAble(cell.Matrix(), blockInfo)) {
        model.PlaceObject(cell.Matrix(), blockInfo);
    } else {
        if (editorUI) editorUI->ClearGreenRedTile();
        model.RemoveBigObjectOverlapping(model.Footprint(cell.Matrix(), blockInfo));
    }
    RedrawView();
}

void MapEditor::TileMouseUp() {
    // StartGameTest calls this as well, so a button held when the play begins does not leave cells
    // active for painting.
    IsMouseDown = false;
    for (auto& tile : editImageTiles)
        if (tile) tile->isMouseActive = false;
}

bool MapEditor::CheckBigAble(Vector2Int cell, const BlockInfo& info) const {
    if (!EditorModel::IsBigObject(info.ID)) return false;
    const EDepth layer = EditorModel::BigDepth(info.ID);
    const std::vector<Vector2Int> footprint = model.Footprint(cell, info);
    if (footprint.empty()) return false;
    for (Vector2Int c : footprint) {
        // The screen test comes before the tile lookup, so only cells of the shown screen are
        // looked up and dereferenced.
        if (!OnShownScreen(c)) return false;
        if (model.GetTile(c)->IsExistBlock(layer)) return false;
    }
    // Big objects are listed in the model apart from the cells' layers, so a free layer in each
    // cell is not enough and the list is asked as well.
    return !model.IsBigObject(footprint, layer);
}

void MapEditor::CreateBigObjOnPreTile(Vector2Int leftTop, const BlockInfo& info) {
    const Vector2Int size = model.BigSize(info);
    if (size.x <= 0 || size.y <= 0) return;
    // Moves from the centre of the first cell to the centre of the whole footprint. For 2 by 3
    // cells the shift is (40, -80): half a cell right and one cell down.
    const Vector2 at = CenterOf(leftTop) + Vector2{-40.f + 40.f * float(size.x), 40.f - 40.f * float(size.y)};
    // Tablets and gears go on layers below NORMAL, so ordinary blocks are drawn over them; the
    // other big objects lie above the blocks.
    const EditorLayer layer = info.ID == EID::TABLET ? EditorLayer::TABLET
                              : info.ID == EID::GEAR ? EditorLayer::FLOOR
                                                     : EditorLayer::BIG;
    GameObject* g = MakeMarker(kBigObject, layer, at);
    auto* marker = g ? g->GetComponent<EditFieldObject>() : nullptr;
    if (!marker) return;
    const engine::Sprite* sprite = nullptr;
    engine::Color color = engine::Color::white();
    float rotation = 0;
    Vector2 drawn{kCell * float(size.x), kCell * float(size.y)};
    switch (info.ID) {
        case EID::BIG_SIDE: sprite = engine::Sprites::Get("Big_BIG_SIDE"); break;
        case EID::BIG_SIDE_DIRECTION: sprite = engine::Sprites::Get("Big_BIG_SIDE_DIRECTION"); break;
        case EID::BIG_SIDE_COLOR:
            sprite = engine::Sprites::Get("Big_BIG_SIDE_COLOR_" + std::string(EnumName(info.color)));
            // A colour without its own picture uses the one without a colour in its name.
            if (!sprite) sprite = engine::Sprites::Get("Big_BIG_SIDE_COLOR");
            break;
        case EID::GEAR: sprite = engine::Sprites::Get("Big_GEAR"); break;
        case EID::TABLET:
            // For a tablet, HP is the index of its picture and ETC its orientation. An HP outside
            // the list leaves the sprite null.
            if (info.HP >= 0 && info.HP < int(tabletSprites.size())) sprite = tabletSprites[size_t(info.HP)];
            // The picture is drawn unturned and then turned with the orientation.
            switch (info.ETC) {
                case 0: rotation = 180; break;
                case 1: rotation = 90; break;
                case 2: rotation = 270; break;
                default: break;
            }
            // A quarter turn swaps width and height on screen, so the size is swapped beforehand.
            // A footprint 2 wide and 1 high is drawn 1 by 2 and covers 2 by 1 once turned.
            if (info.ETC == 1 || info.ETC == 2) drawn = {drawn.y, drawn.x};
            break;
        default: break;
    }
    marker->SetSprite(sprite);
    marker->SetColor(color);
    marker->SetSize(drawn);
    g->transform()->SetLocalRotation(rotation);
    bigObjOnTile[Key(leftTop)] = g;
}

EDirection MapEditor::BarricadeSide() const {
    // The panel's colour choice doubles as the side: its numbers 0 to 3 are read as directions,
    // and anything else, or no panel, means UP.
    const int side = editorToggleManager ? ToInt(editorToggleManager->SelectColor) : 0;
    return side >= 0 && side <= 3 ? static_cast<EDirection>(side) : EDirection::UP;
}

namespace {
// The key cell and list of the edge on `side` of a cell.
std::pair<Vector2Int, bool> EdgeOf(Vector2Int cell, EDirection side) {
    // Two neighbours share an edge but store it under one key, the lower or right-hand cell. DOWN
    // of (2,3) and UP of (2,4) both give key (2,4), so a barricade is found from either side. The
    // bool is true for a horizontal edge.
    switch (side) {
        case EDirection::DOWN: return {{cell.x, cell.y + 1}, true};
        case EDirection::LEFT: return {cell, false};
        case EDirection::RIGHT: return {{cell.x + 1, cell.y}, false};
        default: return {cell, true};
    }
}
}  // namespace

bool MapEditor::CheckBarricadeAble(Vector2Int cell, EDirection direction) const {
    const auto [key, horizontal] = EdgeOf(cell, direction == EDirection::NONE ? BarricadeSide() : direction);
    return !model.HasBarricade(key, horizontal);
}

void MapEditor::BarricadeActiveImage(EditImageTile& cell, EDirection direction) {
    // Settled once here, so the key and the check below use the same side even when the caller
    // leaves the choice to the panel.
    if (direction == EDirection::NONE) direction = BarricadeSide();
    const auto [key, horizontal] = EdgeOf(cell.Matrix(), direction);
    // Touching an edge toggles it. AddBarricadeData takes a number for the list, 0 for horizontal
    // and 1 for vertical, while the other barricade calls take a bool.
    if (CheckBarricadeAble(cell.Matrix(), direction))
        model.AddBarricadeData(key, horizontal ? 0 : 1);
    else
        model.RemoveBarricade(key, horizontal);
    RedrawView();
}

void MapEditor::AddBarricadeInPreMap(Vector2Int key, bool horizontal) {
    // Half a cell from the centre puts the marker on the upper edge or the left edge of the key
    // cell. The template is used unturned for vertical barricades and turned by 90 for horizontal
    // ones.
    const Vector2 at = CenterOf(key) + (horizontal ? Vector2{0, 40} : Vector2{-40, 0});
    GameObject* g = MakeMarker(kBarricade, EditorLayer::BARRICADE, at, horizontal ? 90.f : 0.f);
    if (g) (horizontal ? barricadesHorizontalObjs : barricadesVerticalObjs)[Key(key)] = g;
}

void MapEditor::RemoveAtMatrix(Vector2Int cell) {
    model.RemoveAtMatrix(cell);
    RedrawView();
}

void MapEditor::RemoveWithCell(Vector2Int cell) {
    model.RemoveWithCell(cell);
    RedrawView();
}

void MapEditor::GravityRenderSetting(bool top) {
    for (auto& tile : editImageTiles)
        if (tile) tile->SetGravityTopMode(top);
}

void MapEditor::SetTabletTop(bool) {
    // Tablets have their own layer below the cells' objects; nothing to raise.
}

GameObject* MapEditor::MakeMarker(const char* templateName, EditorLayer layer, Vector2 at, float rotation) {
    engine::Transform* parent = Layer(layer);
    // A scene may lack a layer, so null is a normal result here, as it is for a template that
    // cannot be made. Callers test for it before storing the marker.
    if (!parent) return nullptr;
    GameObject* g = engine::Instantiate(templateName, parent);
    if (!g) return nullptr;
    if (auto* rt = g->GetComponent<engine::ui::RectTransform>()) rt->SetAnchoredPosition(at);
    g->transform()->SetLocalRotation(rotation);
    return g;
}

// ---- tunnels and rails ----

void MapEditor::TouchTunnel(EditImageTile& cell, bool isEntrance) {
    model.TouchTunnel(cell.Matrix(), isEntrance);
    RedrawView();
}

void MapEditor::AddTunnelOnImageTile(Vector2Int cell, bool isEntrance) {
    // The entrance sits 15 below the centre and the exit 15 above it, so both can be told apart
    // when one cell holds the two.
    GameObject* g = MakeMarker(isEntrance ? kTunnelEntrance : kTunnelExit, EditorLayer::TUNNEL,
                               CenterOf(cell) + Vector2{0, isEntrance ? -15.f : 15.f});
    if (g) (isEntrance ? tunnelEntranceObjs : tunnelExitObjs)[Key(cell)] = g;
}

void MapEditor::SetTunnelCountText() {
    auto label = [](auto& markers, const std::vector<Tunnel>& ends) {
        for (auto& [key, marker] : markers) {
            // The marker's type depends on the lambda's auto parameter, so the word template is
            // needed for the call to parse.
            auto* count = marker ? marker->template GetComponent<EditorTunnelCount>() : nullptr;
            if (!count) continue;
            for (size_t i = 0; i < ends.size(); ++i)
                if (ends[i].Matrix == Vector2Int{key.first, key.second}) {
                    // The number is the place in the model's list, so an entrance and an exit at
                    // the same index show the same number. Removing an earlier end can shift the
                    // later ones, which is why RedrawView numbers all markers again.
                    count->SetCount(int(i));
                    break;
                }
        }
    };
    label(tunnelEntranceObjs, model.TunnelEntrances());
    label(tunnelExitObjs, model.TunnelExits());
}

void MapEditor::TouchRail(EditImageTile& cell) {
    // Nothing is laid until SetRailProperty has stored a rail.
    if (!preRailData) return;
    model.TouchRail(cell.Matrix(), *preRailData);
    RedrawView();
}

void MapEditor::AddRailOnTile(const RailOnMatrix& piece) {
    GameObject* g = MakeMarker(kRail, EditorLayer::RAIL, CenterOf(piece.matrix));
    auto* rail = g ? g->GetComponent<EditorRail>() : nullptr;
    if (!rail) return;
    const int kind = piece.property.railKind;
    // Kinds count from 1 and the list from 0, so kind 3 takes railSprites[2]. A kind outside the
    // list gets no picture, but its ends and order are still set.
    rail->SetMainSprite(kind >= 1 && kind <= int(railSprites.size()) ? railSprites[size_t(kind - 1)] : nullptr);
    const auto [next, previous] = EditorRail::EndsOf(kind);
    rail->Setting(next, previous);
    rail->SetOrderSprite(piece.property.order);
    railOnMatrixObjs.push_back({piece, rail});
}

void MapEditor::SetRailProperty(const RailProperty& property) {
    Log("Order: ", property.order);
    preRailData = property;
}

void MapEditor::ChangeRailOrder(int order) {
    railOrder = order;
    for (RailMarker& r : railOnMatrixObjs) {
        if (!r.marker) continue;
        // Rails of the chosen order are opaque and the others half transparent, so one line stands
        // out where several are laid.
        r.marker->alpha = r.piece.property.order == order ? 1.f : 0.5f;
        r.marker->SetOrderSprite(r.piece.property.order);
    }
}

// ---- test play ----

void MapEditor::ClickGameTest() {
    if (isTestStart)
        StopGameTest();
    else
        StartGameTest();
}

void MapEditor::StartGameTest() {
    if (isTestStart) return;
    // This check and the one for LogicManager come before anything is switched, so a refused start
    // leaves the editor as it was.
    if (!ApplyData()) return;
    auto* logic = LogicManager::GetInstance();
    if (!logic) {
        LogWarning("Editor: the scene has no match to test-play with");
        return;
    }
    // From here on EditorUI::Update writes the play's numbers to the status line.
    isTestStart = true;
    TileMouseUp();
    if (editorUI) editorUI->ClearGreenRedTile();
    for (auto& g : editUseObjects)
        if (g) g->SetActive(false);
    for (auto& g : testObjects)
        if (g) g->SetActive(true);
    if (editorToggleManager) editorToggleManager->isTest(true);
    // A camera move cut short by the last stop must not hold this play back.
    CameraWork::IsMoving = false;
    // The match starts last, once its objects are active and the editing ones are hidden.
    logic->Init();
}

void MapEditor::StopGameTest() {
    if (!isTestStart) return;
    // Cleared first, so EditorUI::Update no longer follows the play while the match is being taken
    // apart.
    isTestStart = false;
    if (auto* stage = StageManager::GetInstance()) stage->Clear();
    if (auto* blocks = BlockManager::GetInstance()) blocks->Clear();
    if (auto* board = TileManager::GetInstance()) board->Clear();
    if (auto* logic = LogicManager::GetInstance()) logic->Clear();
    if (auto* animation = AnimationManager::GetInstance()) animation->Clear();
    // A camera move cut short must neither hand the stopped match on nor hold the next play back.
    if (auto* camera = engine::World::Current().FindObjectOfType<CameraWork>()) camera->Stop();
    CameraWork::IsMoving = false;
    // Hides a victory or fail popup that the play left open.
    if (editorUI) editorUI->GameEnd();
    if (editorToggleManager) {
        editorToggleManager->isTest(false);
        editorToggleManager->SelectIDClear();
    }
    // The match's objects are switched off only after the managers are cleared and the camera is
    // stopped, so that work is done while they are still active. The editing objects then return
    // with the markers they had, since the model was not changed here.
    for (auto& g : testObjects)
        if (g) g->SetActive(false);
    for (auto& g : editUseObjects)
        if (g) g->SetActive(true);
}

void MapEditor::ShowVictoryPopup() {
    // Showing the result does not end the test: isTestStart stays set until StopGameTest runs,
    // which also hides the popup.
    if (editorUI) editorUI->ShowVictoryPopup();
}

void MapEditor::ShowFailPopup() {
    if (editorUI) editorUI->ShowFailPopUp();
}
