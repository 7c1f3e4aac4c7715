/*
 * Runs a block that changes colour on ActiveAbility and may turn into a special block. Its look is
 * a base with two colour layers: the present colour and the next one, which stays transparent
 * outside a change. An animated change holds AnimationManager's count from ActiveAbility until
 * ChameleonAnimEnd or Clear, with isChanging marking that it is held. Pops go to the obstacle code
 * while it is ordinary and to FireSpecial once it is special.
 */
#include "blocks/obstacles/ChameleonBlock.h"

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/obstacles/LiftedRenderer.h"
#include "board/GameTile.h"
#include "core/ParticleManager.h"
#include "platform/math/Random.h"

namespace {
const engine::Sprite* ColourSprite(EColor c) {
    auto* manager = BlockManager::GetInstance();
    return manager ? manager->GetBlockSprite(EID::CHAMELEON, c, 1) : nullptr;
}
}  // namespace

void ChameleonBlock::Setting(EColor _color, EID _id, int _hp, int _etc) {
    ObstacleBlock::Setting(_color, _id, _hp, _etc);
    if (ChangeColorSprite) ChangeColorSprite->color = engine::Color::white();
    if (nextColorSprite) nextColorSprite->color = {1, 1, 1, 0};
}

void ChameleonBlock::ApplySprite() {
    // Once the block has another id the base class draws it, and the colour layers are hidden so
    // they do not cover the new picture.
    if (id != EID::CHAMELEON) {
        ObstacleBlock::ApplySprite();
        if (ChangeColorSprite) ChangeColorSprite->gameObject()->SetActive(false);
        if (nextColorSprite) nextColorSprite->gameObject()->SetActive(false);
        return;
    }
    if (baseRenderer) baseRenderer->sprite = chameleonBaseSprite;
    if (ChangeColorSprite) {
        ChangeColorSprite->gameObject()->SetActive(true);
        ChangeColorSprite->sprite = ColourSprite(color);
    }
    if (nextColorSprite) nextColorSprite->gameObject()->SetActive(true);
}

void ChameleonBlock::FireSpecial() {
    GameTile* cell = Tile();
    if (!cell) return;
    cell->RegisterBombPop(this);
    cell->RegisterFloorPop();
    BreakOff();
}

void ChameleonBlock::Pop(bool isShowParticle) {
    // A jail over the block takes the whole hit, and the chameleon is left untouched.
    if (GameBlock* jail = JailOver()) {
        jail->Pop(true);
        return;
    }
    if (IsSpecialNow()) {
        // A special that is held back or is a master block ignores the pop; it must not fall
        // through to the ordinary obstacle pop either.
        if (!IsHeldBack() && !isMasterBlock) FireSpecial();
        return;
    }
    if (GameTile* cell = Tile()) cell->RegisterFloorPop();
    ObstacleBlock::Pop(isShowParticle);
}

void ChameleonBlock::BombPop() {
    if (!IsSpecialNow()) {
        ObstacleBlock::BombPop();
        return;
    }
    if (IsHeldBack() || isMasterBlock || IsBombed) return;
    // Set before firing, so a blast that comes back to this block does not set it off a second
    // time.
    IsBombed = true;
    FireSpecial();
}

void ChameleonBlock::ActiveAbility() {
    if (id != EID::CHAMELEON) return;
    const EColor old = color;
    // Starts equal to the old colour so that the draw below runs at least once, and repeats until
    // the colour really differs.
    EColor next = old;
    while (next == old) next = static_cast<EColor>(engine::Random::Range(0, 5));
    // Without an animation to end it the change must not hold the gate.
    const bool animated = WakeAnimator(chameleonAnimator.get()) && chameleonAnimator->controller();
    if (animated) {
        // The raised count and isChanging go together: whoever clears the flag lowers the count
        // once.
        AnimationManager::RaiseAnimCount();
        isChanging = true;
        chameleonAnimator->SetTrigger("Chameleon");
    }
    if (ChangeColorSprite) ChangeColorSprite->sprite = ColourSprite(old);
    // The block counts as the new colour from here on, while the old one is still shown during the
    // animation.
    color = next;
    if (nextColorSprite) nextColorSprite->sprite = ColourSprite(next);
    if (auto* particles = ParticleManager::GetInstance())
        particles->ShowParticle(EID::CHAMELEON, EColor::NONE, 0, transform()->position());
    // With no animation to call ChameleonAnimEnd, the new colour is put on the visible layer
    // directly.
    if (!animated && ChangeColorSprite) ChangeColorSprite->sprite = ColourSprite(next);
}

void ChameleonBlock::Clear() {
    // Taken off the board mid-change, it still gives the gate back.
    if (isChanging) {
        // Clearing the flag makes a late ChameleonAnimEnd return early, so the count is not
        // lowered twice.
        isChanging = false;
        AnimationManager::LowerAnimCount();
    }
    ObstacleBlock::Clear();
}

void ChameleonBlock::ChameleonAnimEnd() {
    if (!isChanging) return;
    isChanging = false;
    AnimationManager::LowerAnimCount();
    // The new picture moves to the visible layer before the next layer turns transparent;
    // otherwise the old colour would come back into view.
    if (ChangeColorSprite && nextColorSprite) ChangeColorSprite->sprite = nextColorSprite->sprite;
    ChameleonAnimInit();
}

void ChameleonBlock::ChameleonAnimInit() {
    if (ChangeColorSprite) ChangeColorSprite->color = engine::Color::white();
    if (nextColorSprite) nextColorSprite->color = {1, 1, 1, 0};
}

void ChameleonBlock::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    LiftRenderer(ChangeColorSprite.get(), value, 1401, 401);
    LiftRenderer(nextColorSprite.get(), value, 1401, 401);
    LiftRenderer(baseRenderer.get(), value, 1400, 400);
}
