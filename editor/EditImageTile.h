#pragma once
// One of the 81 on-screen cells of the editor: it shows a copy of its model cell, with one marker per
// object, and paints with the editor's tool while the pointer is held down over it.
#include <vector>

#include "editor/EditTile.h"
#include "platform/core/Behaviour.h"
#include "platform/input/PointerEvents.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class EditFieldObject;
class MapEditor;

class EditImageTile : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerOverHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerUpHandler {
public:
    static constexpr float kCellSize = 80;

    engine::Ptr<engine::ui::Image> tileImage;
    engine::Ptr<engine::ui::Image> gravityRenderer;  // the drop-direction arrow, in the editor's arrow layer
    EditTile editTile;
    bool isMouseActive = false;  // painted during this pass of the pointer

    struct Shown {
        EDepth layer;
        BlockInfo info;
        engine::Ptr<EditFieldObject> marker;
    };
    std::vector<Shown> objects;

    engine::ui::RectTransform* rectTransform() const;
    // Where the cell's centre lies in the marker layers (all share the grid's origin).
    engine::Vector2 Center() const { return center_; }
    void SetCenter(engine::Vector2 center);

    engine::Vector2Int Matrix() const { return editTile.Matrix(); }
    ETileKind TileKind() const { return editTile.TileKind(); }
    EDirection DropDirection() const { return editTile.DropDirection(); }
    bool IsBlockInputAble(EDepth layer) const { return !editTile.IsExistBlock(layer); }

    // The cell's picture and size follow its kind, the arrow its drop direction.
    void ApplyImage();
    // Shows a model object as it stands, without the painting rules.
    void ShowObject(EDepth layer, const BlockInfo& info);
    // Places, replaces or (painting the same object again) removes one object.
    void InputObject(EDepth layer, const BlockInfo& info);
    // Painted VOID: the copy loses its objects, and the model what stands on the cell.
    void RemoveObject();
    // Objects and markers go; the model is untouched.
    void Clear();
    void SetGravityTopMode(bool top);

    // The painting step: once per pass while the pointer is held down.
    void Paint();

    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerOver(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    void DrawMarker(EDepth layer, const BlockInfo& info);
    void DestroyMarker(const Shown& shown);
    engine::Vector2 center_;
};
