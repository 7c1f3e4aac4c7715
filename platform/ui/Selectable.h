#pragma once
// Base of the widgets the pointer presses: the interactable flag and the colour tint of its graphic
// for normal, highlighted, pressed and disabled.
#include "platform/core/Behaviour.h"
#include "platform/input/PointerEvents.h"
#include "platform/math/Color.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of unscaled time
};

enum class SelectableTransition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    // The graphic tinted by the transition; the object's own graphic unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, enabled and active.
    bool IsInteractable() const;
    SelectionState currentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    void RefreshTint(bool instant);

private:
    Ptr<Graphic> target_;
    bool targetSet_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Color tintFrom_{1, 1, 1, 1}, tintTo_{1, 1, 1, 1};
    float fadeLeft_ = 0;
};

}  // namespace engine::ui
