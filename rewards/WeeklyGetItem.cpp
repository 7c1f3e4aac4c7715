/*
 * Flies a reward icon along two curves to the place where it stood when StartMove was called, then
 * tells the popup it has landed. The popup later calls DelayClose, which plays the closing
 * animation or, where there is none, hides the icon. The popup may stop the flight by stopping
 * this object's coroutines, and then no landing is reported.
 */
#include "rewards/WeeklyGetItem.h"

#include <algorithm>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/CoinMoveController.h"
#include "rewards/WeeklyBonusPop.h"

using engine::Vector3;

// The two timed operations act on a float argument; an int is ignored, not converted.
void WeeklyGetItem::Awake() {
    RegisterOperation("DelayClose", [this](const engine::MessageArg& a) {
        if (const float* t = std::get_if<float>(&a)) DelayClose(*t);
    });
    RegisterOperation("ItemClose", [this](const engine::MessageArg& a) {
        if (const float* t = std::get_if<float>(&a)) ItemClose(*t);
    });
    RegisterOperation("CoinCreate", [this] { CoinCreate(); });
    RegisterOperation("EndAnim", [this] { EndAnim(); });
}

void WeeklyGetItem::StartMove(const engine::Sprite* sprite, int intValue, Vector3 StartLocalposition, float ExceptionSize) {
    if (_mImage) {
        _mImage->sprite = sprite;
        // Native size comes first, so the scale below works from the sprite's own proportions. A
        // 400 x 100 sprite gets min(0.5, 2) = 0.5 and becomes 200 x 50; a small one is enlarged
        // the same way. A zero side is left alone to avoid dividing by it.
        _mImage->SetNativeSize();
        engine::ui::RectTransform* rt = _mImage->rectTransform();
        const engine::Vector2 size = rt->sizeDelta();
        if (size.x > 0 && size.y > 0) {
            const float scale = std::min(kIconBox * ExceptionSize / size.x, kIconBox * ExceptionSize / size.y);
            rt->SetSizeDelta({size.x * scale, size.y * scale});
        }
        rt->SetAnchoredPosition({0, 0});
        _mImage->transform()->SetLocalRotation(0);
    }
    if (_mText) _mText->text = std::to_string(intValue);
    // Read before the flight moves the icon, since its present place is the destination.
    const Vector3 end = Place();
    StartCoroutine(MoveAnimation(StartLocalposition, end));
}

engine::Routine WeeklyGetItem::MoveAnimation(Vector3 start, Vector3 end) {
    // The slopes change sign with the direction, so a flight to the left mirrors one to the right.
    // Equal x counts as rightward.
    const bool leftward = start.x > end.x;
    Curve_X = engine::AnimationCurve({{0, start.x, 0, leftward ? -6.f : 6.f}, {MoveTime, end.x, leftward ? 2.f : -2.f, 0}});
    Curve_Y = engine::AnimationCurve({{0, start.y, 0, 5}, {MoveTime, end.y, 0, 0}});
    // Puts the icon on its cover at once, where it rests for the lead time.
    SetPlace({Curve_X.Evaluate(0), Curve_Y.Evaluate(0), 0});
    // With the default MoveTime this runs 0.8 + 0.1 = 0.9 s; at t = 0.5 the curves are read at
    // 0.4, half their time.
    for (float t = 0; t < MoveTime + kFlightLead;) {
        t += engine::Time::deltaTime();
        if (t > kFlightLead)
            SetPlace({Curve_X.Evaluate(t - kFlightLead), Curve_Y.Evaluate(t - kFlightLead), 0});
        co_await engine::NextFrame();
    }
    // The last frame rarely falls exactly on the end time, so the end is set outright.
    SetPlace(end);
    co_await engine::WaitForSeconds(kLanded);
    if (ParentPop) ParentPop->AnimationEnd();
    co_await engine::NextFrame();
}

Vector3 WeeklyGetItem::Place() const {
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) {
        const engine::Vector2 p = rt->anchoredPosition();
        return {p.x, p.y, 0};
    }
    return transform()->localPosition();
}

// Must write the same coordinate that Place reads, or the flight would end somewhere else.
void WeeklyGetItem::SetPlace(Vector3 p) {
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>())
        rt->SetAnchoredPosition({p.x, p.y});
    else
        transform()->SetLocalPosition(p);
}

void WeeklyGetItem::DelayClose(float time) { StartCoroutine(CloseAfter(time)); }

// "Off" is triggered only if the animator has that parameter; otherwise EndAnim hides the icon
// directly.
engine::Routine WeeklyGetItem::CloseAfter(float time) {
    co_await engine::WaitForSeconds(time);
    if (auto* animator = gameObject()->GetComponent<engine::Animator>(); animator && animator->HasParameter("Off"))
        animator->SetTrigger("Off");
    else
        EndAnim();
    if (getItemParticle) getItemParticle->SetActive(true);
}

// The coins become children of the icon's image, so they move and hide with it.
void WeeklyGetItem::CoinCreate() {
    if (_coinBase.empty() || !_mImage) return;
    for (int k = 0; k < kBurstCoins; ++k) {
        engine::GameObject* coin = engine::Instantiate(_coinBase, _mImage->transform());
        coin->SetActive(true);
        if (auto* wobble = coin->GetComponent<CoinMoveController>()) wobble->StartCurved();
    }
}

void WeeklyGetItem::EndAnim() { gameObject()->SetActive(false); }
