/*
 * Routes sound requests to audio sources. An effect arrives as a clip, as an index into soundClip,
 * or as an animation number that NumberedClips turns into a clip field; all three end in the Play
 * that takes a clip, which asks GetEffectSource for a source. Music runs apart on BGMSource
 * through PlayBGM, PauseBGM and ResumeRGM. Update sets the volumes of both from the player's
 * settings, so loudness is not decided at the moment of playing. A missing manager, source or clip
 * ends a request quietly.
 */
#include "core/SoundManager.h"

#include "core/PlayerData.h"
#include "platform/core/Log.h"

// Pairs each clip field with its name through a pointer to member, so code can walk the fields and
// reach them on any manager it holds. The table is built once, on the first call, and shared by
// reference. A new clip field needs a row here and a larger count both here and in the header; a
// count larger than the rows would leave entries with an empty name and a null member pointer.
const std::array<SoundManager::ClipField, 87>& SoundManager::ClipFields() {
    static const std::array<ClipField, 87> fields{{
        ClipField{"IntroSFX", &SoundManager::IntroSFX},
        ClipField{"DailyBonus", &SoundManager::DailyBonus},
        ClipField{"GetCoin", &SoundManager::GetCoin},
        ClipField{"StarBoxComing", &SoundManager::StarBoxComing},
        ClipField{"StarBoxClose", &SoundManager::StarBoxClose},
        ClipField{"StarBoxGetItem", &SoundManager::StarBoxGetItem},
        ClipField{"Popup", &SoundManager::Popup},
        ClipField{"PopupShop", &SoundManager::PopupShop},
        ClipField{"ButtonPush", &SoundManager::ButtonPush},
        ClipField{"MissionPopupOpen", &SoundManager::MissionPopupOpen},
        ClipField{"MissionPopupClose", &SoundManager::MissionPopupClose},
        ClipField{"BlockTouch", &SoundManager::BlockTouch},
        ClipField{"BlockSwap", &SoundManager::BlockSwap},
        ClipField{"BlockDrop", &SoundManager::BlockDrop},
        ClipField{"BlockDestroy", &SoundManager::BlockDestroy},
        ClipField{"BlockCreateItem", &SoundManager::BlockCreateItem},
        ClipField{"BombDirect", &SoundManager::BombDirect},
        ClipField{"BombX", &SoundManager::BombX},
        ClipField{"BombCircle", &SoundManager::BombCircle},
        ClipField{"BombCross", &SoundManager::BombCross},
        ClipField{"BombBigCross", &SoundManager::BombBigCross},
        ClipField{"BombBigX", &SoundManager::BombBigX},
        ClipField{"BombDoubleCircle", &SoundManager::BombDoubleCircle},
        ClipField{"BombRainbow", &SoundManager::BombRainbow},
        ClipField{"BombDoubleRainbow", &SoundManager::BombDoubleRainbow},
        ClipField{"ComboMatch", &SoundManager::ComboMatch},
        ClipField{"ComboMatchMessage", &SoundManager::ComboMatchMessage},
        ClipField{"Hint", &SoundManager::Hint},
        ClipField{"GetStarInPlay", &SoundManager::GetStarInPlay},
        ClipField{"UseHammer", &SoundManager::UseHammer},
        ClipField{"UseShuffle", &SoundManager::UseShuffle},
        ClipField{"ClearFirework", &SoundManager::ClearFirework},
        ClipField{"RemainMoveFireworkShoot", &SoundManager::RemainMoveFireworkShoot},
        ClipField{"ClearBravo", &SoundManager::ClearBravo},
        ClipField{"ClearStar", &SoundManager::ClearStar},
        ClipField{"ClearPopup", &SoundManager::ClearPopup},
        ClipField{"FailPopup", &SoundManager::FailPopup},
        ClipField{"ShowFiveCount", &SoundManager::ShowFiveCount},
        ClipField{"GetFiveCount", &SoundManager::GetFiveCount},
        ClipField{"CollectRelic", &SoundManager::CollectRelic},
        ClipField{"CheckMissionClear", &SoundManager::CheckMissionClear},
        ClipField{"Oak", &SoundManager::Oak},
        ClipField{"Box", &SoundManager::Box},
        ClipField{"Sand", &SoundManager::Sand},
        ClipField{"Floor", &SoundManager::Floor},
        ClipField{"StoneFloor", &SoundManager::StoneFloor},
        ClipField{"ColorCup", &SoundManager::ColorCup},
        ClipField{"Bubble", &SoundManager::Bubble},
        ClipField{"Prison", &SoundManager::Prison},
        ClipField{"Ice", &SoundManager::Ice},
        ClipField{"Lamp", &SoundManager::Lamp},
        ClipField{"Nelumbo", &SoundManager::Nelumbo},
        ClipField{"GiftBox", &SoundManager::GiftBox},
        ClipField{"Band", &SoundManager::Band},
        ClipField{"BigGoldBox", &SoundManager::BigGoldBox},
        ClipField{"ChangeChameleon", &SoundManager::ChangeChameleon},
        ClipField{"ColorBox", &SoundManager::ColorBox},
        ClipField{"Lava", &SoundManager::Lava},
        ClipField{"TimeBombNoTime", &SoundManager::TimeBombNoTime},
        ClipField{"TimeBomb", &SoundManager::TimeBomb},
        ClipField{"SuperBomb", &SoundManager::SuperBomb},
        ClipField{"GoldMine", &SoundManager::GoldMine},
        ClipField{"Pick", &SoundManager::Pick},
        ClipField{"BigEntrails", &SoundManager::BigEntrails},
        ClipField{"Gear", &SoundManager::Gear},
        ClipField{"WaterWave", &SoundManager::WaterWave},
        ClipField{"RelicDrop", &SoundManager::RelicDrop},
        ClipField{"RouletteSpin", &SoundManager::RouletteSpin},
        ClipField{"RouletteItem", &SoundManager::RouletteItem},
        ClipField{"Lemon", &SoundManager::Lemon},
        ClipField{"clamOpen", &SoundManager::clamOpen},
        ClipField{"clamBroken", &SoundManager::clamBroken},
        ClipField{"poolHit", &SoundManager::poolHit},
        ClipField{"MetalDestroy", &SoundManager::MetalDestroy},
        ClipField{"TurnSwitch", &SoundManager::TurnSwitch},
        ClipField{"TurnDestroy", &SoundManager::TurnDestroy},
        ClipField{"GearActive", &SoundManager::GearActive},
        ClipField{"GearPush", &SoundManager::GearPush},
        ClipField{"GiftBoxOpen", &SoundManager::GiftBoxOpen},
        ClipField{"CashBlockSelect", &SoundManager::CashBlockSelect},
        ClipField{"RailActive", &SoundManager::RailActive},
        ClipField{"CameraFalsh", &SoundManager::CameraFalsh},
        ClipField{"StageButtnClick", &SoundManager::StageButtnClick},
        ClipField{"DuckPond", &SoundManager::DuckPond},
        ClipField{"Jam", &SoundManager::Jam},
        ClipField{"LavaCreate", &SoundManager::LavaCreate},
        ClipField{"BandageCreate", &SoundManager::BandageCreate},
    }};
    return fields;
}

