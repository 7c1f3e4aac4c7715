#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound loaded from resources/ (a WAV or OGG file); the backend fills in its handle.
struct AudioClip {
    std::string name;
    std::string file;
    float length = 0;  // seconds, read from the file's header (0 when it cannot be read)
    int handle = -1;
};

class AudioClips {
public:
    // Null when no clip file of that name exists under the resources folder; cached after the first load.
    static const AudioClip* Load(std::string_view resourcePath);
    static void Clear();
    // Length in seconds of a WAV or Ogg Vorbis file from its headers; 0 when unreadable.
    static float ReadLength(const std::string& file);
};

}  // namespace engine
