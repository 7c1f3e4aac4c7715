#pragma once
// Components that draw in the world. Draw order: camera depth, sorting layer, sorting order, creation order.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace engine {

struct Sprite;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Component {
public:
    bool enabled = true;
    int sortingLayer = 0;  // layers are ordered by value; SortingLayers maps names to values
    int sortingOrder = 0;

    // The renderer's own material, made on first use (like a per-renderer material instance).
    Material& material();
    bool hasMaterial() const { return bool(material_); }

private:
    std::unique_ptr<Material> material_;
};

class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

// Hides or shows sprites with a mask interaction wherever its sprite covers them, over a range of orders.
class SpriteMask : public Renderer {
public:
    const Sprite* sprite = nullptr;
    bool isCustomRangeActive = false;
    int frontSortingOrder = 0, backSortingOrder = 0;  // used with a custom range
};

}  // namespace engine
