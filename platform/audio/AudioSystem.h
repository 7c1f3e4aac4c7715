#pragma once
// Routes AudioSource calls to the audio backend and keeps their voices in step once a frame: volume and mute
// follow the source, playOnAwake starts a new source, and a source on a destroyed object stops.
#include <set>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Object.h"

namespace engine {

class World;
class AudioSource;
struct AudioClip;

class AudioSystem {
public:
    AudioSystem(World& world, IAudioBackend& backend);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Find(const World& world);
    IAudioBackend& backend() { return backend_; }

    void Play(AudioSource& source);
    void Pause(AudioSource& source);
    void UnPause(AudioSource& source);
    void Stop(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClip* clip, float volumeScale);
    bool IsPlaying(const AudioSource& source) const;

    // Runs once a frame (Phase::Render).
    void Frame();

private:
    struct Shot {
        VoiceId voice;
        float scale;
    };
    struct Entry {
        Ptr<AudioSource> source;
        const AudioSource* raw = nullptr;
        VoiceId voice = -1;
        bool paused = false;
        float volume = 1;  // as last given to the backend
        std::vector<Shot> shots;
    };
    Entry& EntryOf(AudioSource& source);
    const Entry* FindEntry(const AudioSource& source) const;
    void StopAll(Entry& e);
    AudioPlay Request(const AudioSource& s, const AudioClip* clip, float volume, bool loop, bool oneShot) const;

    World& world_;
    IAudioBackend& backend_;
    std::vector<Entry> entries_;
    std::set<uint64_t> seen_;  // sources whose playOnAwake was handled
};

}  // namespace engine
