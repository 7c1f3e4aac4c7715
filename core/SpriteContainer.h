#pragma once
// TEMPORARY stand-in until the sprite tables land from the stage-data branch; removed at that merge.
#include <vector>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

struct HpColorMatrix {
    EColor color = EColor::RED;
    std::vector<const engine::Sprite*> hp;
};
struct BlockSpriteInfo {
    EID id = EID::NONE;
    std::vector<HpColorMatrix> colors;
};
struct MissionImage {
    EID eID = EID::NONE;
    const engine::Sprite* MissionSprite = nullptr;
};

class SpriteContainer : public engine::Behaviour {
public:
    std::vector<BlockSpriteInfo> list;
    std::vector<MissionImage> MissionImages;

    const engine::Sprite* GetSpriteOrNull(EID _id, EColor _color, int _hp) const {
        for (const auto& row : list) {
            if (row.id != _id) continue;
            for (const auto& c : row.colors)
                if (c.color == _color && _hp >= 1 && int(c.hp.size()) >= _hp) return c.hp[size_t(_hp - 1)];
            if (row.colors.empty() || row.colors.front().hp.empty()) return nullptr;
            return row.colors.front().hp.front();
        }
        return nullptr;
    }
    const engine::Sprite* GetMissionImage(EID iD) const {
        const engine::Sprite* s = nullptr;
        for (const auto& m : MissionImages)
            if (m.eID == iD) s = m.MissionSprite;
        return s ? s : GetSpriteOrNull(iD, EColor::RED, 1);
    }
};
