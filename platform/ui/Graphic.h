#pragma once
// Anything a canvas draws: a colour, a material, and whether it catches the pointer.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace engine {
class RenderContext;
}

namespace engine::ui {

class Canvas;
class RectTransform;
class Shadow;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Pointer events stop at the topmost raycast target, even a transparent one.
    bool raycastTarget = true;

    // Multiplied onto color when drawn; selectables drive it for their colour transitions, so the
    // authored colour (and tweens or animations of it) stay untouched.
    Color tint = Color::white();
    Color drawColor() const { return color * tint; }

    // The graphic's own material, made on first use (named parameters such as "_Width", "_MainTex").
    Material& material();
    bool hasMaterial() const { return bool(material_); }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Draws it in screen pixels; the canvas pass calls it in draw order, inside its rect masks.
    virtual void Render(RenderContext& /*context*/) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The object's Shadow and Outline components (enabled or not), looked for again only when one comes or
    // goes anywhere in the world, so a frame casts nothing.
    const std::vector<Shadow*>& effects() const;

private:
    mutable std::vector<Shadow*> effects_;
    mutable uint64_t effectsAdded_ = UINT64_MAX;
    mutable size_t effectsLive_ = 0;
    std::unique_ptr<Material> material_;
    mutable Ptr<RectTransform> rect_;
};

}  // namespace engine::ui
