#pragma once
// The two-by-two boxes: broken part by part (BIG_SIDE), by colour (BIG_SIDE_COLOR) or from one side
// (BIG_SIDE_DIRECTION, which fires as a double colour bomb once empty).
#include <optional>

#include "blocks/BigObject.h"

// The sorting orders of a box's renderers follow the normal layer; a lifted box keeps their offsets.
class LayeredBigObject : public BigObject {
public:
    std::vector<engine::Ptr<engine::SpriteRenderer>> renderers;  // set on the template
    void SetHighlight(bool value) override;

protected:
    void TakeCorrections();
    std::vector<int> correctionValue;
};

class SideBigObject : public LayeredBigObject {
public:
    void Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int _size) override;
    void SidePop(EColor color, EDirection direction, engine::Vector2Int matrix) override;
    void BombPop(engine::Vector2Int matrix) override;
    void Damaged() override;
    void Clear() override;
    // A part's damage animation hides it when it ends; the box goes when every part is hidden.
    void Update() override;

private:
    void TakeHit();
    bool isRemove = false;
};

class SideColorBigObject : public LayeredBigObject {
public:
    void Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int _size) override;
    void SidePop(EColor color, EDirection direction, engine::Vector2Int matrix) override;
    void BombPop(engine::Vector2Int matrix) override;
    void Damaged() override;
    void Clear() override;

private:
    // Takes the first standing part of the colour (any colour for NONE); false when there is none.
    bool TakePart(std::optional<EColor> color);
    bool isRemove = false;
};

class SideDirectionBigObject : public BigObject {
public:
    void Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int _size) override;
    void SidePop(EColor color, EDirection direction, engine::Vector2Int matrix) override;
    void BombPop(engine::Vector2Int matrix) override;
    void Damaged() override;
    void Clear() override;

private:
    // Queued once: later hits on the emptied box in the same cascade must not fire it again.
    bool isQueued = false;
};