// The position in this table is the number an animation event sends, so rows must keep their
// places: one inserted in the middle would shift each later sound. The order is not that of the
// fields: DailyBonus is 0, IntroSFX, the first field, is 66, and StageButtnClick is 69. Some
// clips, such as RemainMoveFireworkShoot and WaterWave, have no number here.
const std::array<const engine::AudioClip* SoundManager::*, 70>& SoundManager::NumberedClips() {
    static const std::array<const engine::AudioClip* SoundManager::*, 70> numbers{{
        &SoundManager::DailyBonus,
        &SoundManager::GetCoin,
        &SoundManager::StarBoxComing,
        &SoundManager::StarBoxClose,
        &SoundManager::StarBoxGetItem,
        &SoundManager::Popup,
        &SoundManager::PopupShop,
        &SoundManager::ButtonPush,
        &SoundManager::MissionPopupOpen,
        &SoundManager::MissionPopupClose,
        &SoundManager::BlockTouch,
        &SoundManager::BlockSwap,
        &SoundManager::BlockDrop,
        &SoundManager::BlockDestroy,
        &SoundManager::BlockCreateItem,
        &SoundManager::BombDirect,
        &SoundManager::BombX,
        &SoundManager::BombCircle,
        &SoundManager::BombCross,
        &SoundManager::BombBigCross,
        &SoundManager::BombBigX,
        &SoundManager::BombDoubleCircle,
        &SoundManager::BombRainbow,
        &SoundManager::BombDoubleRainbow,
        &SoundManager::ComboMatch,
        &SoundManager::ComboMatchMessage,
        &SoundManager::Hint,
        &SoundManager::GetStarInPlay,
        &SoundManager::UseHammer,
        &SoundManager::UseShuffle,
        &SoundManager::ClearFirework,
        &SoundManager::ClearBravo,
        &SoundManager::ClearStar,
        &SoundManager::ClearPopup,
        &SoundManager::FailPopup,
        &SoundManager::ShowFiveCount,
        &SoundManager::GetFiveCount,
        &SoundManager::CollectRelic,
        &SoundManager::CheckMissionClear,
        &SoundManager::Oak,
        &SoundManager::Box,
        &SoundManager::Sand,
        &SoundManager::Floor,
        &SoundManager::StoneFloor,
        &SoundManager::ColorCup,
        &SoundManager::Bubble,
        &SoundManager::Prison,
        &SoundManager::Ice,
        &SoundManager::Lamp,
        &SoundManager::Nelumbo,
        &SoundManager::GiftBox,
        &SoundManager::Band,
        &SoundManager::BigGoldBox,
        &SoundManager::ChangeChameleon,
        &SoundManager::ColorBox,
        &SoundManager::Lava,
        &SoundManager::TimeBombNoTime,
        &SoundManager::TimeBomb,
        &SoundManager::SuperBomb,
        &SoundManager::GoldMine,
        &SoundManager::Pick,
        &SoundManager::BigEntrails,
        &SoundManager::Gear,
        &SoundManager::RelicDrop,
        &SoundManager::RouletteSpin,
        &SoundManager::RouletteItem,
        &SoundManager::IntroSFX,
        &SoundManager::Lemon,
        &SoundManager::GiftBoxOpen,
        &SoundManager::StageButtnClick,
    }};
    return numbers;
}

