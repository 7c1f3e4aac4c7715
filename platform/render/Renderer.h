#pragma once
// Components that draw in the world. Draw order: camera depth, sorting layer, sorting order, creation order.
// A new kind of world renderer derives from Renderer and overrides Render (and GetWorldBounds so that
// cameras can skip it when it is out of view); the RenderSystem calls it in draw order.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Material.h"

namespace engine {

struct Sprite;
class RenderContext;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Component {
public:
    bool enabled = true;
    int sortingLayer = 0;  // layers are ordered by value; SortingLayers maps names to values
    int sortingOrder = 0;

    // The renderer's own material, made on first use (like a per-renderer material instance).
    Material& material();
    bool hasMaterial() const { return bool(material_); }
    // Shares one material among several renderers (e.g. one effect driven for all at once).
    void SetSharedMaterial(std::shared_ptr<Material> shared) { material_ = std::move(shared); }
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    const Material* materialOrNull() const { return material_.get(); }

    // Draws through the context, which maps world units to the window for the current camera.
    virtual void Render(RenderContext& /*context*/) {}
    // World-space bounds; false when unknown (the renderer is then never culled by position).
    virtual bool GetWorldBounds(Rect& /*bounds*/) const { return false; }
    virtual SpriteMaskInteraction maskInteractionForDraw() const { return SpriteMaskInteraction::None; }
    // A mask draws no picture of its own; the render system asks it for its shape.
    virtual bool IsMaskShape() const { return false; }

private:
    std::shared_ptr<Material> material_;
};

class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    void Render(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;
    SpriteMaskInteraction maskInteractionForDraw() const override { return maskInteraction; }
};

// Hides or shows sprites with a mask interaction wherever its sprite covers them, over a range of orders.
// Without a custom range it acts on every sprite with a mask interaction under the same camera; with one,
// on sprites whose sorting order is above backSortingOrder and at most frontSortingOrder.
class SpriteMask : public Renderer {
public:
    const Sprite* sprite = nullptr;
    bool isCustomRangeActive = false;
    int frontSortingOrder = 0, backSortingOrder = 0;  // used with a custom range
    float alphaCutoff = 0.2f;                          // sprite pixels above this alpha belong to the mask

    bool Covers(int order) const {
        return !isCustomRangeActive || (order > backSortingOrder && order <= frontSortingOrder);
    }
    // Draws the mask shape (not a visible draw: the render system calls it between BeginMask and EndMask).
    void RenderMaskShape(RenderContext& context) const;
    bool GetWorldBounds(Rect& bounds) const override;
    bool IsMaskShape() const override { return true; }
};

}  // namespace engine
