#pragma once
// Base of the obstacles that cover several cells, and one part of such an object.
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"

namespace engine {
class Animator;
}

// One part of a big object, set on the template.
class BigObjectSub : public engine::Behaviour {
public:
    EColor Color = EColor::NONE;
    engine::Ptr<engine::SpriteRenderer> subRenderer;
    engine::Ptr<engine::Animator> animator;  // set on the template; may be absent
    engine::Vector2Int Matrix;  // offset from the object's left-top cell
    EDirection Direction = EDirection::NONE;
    bool Damaged = false;

    engine::SpriteRenderer* Renderer() const { return subRenderer.get(); }
    void SetSprite(const engine::Sprite* sprite) {
        if (subRenderer) subRenderer->sprite = sprite;
    }
};

class BigObject : public engine::Behaviour {
public:
    bool IsEndAnim = true;
    EID ID = EID::NONE;
    std::vector<engine::Ptr<BigObjectSub>> subParts;  // set on the template

    engine::Vector2Int Size() const { return size; }
    engine::Vector2Int LeftTopPosition() const { return leftTopPosition; }
    // Whether a cell lies under the object.
    bool Covers(engine::Vector2Int matrix) const;

    virtual void Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int _size);
    virtual void SidePop(EColor color, EDirection direction, engine::Vector2Int matrix);
    virtual void BombPop(engine::Vector2Int matrix);
    virtual void Damaged();
    virtual void SetHighlight(bool value);
    virtual void Clear();

    void EndBomb() { isDamagedOnce = false; }

protected:
    // Parts standing on the board: active and not yet taken.
    bool AllPartsGone() const;
    void SetObjectTrigger(std::string_view trigger);
    void ShowParticle(EID id, int hp) const;
    void ReportMission(EID id, EColor color, int value);

protected:
    engine::Vector2Int size{2, 2};
    engine::Vector2Int leftTopPosition;
    bool isDamagedOnce = false;
};
