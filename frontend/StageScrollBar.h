#pragma once
// The map's scroll thumb: follows the list, hides four seconds after the last scroll, and scrolls the list
// when the player presses or drags on its track.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/input/PointerEvents.h"

namespace engine::ui {
class RectTransform;
}
class DynamicScrollList_Mossling;

class StageScrollBar : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    static constexpr float kHideAfter = 4.f;

    engine::Ptr<DynamicScrollList_Mossling> _stageViewPort;
    engine::Ptr<engine::ui::RectTransform> ScrollButton;
    engine::Ptr<engine::ui::RectTransform> Rect;
    float ScrollActiveDelay = kHideAfter - 0.1f;
    float lowerOffset = 0;  // the track's unused band at its foot

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void ScrollRectValueChange(float ScrollRectValue);

private:
    void OnClickScrollBar(float trackY);
};
