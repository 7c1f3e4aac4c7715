#pragma once
// The two-by-two boxes: broken part by part (BIG_SIDE), by colour (BIG_SIDE_COLOR) or from one side
// (BIG_SIDE_DIRECTION). Their hit rules arrive with the obstacle work.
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

private:
    bool isRemove = false;
};

class SideColorBigObject : public LayeredBigObject {
public:
    void Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int _size) override;
};

class SideDirectionBigObject : public BigObject {
public:
    void Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int _size) override;
};
