/*
 * Maps voice ids to mixer channels so that callers can control a sound without knowing its
 * channel. Play loads or reuses the clip's chunk, takes a free channel and records a new id for
 * it; the other calls find the channel again through ChannelOf and do nothing when the voice has
 * ended or its channel has been reused. Chunks stay loaded until the backend is destroyed.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64 and 1.5 gives 128.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, -1);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted first because a playing channel still reads from its chunk.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.file.c_str());
    if (!c) Debug::LogWarning("audio clip ", clip.name, " could not be loaded: ", Mix_GetError());
    // A null chunk is stored as well, so a broken file is tried and logged once.
    chunks_.emplace(clip.file, c);
    return c;
}

VoiceId SdlAudioBackend::Play(const AudioPlay& play) {
    if (!play.clip) return -1;
    Mix_Chunk* c = Chunk(*play.clip);
    if (!c) return -1;
    // The last argument counts repeats: -1 loops until stopped, 0 plays once.
    const int ch = Mix_PlayChannel(-1, c, play.loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) {
        Debug::LogDebug("no free channel for ", play.clip->name);
        return -1;
    }
    Mix_Volume(ch, MixVolume(play.volume));
    // Overwriting the entry retires the voice that used this channel before, so its old id no
    // longer matches.
    channelVoice_[size_t(ch)] = next_;
    return next_++;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice < 0) return -1;
    // A paused channel still counts as playing in SDL_mixer, so a paused voice can be found and
    // resumed.
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[size_t(ch)] == voice) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[size_t(ch)] = -1;
    }
}

bool SdlAudioBackend::IsActive(VoiceId voice) const { return ChannelOf(voice) >= 0; }

}  // namespace engine
