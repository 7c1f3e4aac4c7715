/*
 * Turns a value and a size, both held within 0 to 1, into anchors that place a handle inside its
 * parent rect, and turns presses and drags back into a value. Pointer input goes through MoveTo to
 * SetValue, and both setters end in Set, which clamps, snaps, stores, redraws and then notifies. A
 * press leaves in grab_ how far from the handle's centre it was held, and OnDrag relies on that.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void Scrollbar::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(std::isfinite(v) ? v : 0.f);
    // With 5 steps the values are 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    s = Mathf::Clamp01(std::isfinite(s) ? s : 0.f);
    if (s == size_) return;
    size_ = s;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handle_.get();
    if (!h) return;
    // The low edge travels only the part of the track the handle leaves free: value 0.25 and size
    // 0.2 give 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float lo = value_ * (1 - size_);
    if (Reversed()) lo = 1 - size_ - lo;
    const float hi = lo + size_;
    if (Vertical())
        h->SetAnchors({0, lo}, {1, hi});
    else
        h->SetAnchors({lo, 0}, {hi, 1});
}

// The handle's centre follows the pointer, less where it was taken hold of.
void Scrollbar::MoveTo(Vector2 screen, float grabOffset) {
    RectTransform* h = handle_.get();
    RectTransform* track = h ? h->parentRect() : nullptr;
    if (!track || !IsInteractable()) return;
    Rect r = track->rect();
    Vector2 p = track->WorldToLocal(screen);
    const float length = Vertical() ? r.height : r.width;
    const float along = (Vertical() ? p.y - r.y : p.x - r.x) - grabOffset;
    const float free = length * (1 - size_);
    // A handle as long as its track has nowhere to go, and the division below needs a length above
    // zero.
    if (free <= 0) return;
    // The inverse of UpdateVisuals: on a track of 100 with size 0.2, a pointer at 50 gives (50 -
    // 10) / 80 = 0.5.
    float v = (along - length * size_ / 2) / free;
    if (Reversed()) v = 1 - v;
    SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != 0) return;
    RectTransform* h = handle_.get();
    grab_ = 0;
    if (h && h->ContainsWorldPoint(e.position)) {
        Vector2 local = h->WorldToLocal(e.position);
        Rect hr = h->rect();
        grab_ = Vertical() ? local.y - hr.center().y : local.x - hr.center().x;
        return;  // on the handle: the drag moves it
    }
    MoveTo(e.position, 0);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button == 0) MoveTo(e.position, grab_);
}

}  // namespace engine::ui
