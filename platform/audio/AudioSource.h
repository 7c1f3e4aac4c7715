#pragma once
// A source of music or effects: clip, volume, loop, play, pause, stop, one-shot and a playing flag.
#include "platform/core/Component.h"

namespace engine {

struct AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClip* clip = nullptr;
    float volume = 1.f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.f);
    bool isPlaying() const;

private:
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
