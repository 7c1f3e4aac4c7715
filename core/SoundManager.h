/*
 * Holds the audio sources and clip pointers, and offers three ways to name an effect: a clip, a
 * list index or an animation number. Two static tables describe the clip fields through pointers
 * to members, so they serve whichever manager is live, and AnimationListener looks that manager up
 * by itself. Clips are raw pointers that this class does not delete, while sources are weak
 * handles that have to be resolved with get() before use.
 */
#pragma once
// The sound service: one music source with the scene's tracks, effect sources, one clip per game sound.
#include <array>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

// Reached through GetInstance, which gives null when no live manager is found, so callers test the
// result first.
class SoundManager : public Singleton<SoundManager> {
public:
    // Volume of an enabled channel, where 1 is full; a disabled one gets 0.
    static constexpr float kVolume = 0.8f;

    // While true, Update holds the music at volume 0 whatever the player's setting.
    bool IsAdsTime = false;
    // Carries one track at a time; PlayBGM replaces its clip.
    engine::Ptr<engine::AudioSource> BGMSource;
    std::vector<const engine::AudioClip*> sceneBGM;  // 0 title and stage map, 1 stage
    // Order matters: the search for an idle source starts at the front, and the first live entry
    // is the fallback. More entries let more effects run on sources of their own.
    std::vector<engine::Ptr<engine::AudioSource>> SFXSource;
    // The list behind Play(int), independent of the named fields below and of their animation
    // numbers.
    std::vector<const engine::AudioClip*> soundClip;

