#pragma once
// A picture buried under floor blocks, collected when no floor covers it any more; and the table of
// tablet sizes and pictures by kind.
#include <vector>

#include "blocks/BigObject.h"
#include "platform/render/Sprite.h"

class TabletContainer : public engine::Behaviour {
public:
    std::vector<const engine::Sprite*> sprites;
    std::vector<engine::Vector2Int> size;

    // Nothing (or a zero size) for a kind the table does not hold.
    const engine::Sprite* GetSprite(int num) const;
    engine::Vector2Int GetSize(int num) const;
};

class Tablet : public BigObject {
public:
    engine::Ptr<engine::SpriteRenderer> bigObjSprite;  // set on the template

    void SetSprite(const engine::Sprite* sprite);
    // Collected in the frame in which the last floor block over it goes.
    void Update() override;
    void Clear() override;

    // The mission value of a tablet by its area: 1, 2, 4, 6 and 9 cells give 0 to 4.
    static int KindIndex(int area);

private:
    bool IsCovered() const;
    bool cleared = false;
};
