/*
 * Draws one cell of the editor's grid and turns pointer events into edits. Pressing or holding the
 * pointer leads to Paint, which applies the editor's current tool and then passes editTile on
 * through SetTileInfo. The objects in editTile and the markers in objects describe the same
 * layers, so ShowObject, InputObject and Clear update both. SetCenter has to come before
 * ApplyImage and DrawMarker, which place their pictures from center_.
 */
#include "editor/EditImageTile.h"

#include <algorithm>

#include "editor/EditorMarkers.h"
#include "editor/MapEditor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::Color;
using engine::Vector2;

namespace {
constexpr Color kVoidColor{0.13f, 0.15f, 0.2f, 1.f};
constexpr float kArrowSize = 34;
}  // namespace

engine::ui::RectTransform* EditImageTile::rectTransform() const {
    return gameObject()->GetComponent<engine::ui::RectTransform>();
}

void EditImageTile::SetCenter(Vector2 center) {
    center_ = center;
    if (auto* rt = rectTransform()) rt->SetAnchoredPosition(center);
}

void EditImageTile::ApplyImage() {
    MapEditor* editor = MapEditor::GetInstance();
    if (tileImage) {
        EEditImage image = EEditImage::TILE_NORMAL;
        float height = kCellSize;
        switch (TileKind()) {
            case ETileKind::NORMAL: break;
            case ETileKind::VOID: image = EEditImage::TILE_EMPTY; break;
            case ETileKind::START: image = EEditImage::TILE_START, height = 100; break;
            case ETileKind::END: image = EEditImage::TILE_END, height = 100; break;
            case ETileKind::LADDER: image = EEditImage::TILE_LADDER; break;
        }
        tileImage->sprite = editor ? editor->GetSpriteOrNull(image) : nullptr;
        tileImage->color = TileKind() == ETileKind::VOID ? kVoidColor : Color::white();
        // A start cell reaches up and an end cell down, where the blocks come from and go to.
        const float shift = TileKind() == ETileKind::START ? 10.f : TileKind() == ETileKind::END ? -10.f : 0.f;
        if (auto* rt = rectTransform()) {
            // With a centred pivot a START cell reaches from center_.y - 40 to center_.y + 60: the
            // shift of 10 is half the extra height of 20, so its lower edge stays level with the
            // 80-high cells beside it. END mirrors this.
            rt->SetSizeDelta({kCellSize, height});
            rt->SetAnchoredPosition({center_.x, center_.y + shift});
        }
    }
    if (gravityRenderer) {
        float rotation = 0;
        Color color = Color::white();
        switch (DropDirection()) {
            case EDirection::UP: rotation = 180, color = Color::yellow(); break;
            case EDirection::LEFT: rotation = 270, color = Color::red(); break;
            case EDirection::RIGHT: rotation = 90, color = Color::green(); break;
            // DOWN ends up here and keeps the unrotated white arrow.
            default: break;
        }
        gravityRenderer->transform()->SetLocalRotation(rotation);
        gravityRenderer->color = color;
        gravityRenderer->gameObject()->SetActive(TileKind() != ETileKind::VOID);
        if (auto* rt = gravityRenderer->rectTransform()) {
            // The arrow sits in a layer of the editor, not under this cell, so it does not follow
            // the cell's own rectangle and is placed from center_ as well.
            rt->SetAnchoredPosition({center_.x, center_.y - 22});
            rt->SetSizeDelta({kArrowSize, kArrowSize});
        }
    }
}

void EditImageTile::DrawMarker(EDepth layer, const BlockInfo& info) {
    MapEditor* editor = MapEditor::GetInstance();
    engine::Transform* parent = editor ? editor->LayerOf(layer) : nullptr;
    EditFieldObject* marker = parent ? editor->GetEditFieldObjectOrNull(info, parent) : nullptr;
    if (marker) {
        marker->SetPosition(center_.x, center_.y + (info.ID == EID::TARGET_RELIC ? -30.f : 0.f));
        // Cells whose pictures come from the special-cell table keep their natural aspect.
        marker->SetSize({kCellSize, kCellSize});
    }
    // Recorded even when no marker could be made, so that the entry matches editTile;
    // DestroyMarker copes with the null.
    objects.push_back({layer, info, marker});
}

void EditImageTile::DestroyMarker(const Shown& shown) {
    if (shown.marker) engine::Destroy(shown.marker->gameObject());
}

void EditImageTile::ShowObject(EDepth layer, const BlockInfo& info) {
    // InputBlock refuses a taken layer, which also keeps a second marker from being drawn there.
    if (editTile.InputBlock(layer, info)) DrawMarker(layer, info);
}

