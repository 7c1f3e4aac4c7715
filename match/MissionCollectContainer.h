#pragma once
// The pictures of flying mission items, by kind; for plain-block missions the picture's number is the colour.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Singleton.h"
#include "platform/render/Sprite.h"

struct MissionSprite {
    std::string name;  // for the scene author
    EID ID = EID::NONE;
    std::vector<const engine::Sprite*> values;
};

class MissionCollectContainer : public Singleton<MissionCollectContainer> {
public:
    std::vector<MissionSprite> missionSprites;

    // Picture number `value` of the first entry of the kind whose list is long enough; null when none.
    const engine::Sprite* GetSpriteOrNull(EID _id, int value) const;
};
