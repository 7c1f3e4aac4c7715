/*
 * Switches the box between RED and NONE on each activation and derives its pop flags from that
 * colour.
 */
#include "blocks/obstacles/TurnBox.h"

#include "platform/anim/Animator.h"

void TurnBox::SetProperty(const BlockProperty* blockProperty) {
    ObstacleBlock::SetProperty(blockProperty);
    if (!HasTurnState()) return;
    property.popProperty.BombPop = IsOpen();
    property.popProperty.SidePop = IsOpen();
    SetAnimBool("Turn", IsOpen());
}

void TurnBox::ActiveAbility() {
    if (!HasTurnState()) return;
    const BlockProperty own = property;
    Setting(IsOpen() ? EColor::NONE : EColor::RED, id, hp, etc);
    // Brings back the properties saved before Setting, with pop flags for the new colour.
    SetProperty(&own);
    ApplySprite();
}
