#pragma once
// A track with a handle whose position (value) and length (size) run from 0 to 1.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    int numberOfSteps = 0;  // 0 or 1: continuous
    UiEvent<float> onValueChanged;

    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* r);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

    // A press on the track moves the handle's centre there; dragging moves it with the pointer.
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    bool Vertical() const { return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom; }
    bool Reversed() const { return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom; }
    void MoveTo(Vector2 screen, float grabOffset);

    Ptr<RectTransform> handle_;
    float value_ = 0;
    float size_ = 0.2f;
    float grab_ = 0;  // where along the handle the drag took hold, from its centre
};

}  // namespace engine::ui
