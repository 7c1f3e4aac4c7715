#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

// Raises onClick when pressed and released on it with the primary button while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it as the pointer would.
    void Press();
};

}  // namespace engine::ui
