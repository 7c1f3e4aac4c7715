#pragma once
// Plays clips on SDL2_mixer channels (WAV and OGG decoded on first use); music is a looping voice like any
// other. A voice id stays tied to its channel only while that channel plays it.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public IAudioBackend {
public:
    static constexpr int kChannels = 32;
    // Mix_OpenAudio must have succeeded (SdlContext does it).
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(const AudioPlay& play) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsActive(VoiceId voice) const override;
    void Update(double) override {}

private:
    int ChannelOf(VoiceId voice) const;
    Mix_Chunk* Chunk(const AudioClip& clip);

    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null when it failed to load
    std::vector<VoiceId> channelVoice_;         // the voice each channel last started
    VoiceId next_ = 1;
};

}  // namespace engine
