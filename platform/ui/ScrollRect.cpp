/*
 * Moves the content by its anchored position in response to drags, the wheel and the scrollbars,
 * and lets LateUpdate add the spring, the inertia and the notifications. Decisions rest on
 * viewBounds_ and contentBounds_, both in the viewport's space, so UpdateBounds has to run before
 * CalculateOffset and again after the content moves. During a drag LateUpdate only measures the
 * speed; once dragging_ drops, that speed carries the content on. The scrollbars are written from
 * LateUpdate and write back through their listeners, with updatingBars_ breaking the loop.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace engine::ui {
namespace {
float& axis(Vector2& v, int i) { return i == 0 ? v.x : v.y; }
float minOf(const Rect& r, int i) { return i == 0 ? r.x : r.y; }
float sizeOf(const Rect& r, int i) { return i == 0 ? r.width : r.height; }

// How far the content follows the pointer past its edge: less and less the further it goes.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but never reaches it: in a view of 100, going 20 over yields about 9.9
    // and 100 over about 35.5. The sign follows over.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring towards the target, which never overshoots it.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The tests agree when the step reached or crossed the target: going from 0 to 10, an out of
    // 11 gives true and true, and from 10 to 0, an out of -1 gives false and false.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

// Null when none is set and the own object has no RectTransform, which is why callers test it.
RectTransform* ScrollRect::viewport() const {
    if (auto* v = viewport_.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::SetContent(RectTransform* c) {
    content_ = c;
    // The next LateUpdate then takes the new content's state as its starting point and sets the
    // bars without raising onValueChanged.
    hasPrev_ = false;
}

void ScrollRect::SetViewport(RectTransform* v) { viewport_ = v; }

void ScrollRect::Unhook() {
    if (auto* h = hbar_.get()) h->onValueChanged.RemoveListener(hbarListener_);
    if (auto* v = vbar_.get()) v->onValueChanged.RemoveListener(vbarListener_);
}

// The old bar's listener goes first, while hbar_ and its id still match. Passing null only
// detaches. The listener tests self before it uses this, and ignores values that UpdateScrollbars
// is writing.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    if (auto* h = hbar_.get()) h->onValueChanged.RemoveListener(hbarListener_);
    hbar_ = s;
    if (s) hbarListener_ = s->onValueChanged.AddListener([this, self = Ptr<ScrollRect>(this)](float v) {
        if (self && !updatingBars_) SetNormalized(v, 0);
    });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    if (auto* v = vbar_.get()) v->onValueChanged.RemoveListener(vbarListener_);
    vbar_ = s;
    if (s) vbarListener_ = s->onValueChanged.AddListener([this, self = Ptr<ScrollRect>(this)](float v) {
        if (self && !updatingBars_) SetNormalized(v, 1);
    });
}

void ScrollRect::OnDestroy() { Unhook(); }

// Both in the viewport's local space. Content smaller than the view counts as the view's size, grown
// around its pivot, so that it rests where its pivot puts it.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* c = content_.get();
    if (!view) return;
    viewBounds_ = view->rect();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // Taking the extremes of all four corners gives an upright box even when the content is
    // rotated or scaled against the viewport.
    auto corners = c->GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        Vector2 p = view->WorldToLocal(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Vector2 pivot = c->pivot();
    float excessX = viewBounds_.width - (x1 - x0);
    // Content 100 wide from -50 to 50 in a view of 300 has an excess of 200: pivot 0 stretches it
    // to -50..250, pivot 0.5 to -150..150.
    if (excessX > 0) {
        x0 -= excessX * pivot.x;
        x1 += excessX * (1 - pivot.x);
    }
    float excessY = viewBounds_.height - (y1 - y0);
    if (excessY > 0) {
        y0 -= excessY * pivot.y;
        y1 += excessY * (1 - pivot.y);
    }
    contentBounds_ = Rect::MinMax(x0, y0, x1, y1);
}

// How far the content, moved by delta, must come back to cover the view.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect& v = viewBounds_;
    const float minX = contentBounds_.x + delta.x, maxX = contentBounds_.xMax() + delta.x;
    const float minY = contentBounds_.y + delta.y, maxY = contentBounds_.yMax() + delta.y;
    // With a view of 0..100, content at -20..180 moved by 50 starts at 30, so the offset is -30.
    // The small tolerance keeps rounding from counting as a gap. The left edge is tested before
    // the right, and below the top before the bottom, so those win if both are open.
    if (horizontal) {
        if (minX > v.x + 0.001f)
            offset.x = v.x - minX;
        else if (maxX < v.xMax() - 0.001f)
            offset.x = v.xMax() - maxX;
    }
    if (vertical) {
        if (maxY < v.yMax() - 0.001f)
            offset.y = v.yMax() - maxY;
        else if (minY > v.y + 0.001f)
            offset.y = v.y - minY;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p.x != cur.x || p.y != cur.y) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content_ || !viewport()) return;
    UpdateBounds();
    // From where the press began, so that the content keeps up with the pointer past the drag threshold.
    pointerStart_ = viewport()->WorldToLocal(e.pressPosition);
    contentStart_ = content_->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !isActiveAndEnabled() || !content_) return;
    Vector2 local = viewport()->WorldToLocal(e.position);
    UpdateBounds();
    // Worked out from the start of the drag each time, not added up, so damping and clamping in
    // earlier events leave no drift.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // First back to the edge, then past it again by the damped amount. Pulled 100 too far in a
    // view of 100, the offset is -100 and rubberDelta returns about -35.5, so the content rests
    // 35.5 beyond the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    // velocity_ is left alone, as LateUpdate needs it for the glide.
    if (e.button == 0) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData&, Vector2 wheel) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // Wheel up shows what lies above: the content moves down.
    Vector2 delta{wheel.x, -wheel.y};
    // With one axis open, the stronger wheel component drives it: on a vertical view a wheel of
    // (3, 1) becomes a delta of (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is stopped here; Elastic may pass the edge and is drawn back by LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::OnDisable() {
    // Later drag events are ignored until a new drag begins.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c || !viewport()) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A zero dt would move nothing here and would divide by zero in the speed measurement below.
    if (dt > 0 && !dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vector2 position = c->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            float& v = axis(velocity_, i);
            if (movementType == MovementType::Elastic && axis(offset, i) != 0) {
                const float cur = axis(position, i);
                // The spring is three times softer in a frame with wheel input, so it does not
                // fight the scrolling as hard.
                axis(position, i) = smoothDamp(cur, cur + axis(offset, i), v, scrolling_ ? elasticity * 3 : elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at a rate of 0.135,
                // half a second keeps about 0.37 of the speed. Below 1 unit per second it is cut
                // to zero so that the motion ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                axis(position, i) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 back = CalculateOffset(position - c->anchoredPosition());
            position += back;
        }
        SetContentAnchoredPosition(position);
    }
    // Blends the measured speed in by dt * 10, a fifth at 0.02 s, so one jerky frame before the
    // release does not decide the glide.
    if (dragging_ && inertia && dt > 0) {
        Vector2 now = c->anchoredPosition();
        Vector2 fresh = (now - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10);
    }
    Vector2 pos = c->anchoredPosition();
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || !(pos == prevPosition_)) {
        UpdateScrollbars(offset);
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        hasPrev_ = true;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        // Read again instead of using pos, because a listener may just have moved the content.
        prevPosition_ = c->anchoredPosition();
    }
    scrolling_ = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    // Setting a bar's value can call our own listener, which would move the content again while
    // this is set to false.
    updatingBars_ = true;
    if (auto* h = hbar_.get()) {
        // The handle is the visible share: a view of 100 on content of 400 gives 0.25, and 0.2
        // while stretched 20 past an edge. Empty content fills the bar.
        h->SetSize(contentBounds_.width > 0 ? (viewBounds_.width - std::fabs(offset.x)) / contentBounds_.width : 1);
        h->SetValue(Normalized(0));
    }
    if (auto* v = vbar_.get()) {
        v->SetSize(contentBounds_.height > 0 ? (viewBounds_.height - std::fabs(offset.y)) / contentBounds_.height : 1);
        v->SetValue(Normalized(1));
    }
    updatingBars_ = false;
}

// Content from -100 to 300 in a view of 0 to 200 hides 200, so the result is 100 / 200 = 0.5.
// Stretched past an edge it falls below 0 or above 1. With nothing hidden there is no ratio, and
// the answer is 1 if the content starts below the view's minimum, otherwise 0.
float ScrollRect::Normalized(int i) {
    UpdateBounds();
    const float hidden = sizeOf(contentBounds_, i) - sizeOf(viewBounds_, i);
    if (hidden <= 0.001f) return minOf(viewBounds_, i) > minOf(contentBounds_, i) + 0.001f ? 1.f : 0.f;
    return (minOf(viewBounds_, i) - minOf(contentBounds_, i)) / hidden;
}

// The inverse of Normalized: 0.25 with 200 hidden and the view starting at 0 wants the content to
// start at -50. The value is not clamped, and the axis moves even if dragging along it is switched
// off. NaN and infinities are dropped before they can reach the Transform.
void ScrollRect::SetNormalized(float value, int i) {
    RectTransform* c = content_.get();
    if (!c || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = sizeOf(contentBounds_, i) - sizeOf(viewBounds_, i);
    const float wantedMin = minOf(viewBounds_, i) - value * hidden;
    Vector2 p = c->anchoredPosition();
    const float moved = axis(p, i) + wantedMin - minOf(contentBounds_, i);
    if (std::fabs(axis(p, i) - moved) > 0.01f) {
        axis(p, i) = moved;
        c->SetAnchoredPosition(p);
        // Otherwise leftover inertia would carry the content away from the place just set.
        axis(velocity_, i) = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() { return {Normalized(0), Normalized(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

}  // namespace engine::ui
