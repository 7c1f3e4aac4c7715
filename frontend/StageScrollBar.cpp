/*
 * Places the thumb on its track from the list's value, and turns a press or drag on the track into
 * a thumb position and a value for the list. Pointer input also restarts the idle time that Update
 * adds up to hide the object.
 */
#include "frontend/StageScrollBar.h"

#include <algorithm>

#include "frontend/DynamicScrollList_Mossling.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

void StageScrollBar::Awake() {
    if (!Rect) Rect = engine::Ptr<engine::ui::RectTransform>(engine::ui::RectOf(this));
}

void StageScrollBar::Update() {
    ScrollActiveDelay += engine::Time::deltaTime();
    if (ScrollActiveDelay > kHideAfter) gameObject()->SetActive(false);
}

void StageScrollBar::ScrollRectValueChange(float ScrollRectValue) {
    if (!Rect || !ScrollButton) return;
    const float v = std::clamp(ScrollRectValue, 0.f, 1.f);
    const float range = Rect->rect().height - ScrollButton->rect().height;
    ScrollButton->SetAnchoredPosition({ScrollButton->anchoredPosition().x, v * range});
}

void StageScrollBar::OnPointerDown(engine::PointerEventData& e) {
    if (Rect) OnClickScrollBar(Rect->WorldToLocal(e.position).y - Rect->rect().y);
}

void StageScrollBar::OnDrag(engine::PointerEventData& e) {
    if (!Rect) return;
    OnClickScrollBar(Rect->WorldToLocal(e.position).y - Rect->rect().y);
}

// trackY: from the track's foot, in the track's units.
void StageScrollBar::OnClickScrollBar(float trackY) {
    if (!Rect || !ScrollButton) return;
    ScrollActiveDelay = 0;
    const float track = Rect->rect().height;
    const float thumb = ScrollButton->rect().height;
    const float range = track - thumb;
    // Centres the thumb on the pointer: with track 500, thumb 100, no offset and trackY 250, y is
    // 200 of a range of 400, and the list gets 0.5.
    float y = trackY - lowerOffset - thumb / 2;
    // A thumb taller than its track makes range negative, and clamp needs ordered bounds.
    y = std::clamp(y, 0.f, std::max(range, 0.f));
    ScrollButton->SetAnchoredPosition({ScrollButton->anchoredPosition().x, y});
    if (_stageViewPort && range > 0) _stageViewPort->ScrollBarValueChange(1 - y / range);
}
