#include "blocks/SideBigObject.h"

#include "blocks/BlockManager.h"

void LayeredBigObject::TakeCorrections() {
    correctionValue.clear();
    for (const auto& r : renderers) correctionValue.push_back(r ? r->sortingOrder - 400 : 0);
}

void LayeredBigObject::SetHighlight(bool value) {
    for (size_t i = 0; i < renderers.size() && i < correctionValue.size(); ++i) {
        engine::SpriteRenderer* r = renderers[i].get();
        if (!r) continue;
        r->sortingOrder = correctionValue[i] + (value ? 1400 : 400);
        r->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
        r->gameObject()->layer = value ? 5 : 0;
    }
}

void SideBigObject::Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int) {
    BigObject::Setting(color, matrix, {2, 2});
    ID = EID::BIG_SIDE;
    isRemove = false;
    for (auto& part : subParts)
        if (part) {
            part->gameObject()->SetActive(true);
            part->Damaged = false;
        }
    TakeCorrections();
}

void SideColorBigObject::Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int) {
    BigObject::Setting(color, matrix, {2, 2});
    ID = EID::BIG_SIDE_COLOR;
    auto* manager = BlockManager::GetInstance();
    constexpr EColor kMixed[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE};
    for (size_t i = 0; i < subParts.size(); ++i) {
        BigObjectSub* part = subParts[i].get();
        if (!part) continue;
        part->gameObject()->SetActive(true);
        // Colour NONE paints the first five parts in five colours; later parts keep theirs.
        if (color != EColor::NONE)
            part->Color = color;
        else if (i < std::size(kMixed))
            part->Color = kMixed[i];
        else
            continue;
        if (manager) part->SetSprite(manager->GetBigSideColorSprite(part->Color));
    }
    TakeCorrections();
}

void SideDirectionBigObject::Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int _size) {
    BigObject::Setting(color, matrix, _size);
    ID = EID::BIG_SIDE_DIRECTION;
}
