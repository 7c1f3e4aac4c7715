/*
 * Turns styled UTF-8 text into textures, with SDL_ttf drawing the glyphs and the render backend
 * holding the results. Render looks in the cache first; on a miss it measures the text, draws each
 * laid-out line into a pixel buffer and uploads that. Measuring and drawing split a line with the
 * same Runs and advance by the same RunWidth, so glyphs land where the layout placed them. Opened
 * fonts and per-character font choices are kept between calls.
 */
#include "platform/sdl/SdlTextBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/text/TextLayout.h"

namespace engine {
namespace {

// The script a character asks HarfBuzz to shape with; null for characters common to all scripts.
const char* ScriptOf(char32_t c) {
    // The result is a four-letter script tag. Digits, spaces, punctuation and anything else
    // outside these ranges give null, which lets Runs keep them in the run they follow.
    if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return "Hang";
    if (c >= 0x3040 && c <= 0x309F) return "Hira";
    if (c >= 0x30A0 && c <= 0x30FF) return "Kana";
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) return "Hani";
    if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F)) return "Latn";
    return nullptr;
}

// Rounds to the nearest whole pixel but never below 1: 12.5 gives 13, 0.3 gives 1.
int Pixels(float size) { return std::max(1, int(std::lround(size))); }

}  // namespace

// The order of fonts matters: FaceFor takes the first that has a character, and the first font
// alone sets the line height.
SdlTextBackend::SdlTextBackend(IRenderBackend& render, std::vector<FontFace> fonts)
    : render_(render), fonts_(std::move(fonts)) {}

SdlTextBackend::~SdlTextBackend() {
    // Failed opens are stored as null, hence the check. SDL_ttf must still be initialised here.
    for (auto& [key, f] : open_)
        if (f) TTF_CloseFont(f);
}

// Bold and outline are state of the TTF_Font itself, so each combination gets its own handle
// instead of switching a shared one. The handles belong to open_; callers must not close them.
TTF_Font* SdlTextBackend::Font(int face, int pixels, bool bold, int outline) {
    if (face < 0 || face >= int(fonts_.size())) return nullptr;
    auto key = std::make_tuple(face, pixels, bold, outline);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const FontFace& f = fonts_[size_t(face)];
    TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), pixels, f.faceIndex);
    if (!font) {
        Debug::LogWarning("font ", f.file, " could not be opened: ", TTF_GetError());
    } else {
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A null is stored as well, so a font that fails to open is logged once for this key and not
    // tried again.
    open_.emplace(key, font);
    return font;
}

// Whether a glyph exists does not depend on size, so one small plain handle per font answers for
// all sizes. A miss is remembered as -1.
int SdlTextBackend::FaceFor(char32_t c) {
    if (auto it = faceOf_.find(c); it != faceOf_.end()) return it->second;
    int found = -1;
    for (int i = 0; i < int(fonts_.size()) && found < 0; ++i)
        if (TTF_Font* f = Font(i, 16, false, 0); f && TTF_GlyphIsProvided32(f, Uint32(c))) found = i;
    faceOf_.emplace(c, found);
    return found;
}

std::vector<SdlTextBackend::Run> SdlTextBackend::Runs(std::u32string_view line) {
    std::vector<Run> runs;
    for (char32_t c : line) {
        const bool mark = textlayout::IsCombining(c);
        // A combining mark keeps the font of the character before it, since a mark in another run
        // could not be shaped onto its base.
        int face = mark && !runs.empty() ? runs.back().face : FaceFor(c);
        if (face < 0) {
            face = 0;  // drawn as the first font's missing-glyph box
            c = U'\uFFFD';
        }
        const char* script = ScriptOf(c);
        if (!runs.empty()) {
            Run& last = runs.back();
            // Within one font, "Hi, мир" becomes "Hi, " as Latn and "мир" as Cyrl: the comma and
            // space have no script and join the run before them.
            const bool sameScript = !script || std::strcmp(script, last.script) == 0;
            if ((face == last.face || mark) && sameScript) {
                last.text.push_back(c);
                continue;
            }
        }
        Run r;
        r.face = face;
        r.script = script ? script : (runs.empty() ? "Latn" : runs.back().script);
        r.text.push_back(c);
        runs.push_back(std::move(r));
    }
    return runs;
}

float SdlTextBackend::RunWidth(const Run& run, int pixels, bool bold) {
    TTF_Font* f = Font(run.face, pixels, bold, 0);
    if (!f) return 0;
    // Runs of different scripts can share one handle, so the script is set before each use.
    TTF_SetFontScriptName(f, run.script);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, textlayout::EncodeUtf8(run.text).c_str(), &w, &h);
    return float(w);
}

