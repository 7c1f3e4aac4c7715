#pragma once
// A scroll view: the content moves inside the viewport under the pointer's drag and the wheel, clamped at
// the edges or stretching past them elastically, and glides on with inertia after a release.
#include "platform/math/Rect.h"
#include "platform/ui/UiEvent.h"
#include "platform/input/PointerEvents.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the content takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 30;     // canvas units per wheel step
    // The normalised position, whenever the content or its bounds moved.
    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c);
    // The own rectangle unless set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v);
    void SetHorizontalScrollbar(Scrollbar* s);
    void SetVerticalScrollbar(Scrollbar* s);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }

    // 0 at the left or bottom edge of the content, 1 at the right or top edge.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e, Vector2 wheel) override;

    // Elastic return, inertia and the value-changed event, on unscaled time.
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool dragging() const { return dragging_; }

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(float v, int axis);
    float Normalized(int axis);
    void UpdateScrollbars(Vector2 offset);
    void Unhook();

    Ptr<RectTransform> content_;
    Ptr<RectTransform> viewport_;
    Ptr<Scrollbar> hbar_, vbar_;
    int hbarListener_ = 0, vbarListener_ = 0;
    Rect viewBounds_{}, contentBounds_{};
    Rect prevViewBounds_{}, prevContentBounds_{};
    Vector2 prevPosition_{};
    Vector2 velocity_{};
    Vector2 pointerStart_{}, contentStart_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    bool hasPrev_ = false;
    bool updatingBars_ = false;
};

}  // namespace engine::ui