    // One field per sound from here on. Null means that no clip is assigned, and playing it does
    // nothing. A field added to this run also needs a row in ClipFields, and one at the end of
    // NumberedClips if animation events are to reach it.
    const engine::AudioClip* IntroSFX = nullptr;
    const engine::AudioClip* DailyBonus = nullptr;
    const engine::AudioClip* GetCoin = nullptr;
    const engine::AudioClip* StarBoxComing = nullptr;
    const engine::AudioClip* StarBoxClose = nullptr;
    const engine::AudioClip* StarBoxGetItem = nullptr;
    const engine::AudioClip* Popup = nullptr;
    const engine::AudioClip* PopupShop = nullptr;
    const engine::AudioClip* ButtonPush = nullptr;
    const engine::AudioClip* MissionPopupOpen = nullptr;
    const engine::AudioClip* MissionPopupClose = nullptr;
    const engine::AudioClip* BlockTouch = nullptr;
    const engine::AudioClip* BlockSwap = nullptr;
    const engine::AudioClip* BlockDrop = nullptr;
    const engine::AudioClip* BlockDestroy = nullptr;
    const engine::AudioClip* BlockCreateItem = nullptr;
    const engine::AudioClip* BombDirect = nullptr;
    const engine::AudioClip* BombX = nullptr;
    const engine::AudioClip* BombCircle = nullptr;
    const engine::AudioClip* BombCross = nullptr;
    const engine::AudioClip* BombBigCross = nullptr;
    const engine::AudioClip* BombBigX = nullptr;
    const engine::AudioClip* BombDoubleCircle = nullptr;
    const engine::AudioClip* BombRainbow = nullptr;
    const engine::AudioClip* BombDoubleRainbow = nullptr;
    const engine::AudioClip* ComboMatch = nullptr;
    const engine::AudioClip* ComboMatchMessage = nullptr;
    const engine::AudioClip* Hint = nullptr;
    const engine::AudioClip* GetStarInPlay = nullptr;
    const engine::AudioClip* UseHammer = nullptr;
    const engine::AudioClip* UseShuffle = nullptr;
    const engine::AudioClip* ClearFirework = nullptr;
    const engine::AudioClip* RemainMoveFireworkShoot = nullptr;
    const engine::AudioClip* ClearBravo = nullptr;
    const engine::AudioClip* ClearStar = nullptr;
    const engine::AudioClip* ClearPopup = nullptr;
    const engine::AudioClip* FailPopup = nullptr;
    const engine::AudioClip* ShowFiveCount = nullptr;
    const engine::AudioClip* GetFiveCount = nullptr;
    const engine::AudioClip* CollectRelic = nullptr;
    const engine::AudioClip* CheckMissionClear = nullptr;
    const engine::AudioClip* Oak = nullptr;
    const engine::AudioClip* Box = nullptr;
    const engine::AudioClip* Sand = nullptr;
    const engine::AudioClip* Floor = nullptr;
    const engine::AudioClip* StoneFloor = nullptr;
    const engine::AudioClip* ColorCup = nullptr;
    const engine::AudioClip* Bubble = nullptr;
    const engine::AudioClip* Prison = nullptr;
    const engine::AudioClip* Ice = nullptr;
    const engine::AudioClip* Lamp = nullptr;
    const engine::AudioClip* Nelumbo = nullptr;
    const engine::AudioClip* GiftBox = nullptr;
    const engine::AudioClip* Band = nullptr;
    const engine::AudioClip* BigGoldBox = nullptr;
    const engine::AudioClip* ChangeChameleon = nullptr;
    const engine::AudioClip* ColorBox = nullptr;
    const engine::AudioClip* Lava = nullptr;
    const engine::AudioClip* TimeBombNoTime = nullptr;
    const engine::AudioClip* TimeBomb = nullptr;
    const engine::AudioClip* SuperBomb = nullptr;
    const engine::AudioClip* GoldMine = nullptr;
    const engine::AudioClip* Pick = nullptr;
    const engine::AudioClip* BigEntrails = nullptr;
    const engine::AudioClip* Gear = nullptr;
    const engine::AudioClip* WaterWave = nullptr;
    const engine::AudioClip* RelicDrop = nullptr;
    const engine::AudioClip* RouletteSpin = nullptr;
    const engine::AudioClip* RouletteItem = nullptr;
    const engine::AudioClip* Lemon = nullptr;
    const engine::AudioClip* clamOpen = nullptr;
    const engine::AudioClip* clamBroken = nullptr;
    const engine::AudioClip* poolHit = nullptr;
    const engine::AudioClip* MetalDestroy = nullptr;
    const engine::AudioClip* TurnSwitch = nullptr;
    const engine::AudioClip* TurnDestroy = nullptr;
    const engine::AudioClip* GearActive = nullptr;
    const engine::AudioClip* GearPush = nullptr;
    const engine::AudioClip* GiftBoxOpen = nullptr;
    const engine::AudioClip* CashBlockSelect = nullptr;
    const engine::AudioClip* RailActive = nullptr;
    const engine::AudioClip* CameraFalsh = nullptr;
    const engine::AudioClip* StageButtnClick = nullptr;
    const engine::AudioClip* DuckPond = nullptr;
    const engine::AudioClip* Jam = nullptr;
    const engine::AudioClip* LavaCreate = nullptr;
    const engine::AudioClip* BandageCreate = nullptr;

    // Applies the player's music and effect settings to the sources, then the mute for IsAdsTime.
    void Update() override;

    // Lays the clip over whatever the chosen source is playing; null is ignored.
    void Play(const engine::AudioClip* audioClip);
    // Ids outside soundClip are ignored without a message.
    void Play(int id);
    // Replaces the music with sceneBGM[id]; an empty slot leaves silence.
    void PlayBGM(int id);
    void PauseBGM();
    // Continues paused music, or starts it when it was stopped.
    void ResumeRGM();

    // Every named clip field, in field order.
    struct ClipField {
        // Views a string literal in the table, so it stays valid for the whole run.
        std::string_view name;
        // Applied to an object, as in manager.*clip, this gives that manager's clip; by itself it
        // holds no sound.
        const engine::AudioClip* SoundManager::*clip;
    };
    // The size is part of the return type, so adding a field changes this line too.
    static const std::array<ClipField, 87>& ClipFields();
    // The clip fields numbered 0 to 69 for animation events.
    static const std::array<const engine::AudioClip* SoundManager::*, 70>& NumberedClips();

    // The first effect source that is not playing; the first one when all are.
    engine::AudioSource* GetEffectSource() const;
};

// Plays sounds by number from animation events.
class AnimationListener : public engine::Behaviour {
public:
    // Animation events call "Play" with the sound number.
    void Awake() override;
    // Accepts 0 to 69 and ignores other numbers, as well as calls made while no manager is live.
    void Play(int num);
};
