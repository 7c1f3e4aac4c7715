/*
 * Sets up the sound service and the sprite tables, and adds the run-long managers to a kept
 * object. The two templates run the set-up on a fresh component whenever they are built: sounds
 * are loaded into the service's clip fields, and sprites are looked up by name and sorted into
 * rows by kind and colour. Missing assets do not stop the set-up; they leave null entries and are
 * reported in the log.
 */
#include "scenes/SharedServices.h"

#include "core/AdsManager.h"
#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "core/SpriteContainer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "rewards/Purchaser.h"

namespace scenes {
namespace {

// This many audio sources go onto the one SFX object, so several effects can play at the same
// time.
constexpr int kEffectSources = 4;

// Also fixes the order of the colour entries within a row.
constexpr EColor kBlockColors[] = {EColor::RED, EColor::YELLOW, EColor::GREEN,
                                   EColor::BLUE, EColor::PURPLE, EColor::ORANGE};

// A picture the tables need; a missing one is named in the result.
const engine::Sprite* Required(const std::string& name, std::vector<std::string>& missing) {
    const engine::Sprite* s = engine::Sprites::Get(name);
    // The null is still returned and stored by the callers, which keeps the later entries of a row
    // at their expected positions.
    if (!s) missing.push_back(name);
    return s;
}

// The pictures of one colour entry: the single picture, or one per hit point from 1 up.
std::vector<const engine::Sprite*> HpSprites(EID id, EColor color) {
    std::vector<const engine::Sprite*> out;
    // Stops at the first gap: with pictures for 1, 2 and 4 hit points only the first two are
    // taken. The picture for hp ends up at index hp - 1.
    for (int hp = 1; const auto* s = engine::Sprites::Get(spritenames::Obstacle(id, color, hp)); ++hp) out.push_back(s);
    if (out.empty())
        if (const auto* single = engine::Sprites::Get(spritenames::Obstacle(id, color, 0))) out.push_back(single);
    // Empty when the kind is not drawn in this colour, which the caller takes as a reason to leave
    // the colour out.
    return out;
}

// Obstacles and board objects: an uncoloured entry first when the kind has one, then each colour it is
// drawn in; the first entry is what every look-up falls back to.
void AddObstacleRows(SpriteContainer& c) {
    for (const auto& [id, name] : EnumTable<EID>::entries) {
        // FillSpriteTables makes the rows for these kinds itself. The comparison depends on the
        // numeric order of EID, so a new kind numbered up to FISH gets no row here.
        if (ToInt(id) <= ToInt(EID::FISH) || id == EID::RAIL || id == EID::SPECIAL_TILE) continue;
        std::vector<HpColorMatrix> colors;
        if (auto plain = HpSprites(id, EColor::NONE); !plain.empty()) colors.push_back({EColor::NONE, plain});
        for (EColor color : kBlockColors)
            if (auto tinted = HpSprites(id, color); !tinted.empty()) colors.push_back({color, tinted});
        // A kind without pictures gets no row and is not reported as missing.
        if (!colors.empty()) c.list.push_back({id, std::move(colors)});
    }
}

}  // namespace

std::vector<std::string> FillSpriteTables(SpriteContainer& c) {
    std::vector<std::string> missing;
    // Clearing first lets the tables be filled again without doubling their rows.
    c.list.clear();
    c.exceptions.clear();
    c.MissionImages.clear();
    for (EID id : {EID::NORMAL, EID::HORIZONTAL, EID::VERTICAL, EID::RHOMBUS, EID::X, EID::FISH}) {
        std::vector<HpColorMatrix> colors;
        for (EColor color : kBlockColors) colors.push_back({color, {Required(spritenames::Block(id, color), missing)}});
        c.list.push_back({id, std::move(colors)});
    }
    c.list.push_back({EID::COLOR_BOMB, {{EColor::NONE, {Required(spritenames::Block(EID::COLOR_BOMB, EColor::NONE), missing)}}}});
    AddObstacleRows(c);
    std::vector<const engine::Sprite*> rails, specialCells;
    // Names count from 1 but the list from 0, so Rail_1 is at index 0 and Rail_12 at index 11.
    for (int kind = 1; kind <= 12; ++kind) rails.push_back(Required("Rail_" + std::to_string(kind), missing));
    for (int n = 1; n <= 4; ++n) specialCells.push_back(Required("Marker_SpecialTile_HP" + std::to_string(n), missing));
    c.list.push_back({EID::RAIL, {{EColor::NONE, rails}}});
    c.list.push_back({EID::SPECIAL_TILE, {{EColor::NONE, specialCells}}});
    // Mission icons are optional: without one the kind's block picture serves.
    for (const auto& [id, name] : EnumTable<EID>::entries)
        if (const auto* icon = engine::Sprites::Get(spritenames::Mission(id))) c.MissionImages.push_back({id, icon});

    ExceptionSpriteInfo tiles{ExceptionList::IDTILE, {}};
    for (const auto& [kind, name] : EnumTable<ETileKind>::entries) {
        // VOID has no picture on purpose: it gets a null entry without being counted as missing.
        const engine::Sprite* s = kind == ETileKind::VOID ? nullptr : Required(spritenames::TilePalette(kind), missing);
        // The colour field serves as a plain key here and carries the number of the tile kind, not
        // a colour. The gravity rows below do the same with directions.
        tiles.colors.push_back({static_cast<EColor>(ToInt(kind)), {s}});
    }
    ExceptionSpriteInfo gravity{ExceptionList::IDGRAVITY, {}};
    for (EDirection d : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN})
        gravity.colors.push_back({static_cast<EColor>(ToInt(d)), {Required(spritenames::GravityPalette(d), missing)}});
    c.exceptions = {std::move(tiles), std::move(gravity)};
    return missing;
}

