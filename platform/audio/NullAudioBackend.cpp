/*
 * Stands in for an audio device with a table of voices that age on the clock given to Update, and
 * a log of the calls made on them. Play stores a voice under a new id; the other controls look it
 * up and do nothing for an unknown id. A voice leaves the table through Stop, which is logged, or
 * when Update finds its clip has run out, which is not.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/AudioClip.h"

namespace engine {

void NullAudioBackend::Record(AudioCall::Kind kind, const Voice& v) {
    calls_.push_back({kind, v.play.source, v.play.sourceId, v.play.clip ? v.play.clip->name : std::string(),
                      v.play.volume, v.play.loop});
}

VoiceId NullAudioBackend::Play(const AudioPlay& play) {
    Voice v{play};
    Record(play.oneShot ? AudioCall::Kind::PlayOneShot : AudioCall::Kind::Play, v);
    // A play without a clip is logged but gets no voice, so Update can read clip->length without a
    // null check.
    if (!play.clip) return -1;
    voices_[next_] = v;
    return next_++;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.play.volume = volume;
    // Logged after the change, so the entry carries the new volume.
    Record(AudioCall::Kind::SetVolume, it->second);
}

void NullAudioBackend::Pause(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.paused) return;
    it->second.paused = true;
    Record(AudioCall::Kind::Pause, it->second);
}

void NullAudioBackend::Resume(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) return;
    it->second.paused = false;
    Record(AudioCall::Kind::Resume, it->second);
}

void NullAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Record(AudioCall::Kind::Stop, it->second);
    voices_.erase(it);
}

void NullAudioBackend::Update(double unscaledTime) {
    // The first Update has no earlier time to measure from, as now_ starts at -1: updates at 10.0
    // and 10.5 give steps of 0 and 0.5.
    const double dt = now_ < 0 ? 0 : unscaledTime - now_;
    now_ = unscaledTime;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.fresh) v.fresh = false;  // started during this frame: its time runs from now
        else if (!v.paused) v.elapsed += dt;
        const bool ended = !v.play.loop && v.elapsed >= double(v.play.clip->length);
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace engine
