#pragma once
// Text through SDL2_ttf (shaped by HarfBuzz), falling back font by font (FontChain) for characters the
// first font lacks. Each line is split into runs of one font and one script, measured and drawn run by run
// on a common baseline.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/FontChain.h"
#include "platform/text/TextBackend.h"
#include "platform/text/TextImageCache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class IRenderBackend;

class SdlTextBackend : public ITextBackend {
public:
    // TTF_Init must have run (SdlContext does it).
    SdlTextBackend(IRenderBackend& render, std::vector<FontFace> fonts);
    ~SdlTextBackend() override;
    SdlTextBackend(const SdlTextBackend&) = delete;
    SdlTextBackend& operator=(const SdlTextBackend&) = delete;

    TextMetrics Measure(std::string_view utf8, const TextStyle& style) override;
    std::shared_ptr<const TextImage> Render(std::string_view utf8, const TextStyle& style) override;

    // The index in the chain of the font that draws a character; -1 when none has it.
    int FaceFor(char32_t c);
    const std::vector<FontFace>& fonts() const { return fonts_; }

private:
    struct Run {
        std::u32string text;
        int face = 0;
        const char* script = "Latn";
    };
    std::vector<Run> Runs(std::u32string_view line);
    TTF_Font* Font(int face, int pixels, bool bold, int outline);
    float RunWidth(const Run& run, int pixels, bool bold);
    void DrawLine(std::vector<uint8_t>& canvas, int width, int height, std::u32string_view line, float x,
                  float baseline, int pixels, bool bold, int outline);

    IRenderBackend& render_;
    std::vector<FontFace> fonts_;
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> open_;
    std::unordered_map<char32_t, int> faceOf_;
    TextImageCache cache_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
