/*
 * Gives popups their default life cycle: starting runs the set-up hook unless a subclass declines,
 * and the back key takes the same closing path as OffPopupSetting, so an override of that method
 * serves both.
 */
#include "frontend/PopupSetting.h"

#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void PopupSetting::PressedBackKey() { OffPopupSetting(); }

void PopupSetting::OnPopupSetting() { PlaySound(&SoundManager::Popup); }

void PopupSetting::OffPopupSetting() {
    PlaySound(&SoundManager::Popup);
    // When the trigger was set the object must stay alive, or its closing animation would be cut
    // off.
    if (!SetOffTrigger()) engine::Destroy(gameObject());
}

void PopupSetting::OnButtonClick() { PlaySound(&SoundManager::ButtonPush); }

void PopupSetting::Start() {
    if (SetsUpOnStart()) OnPopupSetting();
}

PopupManager* PopupSetting::Host() const {
    if (engine::Transform* parent = transform()->parent())
        if (auto* host = parent->gameObject()->GetComponent<PopupManager>()) return host;
    return PopupManager::Find();
}

void PopupSetting::PlaySound(const engine::AudioClip* SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

bool PopupSetting::SetOffTrigger(const char* trigger) {
    auto* animator = gameObject()->GetComponent<engine::Animator>();
    // False tells the caller that no animation will end the popup.
    if (!animator || !animator->HasParameter(trigger)) return false;
    animator->SetTrigger(trigger);
    return true;
}
