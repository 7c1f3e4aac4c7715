#include "blocks/Tablet.h"

const engine::Sprite* TabletContainer::GetSprite(int num) const {
    return num >= 0 && size_t(num) < sprites.size() ? sprites[size_t(num)] : nullptr;
}

engine::Vector2Int TabletContainer::GetSize(int num) const {
    return num >= 0 && size_t(num) < size.size() ? size[size_t(num)] : engine::Vector2Int{0, 0};
}

void Tablet::SetSprite(const engine::Sprite* sprite) {
    if (bigObjSprite) bigObjSprite->sprite = sprite;
}
