#include "scenes/SharedServices.h"

#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "core/SpriteContainer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace scenes {
namespace {

constexpr int kEffectSources = 4;

const std::vector<EColor> kAllColours{EColor::RED, EColor::YELLOW, EColor::GREEN,
                                      EColor::BLUE, EColor::PURPLE, EColor::ORANGE};
const std::vector<EColor> kNone{EColor::NONE};

const engine::Sprite* Find(const std::string& name, std::vector<std::string>& missing) {
    const engine::Sprite* s = engine::Sprites::Get(name);
    if (!s) missing.push_back(name);
    return s;
}

}  // namespace

const std::vector<SpriteRow>& SpriteRows() {
    static const std::vector<SpriteRow> rows{
        {EID::NORMAL, kAllColours, 1},          {EID::HORIZONTAL, kAllColours, 1},
        {EID::VERTICAL, kAllColours, 1},        {EID::RHOMBUS, kAllColours, 1},
        {EID::X, kAllColours, 1},               {EID::FISH, kAllColours, 1},
        {EID::COLOR_BOMB, kNone, 1},            {EID::TIMEBOMB_ICE, kAllColours, 1},
        {EID::TIMEBOMB_LAVA, kAllColours, 1},   {EID::GIFTBOX, kAllColours, 1},
        {EID::CHAMELEON, kAllColours, 1},       {EID::BOX_COLOR, kAllColours, 1},
        {EID::GLASS_COLOR, kAllColours, 1},     {EID::BIG_SIDE_COLOR, kAllColours, 1},
        {EID::TURN_BOX, {EColor::RED, EColor::NONE}, 1},
        {EID::BOX, kNone, 3},                   {EID::OAK, kNone, 3},
        {EID::ICE, kNone, 2},                   {EID::LAVA, kNone, 2},
        {EID::BANDAGE, kNone, 4},               {EID::SHIELD, kNone, 2},
        {EID::GOLD, kNone, 2},                  {EID::TABLET_FLOOR, kNone, 2},
        {EID::CLAM, kNone, 2},                  {EID::RELIC_IN_INVISIBLE_BOX, kNone, 2},
        {EID::JAM, kNone, 1},                   {EID::JAIL, kNone, 1},
        {EID::METAL_BOX, kNone, 1},             {EID::ACTINIARIA, kNone, 1},
        {EID::INVISIBLE_BOX, kNone, 1},         {EID::GEAR_CORE, kNone, 1},
        {EID::DROP_RELIC1, kNone, 1},           {EID::DROP_RELIC2, kNone, 1},
        {EID::DROP_RELIC3, kNone, 1},           {EID::BLANK, kNone, 1},
        {EID::TARGET_RELIC, kNone, 1},          {EID::BARRICADE, kNone, 1},
        {EID::TUNNEL_ENTRANCE, kNone, 1},       {EID::TUNNEL_EXIT, kNone, 1},
        {EID::BIG_SIDE, kNone, 1},              {EID::BIG_SIDE_DIRECTION, kNone, 1},
        {EID::GEAR, kNone, 1},                  {EID::SPECIAL_TILE, kNone, 4},
        {EID::RAIL, kNone, 12},                 {EID::RAIL_COVER, kNone, 6},
        {EID::TABLET, kNone, 5},
    };
    return rows;
}

std::vector<std::string> FillSpriteTables(SpriteContainer& c) {
    std::vector<std::string> missing;
    c.list.clear();
    c.exceptions.clear();
    c.MissionImages.clear();
    for (const SpriteRow& row : SpriteRows()) {
        BlockSpriteInfo info{row.id, {}};
        for (EColor color : row.colors) {
            HpColorMatrix entry{color, {}};
            for (int hp = 1; hp <= row.hpCount; ++hp) entry.hp.push_back(Find(spritenames::Block(row.id, color, hp), missing));
            info.colors.push_back(std::move(entry));
        }
        c.list.push_back(std::move(info));
        // Mission icons are optional: without one the kind's block picture serves.
        if (const engine::Sprite* icon = engine::Sprites::Get(spritenames::Mission(row.id)))
            c.MissionImages.push_back({row.id, icon});
    }
    ExceptionSpriteInfo tiles{ExceptionList::IDTILE, {}};
    for (const auto& [kind, name] : EnumTable<ETileKind>::entries)
        tiles.colors.push_back({static_cast<EColor>(ToInt(kind)), {Find(spritenames::TilePalette(kind), missing)}});
    ExceptionSpriteInfo gravity{ExceptionList::IDGRAVITY, {}};
    for (EDirection d : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN})
        gravity.colors.push_back({static_cast<EColor>(ToInt(d)), {Find(spritenames::GravityPalette(d), missing)}});
    c.exceptions = {std::move(tiles), std::move(gravity)};
    return missing;
}

void SetUpSound(engine::GameObject& root, SoundManager& sound) {
    auto* music = engine::GameObject::Create("BGM", root.transform());
    sound.BGMSource = music->AddComponent<engine::AudioSource>();
    sound.BGMSource->loop = true;
    auto* effects = engine::GameObject::Create("SFX", root.transform());
    sound.SFXSource.clear();
    for (int i = 0; i < kEffectSources; ++i) sound.SFXSource.emplace_back(effects->AddComponent<engine::AudioSource>());

    int missing = 0;
    for (const auto& field : SoundManager::ClipFields()) {
        sound.*(field.clip) = engine::AudioClips::Load("Sounds/" + std::string(field.name));
        missing += sound.*(field.clip) == nullptr;
    }
    sound.sceneBGM = {engine::AudioClips::Load("Sounds/Music_Map"), engine::AudioClips::Load("Sounds/Music_Stage")};
    sound.soundClip.clear();
    for (auto clip : SoundManager::NumberedClips()) sound.soundClip.push_back(sound.*clip);
    if (missing) engine::Debug::LogWarning("SoundManager: ", missing, " clips have no file under Sounds/");
}

void AddKeptServices(engine::GameObject& kept) {
    if (!kept.GetComponent<PlayerData>()) kept.AddComponent<PlayerData>();
    if (!kept.GetComponent<DataContainer>()) kept.AddComponent<DataContainer>();
}

void RegisterSharedServices() {
    if (engine::Templates::Has("SoundManager")) return;
    engine::Templates::Register("SoundManager", [](engine::GameObject& root) {
        SetUpSound(root, *root.AddComponent<SoundManager>());
    });
    engine::Templates::Register("SpriteContainer", [](engine::GameObject& root) {
        const auto missing = FillSpriteTables(*root.AddComponent<SpriteContainer>());
        static bool reported = false;  // once per run, not per scene
        if (!missing.empty() && !reported) {
            reported = true;
            engine::Debug::LogWarning("SpriteContainer: ", missing.size(), " pictures are not in the sprite manifest, ",
                                      "e.g. ", missing.front());
            for (const auto& name : missing) engine::Debug::LogDebug("SpriteContainer: no sprite ", name);
        }
    });
}

}  // namespace scenes
