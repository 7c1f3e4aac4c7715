/*
 * Connects the coin animation's gold label to the PopupManager: Start adds it to the host, End
 * removes it, and leaving the animator state runs End before destroying the object. Without a
 * label or a host these steps do nothing.
 */
#include "rewards/GetCoinPopup.h"

#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "rewards/UserGold.h"

void GetCoinPopup::Awake() {
    RegisterOperation("GoldRefrash", [this] { GoldRefrash(); });
    RegisterOperation("ClearRewardSetting", [this](const engine::MessageArg& arg) {
        // A message that carries no int is ignored.
        if (const int* num = std::get_if<int>(&arg)) ClearRewardSetting(*num);
    });
    RegisterOperation("CallCoinPlusNormal", [this] { CallCoinPlusNormal(); });
    RegisterOperation("CallCoinPlusTwice", [this] { CallCoinPlusTwice(); });
}

void GetCoinPopup::Start() {
    if (!Gold) return;
    if (PopupManager* host = PopupManager::Find()) host->GoldAdd(Gold.get());
}

void GetCoinPopup::End() {
    if (!Gold) return;
    if (PopupManager* host = PopupManager::Find()) host->GoldRemove(Gold.get());
}

void GetCoinPopup::GoldRefrash() {
    // Looks only at the direct parent, where Start and End take whichever host Find returns.
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    if (auto* host = parent->gameObject()->GetComponent<PopupManager>()) host->GoldRefresh();
}

void GetCoinPopup::ClearRewardSetting(int num) {
    if (Gold) Gold->GetRewardGold(num);
}

void DailyBonusEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    engine::GameObject* object = animator.gameObject();
    // The label leaves the host while it still exists, so no refresh meets a destroyed one.
    if (auto* popup = object->GetComponent<GetCoinPopup>()) popup->End();
    engine::Destroy(object);
}
