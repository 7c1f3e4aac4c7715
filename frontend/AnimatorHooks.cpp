/*
 * Lets an animation end its own popup or effect: leaving a state that carries one of these hooks
 * destroys the object, hides it, or hides its parent. BISpriteChanger works apart from them and
 * picks a brand picture once, in Start.
 */
#include "frontend/AnimatorHooks.h"

#include "core/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"

void EventAnim::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    engine::Destroy(animator.gameObject());
}

void SetActiveParent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // An object at the top of the hierarchy has no parent, and then nothing is hidden.
    if (engine::Transform* parent = animator.transform()->parent()) parent->gameObject()->SetActive(false);
}

void SubPartActive::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.gameObject()->SetActive(false);
}

void BISpriteChanger::Start() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player || !_biImage) return;
    int language = player->NumLanguage();
    // A stored language of 0 falls back to the device language, so a Japanese device gives 10. Any
    // other device language returns early and leaves the picture as it was.
    if (language == 0) {
        switch (engine::Application::systemLanguage()) {
            case engine::SystemLanguage::Japanese: language = kJapanese; break;
            case engine::SystemLanguage::ChineseSimplified: language = kChineseSimplified; break;
            case engine::SystemLanguage::ChineseTraditional: language = kChineseTraditional; break;
            default: return;
        }
    }
    const engine::Sprite* brand = language == kJapanese             ? _japaneseBI
                                  : language == kChineseSimplified  ? _chineseBI_SW
                                  : language == kChineseTraditional ? _chineseBI_TW
                                                                    : nullptr;
    if (brand) _biImage->sprite = brand;
}
