/*
 * Sends pointer clicks and scripted presses through one interactable check before onClick is
 * raised.
 */
#include "platform/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine::ui