// Walks the sources in list order, so with sources 0 and 1 busy and 2 idle the answer is 2.
// Handles whose source is gone are passed over, and null comes back only when no live source
// remains.
engine::AudioSource* SoundManager::GetEffectSource() const {
    engine::AudioSource* first = nullptr;
    for (const auto& s : SFXSource) {
        engine::AudioSource* source = s.get();
        if (!source) continue;
        // Remembered before the playing test, so that a fallback exists even when no source is
        // idle.
        if (!first) first = source;
        if (!source->isPlaying()) return source;
    }
    return first;  // all busy: the first mixes the new clip over its own
}

// Effects chosen by index or by animation number also end here. A null clip is ignored, which lets
// callers pass an unassigned field without a test of their own. PlayOneShot leaves the source's
// own clip alone.
void SoundManager::Play(const engine::AudioClip* audioClip) {
    if (!audioClip) return;
    if (engine::AudioSource* source = GetEffectSource()) source->PlayOneShot(audioClip);
}

// The id indexes soundClip, a different list from the animation numbers, so the same number can
// mean another sound in AnimationListener::Play. Ids outside the list do nothing: with 10 clips, 9
// is accepted and 10 is dropped.
void SoundManager::Play(int id) {
    if (id < 0 || size_t(id) >= soundClip.size()) return;
    Play(soundClip[size_t(id)]);
}

// Starts a track from its beginning even when the same one is already running. An id outside
// sceneBGM logs a warning and leaves the current music playing; a missing source is ignored
// without a message.
void SoundManager::PlayBGM(int id) {
    if (id < 0 || size_t(id) >= sceneBGM.size()) {
        engine::Debug::LogWarning("this");
        return;
    }
    engine::AudioSource* music = BGMSource.get();
    if (!music) return;
    // Stopping comes before the track test, so an empty slot in sceneBGM means silence instead of
    // the previous track carrying on.
    music->Stop();
    if (const engine::AudioClip* track = sceneBGM[size_t(id)]) {
        music->clip = track;
        music->Play();
    }
}

// Keeps the playback position, from which ResumeRGM can continue.
void SoundManager::PauseBGM() {
    if (engine::AudioSource* music = BGMSource.get()) music->Pause();
}

// Handles both a paused and a stopped source. Music already playing is left as it is, so a
// repeated call does not restart the track.
void SoundManager::ResumeRGM() {
    engine::AudioSource* music = BGMSource.get();
    if (!music || music->isPlaying()) return;
    music->UnPause();
    // UnPause does not start a source that was stopped or never played, so one still silent here
    // is started with Play.
    if (!music->isPlaying()) music->Play();
}

// Rewrites the volumes on each run, so a changed setting reaches sounds already playing, and a
// volume set elsewhere is soon overwritten. Switching music off mutes it without stopping it.
// Without a PlayerData the settings are not applied and the sources keep the volumes they have.
void SoundManager::Update() {
    if (PlayerData* player = PlayerData::GetInstance()) {
        if (engine::AudioSource* music = BGMSource.get()) music->volume = player->IsPlayBGM() ? kVolume : 0.f;
        const float effects = player->IsPlaySFX() ? kVolume : 0.f;
        for (const auto& s : SFXSource)
            if (engine::AudioSource* source = s.get()) source->volume = effects;
    }
    // Must follow the settings block, which would otherwise raise the music to kVolume again.
    // Effects are not silenced here. Once the flag drops, the next update with a PlayerData
    // restores the music volume.
    if (IsAdsTime)
        if (engine::AudioSource* music = BGMSource.get()) music->volume = 0.f;
}

void AnimationListener::Awake() {
    RegisterOperation("Play", [this](const engine::MessageArg& arg) {
        // A message that carries something other than an int is ignored; get_if gives null for it
        // where std::get would throw.
        if (const int* num = std::get_if<int>(&arg)) Play(*num);
    });
}

// Turns the number into a member pointer, then reads that field from the manager that is live at
// this moment, so no clip is remembered between calls. Number 7, for example, plays ButtonPush. An
// unassigned field gives null, which Play ignores.
void AnimationListener::Play(int num) {
    SoundManager* sound = SoundManager::GetInstance();
    // The upper bound equals the size of NumberedClips and must change with it, because the array
    // index below is not checked.
    if (!sound || num < 0 || num >= 70) return;
    sound->Play(sound->*(SoundManager::NumberedClips()[size_t(num)]));
}
