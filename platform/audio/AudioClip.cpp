#include "platform/audio/AudioClip.h"

#include <deque>

#include "platform/services/Resources.h"

namespace engine {
namespace {
std::deque<AudioClip>& cache() {
    static std::deque<AudioClip> c;
    return c;
}
}  // namespace

const AudioClip* AudioClips::Load(std::string_view path) {
    for (auto& c : cache())
        if (c.name == path) return &c;
    for (std::string_view ext : {".wav", ".ogg"}) {
        if (auto file = Resources::FilePath(path, ext)) {
            cache().push_back(AudioClip{std::string(path), *file, 0, -1});
            return &cache().back();
        }
    }
    return nullptr;
}

void AudioClips::Clear() { cache().clear(); }

}  // namespace engine