void EditImageTile::InputObject(EDepth layer, const BlockInfo& info) {
    MapEditor* editor = MapEditor::GetInstance();
    if (!editor) return;
    // FLOOR is tested only against rails and the other layers only against big objects; a hit
    // leaves the cell as it was.
    if (layer == EDepth::FLOOR && editor->Model().CheckRailExist(Matrix(), -1)) return;
    if (layer != EDepth::FLOOR && editor->Model().IsBigObjectAt(Matrix(), layer)) return;
    if (const BlockInfo* old = editTile.GetObjectOrNull(layer)) {
        const bool same = old->ID == info.ID && old->HP == info.HP;
        // The old object must leave both editTile and objects before ShowObject, because
        // InputBlock would refuse the occupied layer. Painting HP 2 over the same ID with HP 1
        // replaces it; painting HP 2 once more only removes it.
        editTile.PopBlockOrNull(layer);
        const auto it = std::find_if(objects.begin(), objects.end(), [&](const Shown& s) { return s.layer == layer; });
        if (it != objects.end()) {
            DestroyMarker(*it);
            objects.erase(it);
        }
        if (same) return;  // painting the same object again erases it
    }
    ShowObject(layer, info);
}

void EditImageTile::RemoveObject() {
    Clear();
    if (MapEditor* editor = MapEditor::GetInstance()) editor->RemoveWithCell(Matrix());
}

void EditImageTile::Clear() {
    editTile.Clear();
    for (const Shown& s : objects) DestroyMarker(s);
    objects.clear();
}

void EditImageTile::SetGravityTopMode(bool top) {
    MapEditor* editor = MapEditor::GetInstance();
    if (!gravityRenderer || !editor) return;
    engine::Transform* layer = editor->Layer(top ? EditorLayer::ARROWS_TOP : EditorLayer::ARROWS);
    if (layer) gravityRenderer->transform()->SetParent(layer, false);
}

void EditImageTile::Paint() {
    MapEditor* editor = MapEditor::GetInstance();
    // isMouseActive stops repeats while the pointer rests on the cell. Without it, each further
    // over notice would paint again, and InputObject would erase and restore the same object in
    // turn.
    if (!editor || !editor->IsMouseDown || isMouseActive || editor->IsTestStart()) return;
    switch (editor->Mode()) {
        case EEditorMode::TILE:
            editTile.SetTileKind(editor->TileKind());
            ApplyImage();
            if (editor->TileKind() == ETileKind::VOID) RemoveObject();
            break;
        case EEditorMode::GRAVITY:
            editTile.SetDropDirection(editor->DropDirection());
            ApplyImage();
            break;
        case EEditorMode::OBJECT: {
            const BlockInfo& tool = editor->BlockINFO();
            // Leaving here skips SetTileInfo and keeps isMouseActive false, so a refused stroke
            // does not use up this pass.
            if (TileKind() == ETileKind::VOID || TileKind() == ETileKind::LADDER || tool.ID == EID::NONE || tool.HP == -1)
                return;
            // The order matters: a rail tool is handled before big mode, and big mode before
            // barricades and tunnels, so the plain InputObject gets only what none of them
            // claimed.
            if (editor->PreRailProperty()) {
                editor->TouchRail(*this);
            } else if (editor->IsBigMode) {
                editor->TileMouseEnter(*this);
            } else if (tool.ID == EID::BARRICADE) {
                editor->BarricadeActiveImage(*this, EDirection::NONE);
            } else if (tool.ID == EID::TUNNEL_ENTRANCE) {
                editor->TouchTunnel(*this, tool.color == EColor::RED);
            } else if (tool.ID == EID::TUNNEL_EXIT) {
                editor->TouchTunnel(*this, false);
            } else {
                InputObject(editor->Depth(), tool);
            }
            break;
        }
        case EEditorMode::NONE: break;
    }
    // Runs after the switch so that the editor receives the cell as edited, and before
    // ModifySpecialMission, which follows the update.
    editor->SetTileInfo(Matrix(), editTile);
    isMouseActive = true;
    editor->ModifySpecialMission();
}

void EditImageTile::OnPointerEnter(engine::PointerEventData&) {
    MapEditor* editor = MapEditor::GetInstance();
    // Needs no pressed button, unlike Paint, so in big mode the editor hears of cells that are
    // merely hovered.
    if (editor && editor->IsBigMode) editor->TileMouseEnter(*this);
}

void EditImageTile::OnPointerDown(engine::PointerEventData&) {
    MapEditor* editor = MapEditor::GetInstance();
    if (!editor || editor->IsTestStart()) return;
    // Set before Paint, which returns at once while IsMouseDown is false.
    editor->IsMouseDown = true;
    editor->TileMouseDown(*this);
    // A quick click may be released within the same frame, before the frame's over notice.
    Paint();
}

void EditImageTile::OnPointerOver(engine::PointerEventData&) { Paint(); }

void EditImageTile::OnPointerExit(engine::PointerEventData&) { isMouseActive = false; }

void EditImageTile::OnPointerUp(engine::PointerEventData&) {
    isMouseActive = false;
    if (MapEditor* editor = MapEditor::GetInstance()) editor->TileMouseUp();
}
