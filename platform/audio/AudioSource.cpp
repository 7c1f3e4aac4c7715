/*
 * Forwards each call to the audio system of the source's world. When there is no system, or no
 * object, the play, pause and stop calls only update two local flags, from which isPlaying then
 * answers.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"

namespace engine {

AudioSource::~AudioSource() = default;

AudioSystem* AudioSource::system() const { return gameObject() ? AudioSystem::Find(gameObject()->world()) : nullptr; }

void AudioSource::Play() {
    if (IsDestroyed()) return;
    if (AudioSystem* a = system()) return a->Play(*this);
    // Mirrors the system's behaviour: without a clip nothing counts as playing, and a new Play
    // ends a pause.
    playing_ = clip != nullptr;
    paused_ = false;
}

void AudioSource::Pause() {
    if (AudioSystem* a = system()) return a->Pause(*this);
    paused_ = playing_;
}

void AudioSource::UnPause() {
    if (AudioSystem* a = system()) return a->UnPause(*this);
    paused_ = false;
}

void AudioSource::Stop() {
    if (AudioSystem* a = system()) return a->Stop(*this);
    playing_ = paused_ = false;
}

// One-shots leave the local flags alone, so without a system the call does nothing.
void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (AudioSystem* a = system(); a && !IsDestroyed()) a->PlayOneShot(*this, oneShot, volumeScale);
}

bool AudioSource::isPlaying() const {
    if (IsDestroyed()) return false;
    if (AudioSystem* a = system()) return a->IsPlaying(*this);
    return playing_ && !paused_;
}

}  // namespace engine
