/*
 * Gives drawable UI components what they share: a rectangle, a material made on demand, their
 * canvas and their shadow effects. Enabling registers the graphic with the world's UiSystem and
 * disabling takes it out again. The rectangle is cached once found, while the canvas is looked up
 * on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

Material& Graphic::material() {
    if (!material_) material_ = std::make_unique<Material>("UI");
    return *material_;
}

RectTransform* Graphic::rectTransform() const {
    if (!rect_) rect_ = gameObject()->GetComponent<RectTransform>();
    return rect_.get();
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

const std::vector<Shadow*>& Graphic::effects() const {
    const World& w = gameObject()->world();
    const uint64_t added = w.AdditionsOfType<Shadow>();
    const size_t live = w.RegisteredOfType<Shadow>();
    // Both counts are needed: one effect removed and another added leave the live count unchanged.
    // The starting value of effectsAdded_ forces the first lookup.
    if (added != effectsAdded_ || live != effectsLive_) {
        effectsAdded_ = added;
        effectsLive_ = live;
        effects_ = gameObject()->GetComponents<Shadow>();
    }
    return effects_;
}

// A graphic needs a rectangle; objects built without one get it here.
void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

}  // namespace engine::ui

namespace engine::ui {

void Graphic::OnEnable() { UiSystem::Of(gameObject()->world()).Register(this); }
void Graphic::OnDisable() { UiSystem::Of(gameObject()->world()).Unregister(this); }

}  // namespace engine::ui
