/*
 * Keeps the interactable, pressed and hovered flags of a widget and shows them as a tint on a
 * graphic. A change of flag ends in RefreshTint, which picks the colour for currentState and
 * either sets it at once or starts a fade that LateUpdate carries on. The pointer handlers fade,
 * while waking, enabling and disabling set the tint at once.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

Graphic* Selectable::targetGraphic() const {
    // targetSet_ tells a target set to null from one never set, so SetTargetGraphic(nullptr)
    // leaves nothing tinted instead of falling back to the object's own graphic.
    if (targetSet_) return target_.get();
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The old graphic would otherwise keep its last tint, as later refreshes go to the new one.
    if (Graphic* old = targetGraphic(); old && old != g) old->tint = Color::white();
    target_ = g;
    targetSet_ = true;
    RefreshTint(true);
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Dropped here so that the widget does not come back pressed when it is made interactable
    // again.
    if (!value) pressed_ = false;
    RefreshTint(!isActiveAndEnabled());
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

SelectionState Selectable::currentState() const {
    // The order is the priority: disabled hides a press, and a press hides hovering.
    if (!interactable_) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    pressed_ = true;
    RefreshTint(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != 0) return;
    pressed_ = false;
    RefreshTint(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshTint(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshTint(false);
}

void Selectable::Awake() { RefreshTint(true); }

void Selectable::OnEnable() { RefreshTint(true); }

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    RefreshTint(true);
}

void Selectable::RefreshTint(bool instant) {
    Graphic* g = targetGraphic();
    if (!g) return;
    Color target = Color::white();
    if (transition == SelectableTransition::ColorTint) {
        switch (currentState()) {
            case SelectionState::Normal: target = colors.normalColor; break;
            case SelectionState::Highlighted: target = colors.highlightedColor; break;
            case SelectionState::Pressed: target = colors.pressedColor; break;
            case SelectionState::Disabled: target = colors.disabledColor; break;
        }
        const float m = colors.colorMultiplier;
        // Channels are capped at 1: a multiplier of 1.5 turns an alpha of 0.5 into 0.75, but 0.78
        // into 1.
        target = {std::min(1.f, target.r * m), std::min(1.f, target.g * m), std::min(1.f, target.b * m),
                  std::min(1.f, target.a * m)};
    }
    // Starting from the tint now shown lets a change in the middle of a fade go on without a jump.
    tintFrom_ = g->tint;
    tintTo_ = target;
    if (instant || colors.fadeDuration <= 0) {
        g->tint = target;
        fadeLeft_ = 0;
    } else {
        fadeLeft_ = colors.fadeDuration;
    }
}

void Selectable::LateUpdate() {
    if (fadeLeft_ <= 0) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    fadeLeft_ = std::max(0.f, fadeLeft_ - Time::unscaledDeltaTime());
    // With a duration of 0.1 and 0.075 left, the tint is a quarter of the way.
    g->tint = Color::Lerp(tintFrom_, tintTo_, 1 - fadeLeft_ / colors.fadeDuration);
}

}  // namespace engine::ui
