#pragma once
// What audio sources need of a sound device. The SDL2_mixer backend plays; the null backend records every
// call (which source, which clip, volume, loop) and runs voices on the virtual clock for isPlaying.
#include <cstdint>
#include <string>

namespace engine {

struct AudioClip;

using VoiceId = int;  // -1: none

struct AudioPlay {
    std::string source;      // the source's object name
    uint64_t sourceId = 0;   // the source's instance id
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // -1 when the clip cannot play (logged).
    virtual VoiceId Play(const AudioPlay& play) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Playing or paused, until the clip ends or the voice is stopped.
    virtual bool IsActive(VoiceId voice) const = 0;
    // Once a frame, with the unscaled time.
    virtual void Update(double unscaledTime) = 0;
};

}  // namespace engine
