#pragma once
// Plays nothing and records every call, for headless runs and tests. A voice ends when the virtual clock
// has run the clip's length (looping voices run until stopped).
#include <map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
    enum class Kind { Play, PlayOneShot, Pause, Resume, Stop, SetVolume };
    Kind kind;
    std::string source;
    uint64_t sourceId = 0;
    std::string clip;
    float volume = 1;
    bool loop = false;
};

class NullAudioBackend : public IAudioBackend {
public:
    const std::vector<AudioCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    size_t activeVoices() const { return voices_.size(); }

    VoiceId Play(const AudioPlay& play) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsActive(VoiceId voice) const override { return voices_.count(voice) > 0; }
    void Update(double unscaledTime) override;

private:
    struct Voice {
        AudioPlay play;
        double elapsed = 0;
        bool paused = false;
        bool fresh = true;
    };
    void Record(AudioCall::Kind kind, const Voice& v);

    std::vector<AudioCall> calls_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    double now_ = -1;
};

}  // namespace engine
