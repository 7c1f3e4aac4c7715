// Minimal state until the audio backends route these calls.
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"

namespace engine {

AudioSource::~AudioSource() = default;
void AudioSource::Play() {
    playing_ = clip != nullptr;
    paused_ = false;
}
void AudioSource::Pause() { paused_ = playing_; }
void AudioSource::UnPause() { paused_ = false; }
void AudioSource::Stop() { playing_ = paused_ = false; }
void AudioSource::PlayOneShot(const AudioClip*, float) {}
bool AudioSource::isPlaying() const { return playing_ && !paused_; }

}  // namespace engine