TextMetrics SdlTextBackend::Measure(std::string_view utf8, const TextStyle& style) {
    const int px = Pixels(style.fontSize);
    TTF_Font* primary = Font(0, px, style.bold, 0);
    // Without a first font the metrics are estimated: size 20 gives a line height of 25 and an
    // ascent of 20.
    const float lineHeight = primary ? float(TTF_FontLineSkip(primary)) : style.fontSize * 1.25f;
    const float ascent = primary ? float(TTF_FontAscent(primary)) : style.fontSize;
    return textlayout::Layout(utf8, style, lineHeight, ascent, [&](std::u32string_view piece) {
        float w = 0;
        for (const Run& r : Runs(piece)) w += RunWidth(r, px, style.bold);
        return w;
    });
}

void SdlTextBackend::DrawLine(std::vector<uint8_t>& canvas, int width, int height, std::u32string_view line, float x,
                              float baseline, int pixels, bool bold, int outline) {
    for (const Run& run : Runs(line)) {
        TTF_Font* f = Font(run.face, pixels, bold, outline);
        // The advance comes from the plain font even for the outline layer, which keeps both
        // layers in step.
        const float advance = RunWidth(run, pixels, bold);
        if (!f) continue;
        TTF_SetFontScriptName(f, run.script);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, textlayout::EncodeUtf8(run.text).c_str(), SDL_Color{255, 255, 255, 255});
        if (s) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (argb) {
                // An outlined glyph sits `outline` pixels into its larger surface.
                TTF_Font* plain = Font(run.face, pixels, bold, 0);
                const int ox = int(std::lround(x)) - outline;
                // Each run uses its own font's ascent, so mixed fonts share a baseline. With
                // baseline 30, ascent 24 and outline 2, the surface starts at row 4 and the glyph
                // proper at row 6.
                const int oy = int(std::lround(baseline)) - TTF_FontAscent(plain ? plain : f) - outline;
                for (int y = 0; y < argb->h; ++y) {
                    const int cy = oy + y;
                    if (cy < 0 || cy >= height) continue;
                    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
                    for (int xx = 0; xx < argb->w; ++xx) {
                        const int cx = ox + xx;
                        if (cx < 0 || cx >= width) continue;
                        const uint32_t a = row[xx] >> 24;
                        uint8_t& dst = canvas[(size_t(cy) * size_t(width) + size_t(cx)) * 4 + 3];
                        // Overlapping glyphs accumulate coverage without passing 255: 128 over 128
                        // gives 128 + 63 = 191.
                        dst = uint8_t(a + dst * (255 - a) / 255);
                    }
                }
                SDL_FreeSurface(argb);
            }
        }
        x += advance;
    }
}

std::shared_ptr<const TextImage> SdlTextBackend::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    if (auto live = cache_.Find(utf8, style)) return live;

    auto image = std::make_shared<TextImage>();
    image->metrics = Measure(utf8, style);
    const int px = Pixels(style.fontSize);
    const int outline = style.outlineWidth > 0 ? std::max(1, int(std::lround(style.outlineWidth))) : 0;
    // Room for glyphs of fallback fonts that reach above or below the first font's line.
    image->padding = float(outline + int(std::ceil(style.fontSize * 0.25f)));
    // Padding goes on both sides: size 20 with outline 2 pads by 2 + 5 = 7, so a width of 100.2
    // becomes 115.
    image->width = int(std::ceil(image->metrics.width + 2 * image->padding));
    image->height = int(std::ceil(image->metrics.height + 2 * image->padding));
    const size_t bytes = size_t(image->width) * size_t(image->height) * 4;

    auto layer = [&](int outlinePx) {
        std::vector<uint8_t> canvas(bytes, 255);
        // Colour stays white even where alpha is 0, so filtered edges do not darken; DrawLine
        // writes only alpha.
        for (size_t i = 3; i < bytes; i += 4) canvas[i] = 0;
        for (const TextLine& l : image->metrics.lines)
            DrawLine(canvas, image->width, image->height, textlayout::DecodeUtf8(l.text), image->padding + l.x,
                     image->padding + l.baseline, px, style.bold, outlinePx);
        return render_.CreateTexture(image->width, image->height, canvas.data());
    };
    image->fill = layer(0);
    // Both layers have the same size and origin, so they can be drawn over each other without an
    // offset.
    if (outline > 0) image->outline = layer(outline);
    std::weak_ptr<int> alive = alive_;
    IRenderBackend* r = &render_;
    // The image may outlive this backend. The weak pointer does not prolong alive_, and once that
    // has expired r is not touched.
    image->release = [alive, r](TextureId t) {
        if (!alive.expired()) r->DestroyTexture(t);
    };
    cache_.Store(utf8, style, image);
    return image;
}

}  // namespace engine
