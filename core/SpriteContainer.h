#pragma once
// Sprite tables by kind, colour and hit points, by editor palette mode, and mission icons by kind.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

struct HpColorMatrix {
    EColor color = EColor::NONE;
    std::vector<const engine::Sprite*> hp;  // entry k: the sprite for hit points k + 1
};

struct BlockSpriteInfo {
    EID id = EID::NONE;
    std::vector<HpColorMatrix> colors;
};

struct ExceptionSpriteInfo {
    ExceptionList Examples = ExceptionList::NONE;
    std::vector<HpColorMatrix> colors;
};

struct MissionImage {
    EID eID = EID::NONE;
    const engine::Sprite* MissionSprite = nullptr;
};

// Not a singleton: users hold a reference set in the scene (or find the object "SpriteContainer").
class SpriteContainer : public engine::Behaviour {
public:
    std::vector<BlockSpriteInfo> list;
    std::vector<ExceptionSpriteInfo> exceptions;
    std::vector<MissionImage> MissionImages;

    const engine::Sprite* GetSpriteOrNull(EID _id, EColor _color, int _hp) const;
    const engine::Sprite* GetSpriteOrNull(ExceptionList exception, EColor _color, int _hp) const;
    std::vector<HpColorMatrix> GetCountOfContainer(EID _id) const;
    std::vector<HpColorMatrix> GetCountOfContainer(ExceptionList exception) const;
    const engine::Sprite* GetMissionImage(EID iD) const;
};

// Sprite names of the authored tables.
namespace spritenames {
// "Block_<EID>_<EColor>_HP<hp>", e.g. "Block_NORMAL_RED_HP1", "Block_ICE_NONE_HP2".
std::string Block(EID id, EColor color, int hp);
// "Mission_<EID>", e.g. "Mission_JAM".
std::string Mission(EID id);
// "Palette_IDTILE_<ETileKind>" and "Palette_IDGRAVITY_<EDirection>".
std::string TilePalette(ETileKind kind);
std::string GravityPalette(EDirection direction);
}  // namespace spritenames
