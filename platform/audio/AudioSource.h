#pragma once
// A source of music or effects: clip, volume, loop, play, pause, stop, one-shot and a playing flag.
// Calls go to the world's AudioSystem; volume and mute changes apply to what is playing within the frame.
// Music is a looping source like any other. A source on a destroyed object stops.
#include "platform/core/Component.h"

namespace engine {

struct AudioClip;
class AudioSystem;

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
    AudioSystem* system() const;
    // Without presentation (a bare world) the source only keeps its flags.
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