void SetUpSound(engine::GameObject& root, SoundManager& sound) {
    auto* music = engine::GameObject::Create("BGM", root.transform());
    sound.BGMSource = music->AddComponent<engine::AudioSource>();
    sound.BGMSource->loop = true;
    auto* effects = engine::GameObject::Create("SFX", root.transform());
    // Emptied so that the list holds only the sources created by this call.
    sound.SFXSource.clear();
    for (int i = 0; i < kEffectSources; ++i) sound.SFXSource.emplace_back(effects->AddComponent<engine::AudioSource>());

    int missing = 0;
    for (const auto& field : SoundManager::ClipFields()) {
        // ClipFields pairs each name with a pointer to member, so a clip field added there is
        // loaded without a change here.
        sound.*(field.clip) = engine::AudioClips::Load("Sounds/" + std::string(field.name));
        missing += sound.*(field.clip) == nullptr;
    }
    sound.sceneBGM = {engine::AudioClips::Load("Sounds/Music_Map"), engine::AudioClips::Load("Sounds/Music_Stage")};
    sound.soundClip.clear();
    // Copies the clips out of the fields filled above, so it has to come after that loop; earlier
    // it would not pick up the loaded clips.
    for (auto clip : SoundManager::NumberedClips()) sound.soundClip.push_back(sound.*clip);
    // Counts the named clip fields only; the two music tracks are not included.
    if (missing) engine::Debug::LogWarning("SoundManager: ", missing, " clips have no file under Sounds/");
}

// Each manager is added only if the object lacks it, so calling this again on the same object
// neither duplicates a component nor replaces its state.
void AddKeptServices(engine::GameObject& kept) {
    if (!kept.GetComponent<PlayerData>()) kept.AddComponent<PlayerData>();
    if (!kept.GetComponent<DataContainer>()) kept.AddComponent<DataContainer>();
    if (!kept.GetComponent<AdsManager>()) kept.AddComponent<AdsManager>();
    if (!kept.GetComponent<Purchaser>()) kept.AddComponent<Purchaser>();
}

void RegisterSharedServices() {
    // The one name stands for both templates, which are registered together.
    if (engine::Templates::Has("SoundManager")) return;
    engine::Templates::Register("SoundManager", [](engine::GameObject& root) {
        SetUpSound(root, *root.AddComponent<SoundManager>());
    });
    engine::Templates::Register("SpriteContainer", [](engine::GameObject& root) {
        const auto missing = FillSpriteTables(*root.AddComponent<SpriteContainer>());
        // A static inside the lambda is shared by all builds of the template, so later ones stay
        // silent even though they fill their own tables anew.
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
