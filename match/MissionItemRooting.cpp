/*
 * Flies a picture from one scene position to another and, on landing, lowers the count the display
 * shows. StartAnim stores the flight's values and fires a trigger; the animation calls
 * MovingStart, which runs Flight as a coroutine, and Flight fires the End trigger, whose animation
 * calls MovingEnd. Without an animator the same two methods are called directly. StartAnim has to
 * come before MovingStart, since Flight reads its positions and time from the fields.
 */
#include "match/MissionItemRooting.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "match/GameUI.h"
#include "match/StageManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr int kLandingSound = 63;
}  // namespace

void MissionItemRooting::Awake() {
    // The animations reach these methods by name, so the strings must match the names used there.
    RegisterOperation("MovingStart", [this] { MovingStart(); });
    RegisterOperation("MovingEnd", [this] { MovingEnd(); });
}

void MissionItemRooting::PlaceAt(engine::Vector2 scenePosition) {
    const engine::Vector3 screen = GameUI::ToDisplay({scenePosition.x, scenePosition.y, 0});
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* parent = rect ? rect->parentRect() : nullptr;
    // The flight layer's pivot is its lower-left corner, where the flight is anchored.
    if (parent)
        rect->SetAnchoredPosition(parent->WorldToLocal({screen.x, screen.y}));
    else
        transform()->SetPosition(screen);
}

void MissionItemRooting::StartAnim(const engine::Sprite* sprite, engine::Vector3 start, engine::Vector3 end, int index,
                                   int Type, bool Sound, float MoveTime) {
    if (_mImage) {
        _mImage->sprite = sprite;
        _mImage->SetNativeSize();
    }
    _StartPosition = {start.x, start.y};
    _EndPosition = {end.x, end.y};
    _moveTime = Type == 0 ? std::max(MoveTime, 1.0f) : MoveTime;
    _playSound = Sound;
    _index = index;
    // A reused object still has this set from its last landing, and MovingEnd would then ignore
    // the new one.
    landed_ = false;
    PlaceAt(_StartPosition);
    const char* trigger = Type == 1 ? "Oscillate" : Type == 2 ? "Picture" : "Normal";
    if (animator)
        animator->SetTrigger(trigger);
    else
        MovingStart();
}

void MissionItemRooting::MovingStart() { StartCoroutine(Flight()); }

engine::Routine MissionItemRooting::Flight() {
    const float T = _moveTime;
    const engine::Vector2 from = _StartPosition;
    const bool fromRight = _StartPosition.x > _EndPosition.x;
    _ItemRootingPosition_X = engine::AnimationCurve({{0, from.x, 0, fromRight ? -6.f : 6.f},
                                                     {T, _EndPosition.x, fromRight ? 2.f : -2.f, 0}});
    // The early key lies 15% of the height difference on the far side of the start: from y 0 to y
    // 4 it is at -0.6, a quarter into the flight.
    _ItemRootingPosition_Y = engine::AnimationCurve(
        {{0, from.y}, {0.25f * T, from.y + (_StartPosition.y - _EndPosition.y) * 0.15f}, {T, _EndPosition.y}});
    for (float elapsed = 0; elapsed < T;) {
        elapsed += engine::Time::deltaTime();
        PlaceAt({_ItemRootingPosition_X.Evaluate(elapsed), _ItemRootingPosition_Y.Evaluate(elapsed)});
        const float s = _ItemRootingScale.length() > 0 ? _ItemRootingScale.Evaluate(elapsed) : 1.f;
        transform()->SetLocalScale({s, s, 1});
        if (_mImage) _mImage->transform()->SetLocalScale({s, s, 1});
        co_await engine::WaitForEndOfFrame();
    }
    // The last step can run past T, so the end position is set exactly.
    PlaceAt(_EndPosition);
    if (_playSound && _listener) _listener->Play(kLandingSound);
    if (animator)
        animator->SetTrigger("End");
    else
        MovingEnd();
}

void MissionItemRooting::MovingEnd() {
    // A second call for the same flight must not lower the counts twice.
    if (landed_) return;
    landed_ = true;
    // Clear can zero the count during a flight, so it is held at zero.
    StageManager::CollectAnimCount = std::max(0, StageManager::CollectAnimCount - 1);
    if (auto* stage = StageManager::GetInstance()) {
        stage->CollectMovingMissionItem(_index);
        stage->SetUI();
    }
}
