/*
 * Finds sound files by resource path, works out their length from the raw bytes and caches the
 * resulting clips. Load looks in the cache before the disk, and ReadLength picks the WAV or Ogg
 * reader by the leading signature, not the extension. Returned pointers refer into the cache and
 * hold until Clear.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/services/Resources.h"

namespace engine {
namespace {
// A deque, because appending to it leaves existing elements where they are; a vector could move
// clips that callers point to.
std::deque<AudioClip>& cache() {
    static std::deque<AudioClip> c;
    return c;
}

uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Walks the chunks after the 12-byte RIFF header. Odd sizes are padded, so a 5-byte chunk advances
// 14 bytes with its 8-byte header. 176400 data bytes at 88200 bytes per second give 2 seconds.
float WavLength(const std::string& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    uint32_t byteRate = 0;
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        const uint32_t size = le32(b + pos + 4);
        if (std::memcmp(b + pos, "fmt ", 4) == 0 && pos + 20 <= bytes.size()) byteRate = le32(b + pos + 16);
        if (std::memcmp(b + pos, "data", 4) == 0) return byteRate ? float(size) / float(byteRate) : 0.f;
        pos += 8 + size + (size & 1);
    }
    return 0;
}

// The last page's granule position is the total sample count, so 96000 at a rate of 48000 gives 2
// seconds.
float OggLength(const std::string& bytes) {
    const size_t id = bytes.find("\x01vorbis");
    if (id == std::string::npos || id + 16 > bytes.size()) return 0;
    const uint32_t rate = le32(reinterpret_cast<const unsigned char*>(bytes.data()) + id + 12);
    const size_t last = bytes.rfind("OggS");
    if (!rate || last == std::string::npos || last + 14 > bytes.size()) return 0;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | static_cast<unsigned char>(bytes[last + 6 + size_t(i)]);
    return float(double(granule) / rate);
}
}  // namespace

float AudioClips::ReadLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
        return WavLength(bytes);
    if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) return OggLength(bytes);
    return 0;
}

const AudioClip* AudioClips::Load(std::string_view path) {
    for (auto& c : cache())
        if (c.name == path) return &c;
    // When both files exist the WAV is taken. Misses are not cached, so a later call searches
    // again.
    for (std::string_view ext : {".wav", ".ogg"}) {
        if (auto file = Resources::FilePath(path, ext)) {
            const float length = ReadLength(*file);
            if (length <= 0) Debug::LogWarning("audio clip ", path, ": its length could not be read");
            cache().push_back(AudioClip{std::string(path), *file, length, -1});
            return &cache().back();
        }
    }
    return nullptr;
}

void AudioClips::Clear() { cache().clear(); }

}  // namespace engine
