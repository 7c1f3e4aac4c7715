/*
 * Maps each source to one main voice plus a list of one-shot voices on the backend. Calls from
 * sources act on the backend at once, while Frame starts new playOnAwake sources, passes on volume
 * changes and releases the voices of destroyed sources. Entries are created on first use and live
 * until their source is gone.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/presentation/Presentation.h"

namespace engine {
namespace {
float EffectiveVolume(const AudioSource& s) { return s.mute ? 0.f : std::clamp(s.volume, 0.f, 1.f); }
}  // namespace

AudioSystem::AudioSystem(World& world, IAudioBackend& backend) : world_(world), backend_(backend) {}

AudioSystem* AudioSystem::Find(const World& world) {
    Presentation* p = Presentation::Find(world);
    return p ? &p->audio() : nullptr;
}

AudioSystem::Entry& AudioSystem::EntryOf(AudioSource& source) {
    for (auto& e : entries_)
        if (e.raw == &source && e.source) return e;
    entries_.push_back({Ptr<AudioSource>(&source), &source});
    return entries_.back();
}

const AudioSystem::Entry* AudioSystem::FindEntry(const AudioSource& source) const {
    for (auto& e : entries_)
        if (e.raw == &source && e.source) return &e;
    return nullptr;
}

AudioPlay AudioSystem::Request(const AudioSource& s, const AudioClip* clip, float volume, bool loop,
                               bool oneShot) const {
    return {s.name(), s.GetInstanceID(), clip, volume, loop, oneShot};
}

void AudioSystem::Play(AudioSource& source) {
    Entry& e = EntryOf(source);
    // Playing again restarts: the old voice is stopped first, since its id is about to be
    // overwritten. One-shots carry on.
    if (e.voice >= 0) backend_.Stop(e.voice);
    e.voice = -1;
    e.paused = false;
    if (!source.clip) return;  // nothing to play: a missing clip is skipped quietly
    e.volume = EffectiveVolume(source);
    e.voice = backend_.Play(Request(source, source.clip, e.volume, source.loop, false));
}

void AudioSystem::Pause(AudioSource& source) {
    Entry& e = EntryOf(source);
    if (e.voice < 0 || !backend_.IsActive(e.voice) || e.paused) return;
    backend_.Pause(e.voice);
    e.paused = true;
}

void AudioSystem::UnPause(AudioSource& source) {
    Entry& e = EntryOf(source);
    if (e.voice < 0 || !e.paused) return;
    backend_.Resume(e.voice);
    e.paused = false;
}

void AudioSystem::Stop(AudioSource& source) {
    Entry& e = EntryOf(source);
    if (e.voice >= 0) backend_.Stop(e.voice);
    e.voice = -1;
    e.paused = false;
}

void AudioSystem::PlayOneShot(AudioSource& source, const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    Entry& e = EntryOf(source);
    // The scale is kept with the voice so later volume changes can reapply it: a source at 0.5
    // with scale 0.5 plays at 0.25.
    const VoiceId v = backend_.Play(Request(source, clip, EffectiveVolume(source) * volumeScale, false, true));
    if (v >= 0) e.shots.push_back({v, volumeScale});
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    const Entry* e = FindEntry(source);
    return e && e->voice >= 0 && !e->paused && backend_.IsActive(e->voice);
}

void AudioSystem::StopAll(Entry& e) {
    if (e.voice >= 0) backend_.Stop(e.voice);
    for (const Shot& s : e.shots) backend_.Stop(s.voice);
    e.voice = -1;
    e.shots.clear();
}

void AudioSystem::Frame() {
    world_.ForEachObjectOfType<AudioSource>([this](AudioSource* s) {
        // The insert succeeds only the first time an id is met, so setting playOnAwake after that
        // frame starts nothing.
        if (seen_.insert(s->GetInstanceID()).second && s->playOnAwake) Play(*s);
    });

    for (Entry& e : entries_) {
        if (!e.source) {
            // Stop the voices before the entry is erased below, as it holds their ids.
            StopAll(e);
            continue;
        }
        const float v = EffectiveVolume(*e.source);
        if (v != e.volume && e.voice >= 0) {
            backend_.SetVolume(e.voice, v);
            for (const Shot& s : e.shots) backend_.SetVolume(s.voice, v * s.scale);
        }
        e.volume = v;
        std::erase_if(e.shots, [&](const Shot& s) { return !backend_.IsActive(s.voice); });
    }
    // Erased after the loop, because removing entries during it would invalidate the iteration.
    std::erase_if(entries_, [](const Entry& e) { return !e.source; });
    backend_.Update(world_.clock().unscaledTime);
}

}  // namespace engine
