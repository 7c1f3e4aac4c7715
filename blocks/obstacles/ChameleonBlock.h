#pragma once
// A coloured obstacle that takes another colour after every move, and can carry a special born on it.
#include "blocks/ObstacleBlock.h"
#include "platform/anim/Animator.h"

class ChameleonBlock : public ObstacleBlock {
public:
    // Set in the template; baseRenderer is the block's main renderer.
    const engine::Sprite* chameleonBaseSprite = nullptr;
    engine::Ptr<engine::SpriteRenderer> baseRenderer, ChangeColorSprite, nextColorSprite;
    engine::Ptr<engine::Animator> chameleonAnimator;

    void Setting(EColor _color, EID _id, int _hp, int _etc) override;
    void ApplySprite() override;
    void Pop(bool isShowParticle) override;
    void BombPop() override;
    void Clear() override;
    void ActiveAbility() override;
    void SetHighlight(bool value) override;

    // The colour change's animation state ended: the new colour stays and the gate opens.
    void ChameleonAnimEnd();
    // A block animation state began: the old colour shows fully, the new one not yet.
    void ChameleonAnimInit();

private:
    bool IsSpecialNow() const { return ToInt(id) >= 1 && ToInt(id) <= 5; }
    // A special born here fires on its cell and leaves, hitting the floor below.
    void FireSpecial();
    bool isChanging = false;
};
