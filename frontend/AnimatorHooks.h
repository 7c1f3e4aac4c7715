#pragma once
// Animation-state hooks that end popups and effects when their state is left, and two small scene parts.
#include "platform/anim/Animator.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// Destroys the animator's object.
class EventAnim : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// Deactivates the parent object of the animator's object.
class SetActiveParent : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// The same as SetActiveParent, under the second name the templates use.
class SetActivePerrent : public SetActiveParent {};

// Deactivates the animator's own object.
class SubPartActive : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// The sky behind the island of the second ceremony.
class AddAnimation : public engine::Behaviour {
public:
    engine::Ptr<engine::Animator> SkyAnimator;
    void SkyAnimationStart() {
        if (SkyAnimator) SkyAnimator->SetTrigger("ClearAnim");
    }
};

// The brand picture that follows the language: Japanese, simplified and traditional Chinese have their own.
class BISpriteChanger : public engine::Behaviour {
public:
    static constexpr int kJapanese = 10, kChineseSimplified = 11, kChineseTraditional = 12;
    engine::Ptr<engine::ui::Image> _biImage;
    const engine::Sprite* _japaneseBI = nullptr;
    const engine::Sprite* _chineseBI_SW = nullptr;
    const engine::Sprite* _chineseBI_TW = nullptr;
    void Start() override;
};
