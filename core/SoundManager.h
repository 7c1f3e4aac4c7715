#pragma once
// TEMPORARY stand-in until the sound service lands from the stage-data branch; removed at that merge.
#include "core/Singleton.h"
#include "platform/audio/AudioClip.h"

class SoundManager : public Singleton<SoundManager> {
public:
    const engine::AudioClip* BlockSwap = nullptr;
    const engine::AudioClip* BlockDrop = nullptr;
    const engine::AudioClip* BlockDestroy = nullptr;
    const engine::AudioClip* BombDoubleCircle = nullptr;
    const engine::AudioClip* Jam = nullptr;
    void Play(const engine::AudioClip*) {}
};
