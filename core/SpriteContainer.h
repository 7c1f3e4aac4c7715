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

// Sprite names of the authored tables, as the sprite manifest lists them.
namespace spritenames {
// Plain and special blocks: "Block_<EID>_<EColor>", e.g. "Block_NORMAL_RED"; the colour bomb is "Block_COLOR_BOMB".
std::string Block(EID id, EColor color);
// Obstacles and board objects: "Obstacle_<EID>", with "_<EColor>" for a coloured entry and "_HP<hp>" when
// the kind is drawn by hit points (hp 0: a single picture), e.g. "Obstacle_ICE_HP2", "Obstacle_GIFTBOX_RED".
std::string Obstacle(EID id, EColor color, int hp);
// "Mission_<EID>", e.g. "Mission_JAM".
std::string Mission(EID id);
// The editor palette's cell kinds "Tile_<ETileKind>" and drop directions "Marker_Gravity_<EDirection>".
std::string TilePalette(ETileKind kind);
std::string GravityPalette(EDirection direction);
}  // namespace spritenames
