#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {
namespace {

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Drawn with no tint and no fading: every colour and alpha modulation is 255.
bool Opaque(const Color& c) { return Channel(c.r) == 255 && Channel(c.g) == 255 && Channel(c.b) == 255 && Channel(c.a) == 255; }

SDL_BlendMode SdlBlend(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool EndsWithSvg(const std::string& f) {
    if (f.size() < 4) return false;
    std::string ext = f.substr(f.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Empty(const PixelRect& r) { return r.width <= 0 || r.height <= 0; }

// The largest upright rectangle of wholly opaque pixels, found row by row as the largest rectangle under a
// histogram of opaque runs upwards. alpha(x, y) reads a pixel's alpha.
template <class Alpha>
PixelRect LargestOpaqueRect(int w, int h, Alpha alpha, std::vector<int>& heights, std::vector<int>& stack) {
    heights.assign(size_t(w) + 1, 0);  // a zero at the end closes every run
    PixelRect best{};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) heights[size_t(x)] = alpha(x, y) == 255 ? heights[size_t(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            while (!stack.empty() && heights[size_t(stack.back())] >= heights[size_t(x)]) {
                const int height = heights[size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if ((x - left) * height > best.width * best.height) best = {left, y - height + 1, x - left, height};
            }
            stack.push_back(x);
        }
    }
    return best;
}

// The least alpha of a picture's pixels (255 for a picture without alpha).
uint8_t MinAlpha(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    uint8_t least = 255;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && least > 0; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) least = std::min(least, row[size_t(x) * 4 + 3]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return least;
}

uint8_t MinAlpha(const uint8_t* rgba, size_t pixels) {
    uint8_t least = 255;
    for (size_t i = 0; i < pixels && least > 0; ++i) least = std::min(least, rgba[i * 4 + 3]);
    return least;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface) : r_(renderer), ownSurface_(surface) {
    textures_.push_back(nullptr);  // ids start at 1
    sizes_.push_back({});
    minAlpha_.push_back(0);
    cores_.push_back({});
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
    processorMasks_ = software_;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, p] : prescaled_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    for (SDL_Texture* t : {frame_tex_, keep_tex_, drop_tex_, save_tex_, patch_tex_})
        if (t) SDL_DestroyTexture(t);
}

Vector2Int SdlRenderBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return {w, h};
}

TextureId SdlRenderBackend::LoadTexture(const std::string& file, int width, int height) {
    SDL_Surface* s = nullptr;
    if (EndsWithSvg(file)) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            s = IMG_LoadSizedSVG_RW(rw, std::max(width, 0), std::max(height, 0));
            SDL_RWclose(rw);
        }
    } else {
        s = IMG_Load(file.c_str());
    }
    if (!s) {
        Debug::LogWarning("picture ", file, " could not be read: ", IMG_GetError());
        return kNoTexture;
    }
    const uint8_t least = MinAlpha(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    if (!t) {
        Debug::LogWarning("picture ", file, " could not become a texture: ", SDL_GetError());
        return kNoTexture;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    textures_.push_back(t);
    sizes_.push_back({w, h});
    minAlpha_.push_back(least);
    // A picture's core is sought when it is first drawn at its own size untinted: most never are.
    cores_.push_back(least == 255 ? PixelRect{0, 0, w, h} : kCoreUnknown);
    return TextureId(textures_.size() - 1);
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0) return kNoTexture;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Debug::LogWarning("texture ", width, "x", height, " could not be made: ", SDL_GetError());
        return kNoTexture;
    }
    std::vector<uint8_t> zeros;
    if (!rgba) {
        zeros.assign(size_t(width) * size_t(height) * 4, 0);
        rgba = zeros.data();
    }
    const uint8_t least = MinAlpha(rgba, size_t(width) * size_t(height));
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Reuse a free slot so that ids stay small as texts come and go.
    for (size_t i = 1; i < textures_.size(); ++i)
        if (!textures_[i]) {
            textures_[i] = t;
            sizes_[i] = {width, height};
            minAlpha_[i] = least;
            cores_[i] = {};
            return TextureId(i);
        }
    textures_.push_back(t);
    sizes_.push_back({width, height});
    minAlpha_.push_back(least);
    cores_.push_back({});
    return TextureId(textures_.size() - 1);
}

void SdlRenderBackend::DestroyTexture(TextureId id) {
    if (id <= 0 || size_t(id) >= textures_.size() || !textures_[size_t(id)]) return;
    SDL_DestroyTexture(textures_[size_t(id)]);
    textures_[size_t(id)] = nullptr;
    ++textureGeneration_;  // a mask drawn with it must be made again
    ForgetPrescaled(id);   // the id may come back as another picture
}

Vector2Int SdlRenderBackend::TextureSize(TextureId id) const {
    if (id <= 0 || size_t(id) >= sizes_.size() || !textures_[size_t(id)]) return {};
    return sizes_[size_t(id)];
}

SDL_Texture* SdlRenderBackend::Target(SDL_Texture*& slot, Vector2Int size) {
    int w = 0, h = 0;
    if (slot) SDL_QueryTexture(slot, nullptr, nullptr, &w, &h);
    if (!slot || w != size.x || h != size.y) {
        if (slot) SDL_DestroyTexture(slot);
        slot = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!slot) Debug::LogError("render target ", size.x, "x", size.y, " could not be made: ", SDL_GetError());
        else SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_NONE);
    }
    return slot;
}

void SdlRenderBackend::UseTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(r_, target);
    ApplyClip();
}

// The clip in force: the one set, narrowed to the mask's rectangle inside a masked layer. SDL resets the
// clip when the target changes, so it is set again after every switch.
void SdlRenderBackend::ApplyClip() {
    bool on = clipped_;
    PixelRect rect = clip_;
    if (mode_ == Mode::Layer && layerClipped_) {
        rect = on ? Intersect(rect, layerClip_) : layerClip_;
        on = true;
    }
    drawBlocked_ = on && Empty(rect);
    activeClipOn_ = on;
    activeClip_ = rect;
    if (on && !drawBlocked_) {
        SDL_Rect rc{rect.x, rect.y, rect.width, rect.height};
        SDL_RenderSetClipRect(r_, &rc);
    } else {
        SDL_RenderSetClipRect(r_, nullptr);
    }
}

void SdlRenderBackend::BeginFrame() {
    targetSize_ = OutputSize();
    if (++frame_ % 30 == 0) SweepPrescaled();
    captureWritten_ = false;
    storesDrawn_ = 0;
    capturing_ = !capture_.empty();
    // The window itself unless a mask of any shape was in use lately (it saves what lies under it) or the
    // frame is to be written to a file.
    if (framesSinceShapedMask_ < kShapedMaskFrames) ++framesSinceShapedMask_;
    const bool offscreen = capturing_ || (!processorMasks_ && framesSinceShapedMask_ < kShapedMaskFrames);
    base_ = offscreen ? Target(frame_tex_, targetSize_) : nullptr;
    if (capturing_ && !base_) capturing_ = false;
    mode_ = Mode::Frame;
    clipped_ = false;
    UseTarget(base_);
    clearPending_ = true;  // done by the first draw, around it when that is an opaque fill
}

// The pending clear, but for `kept`, which the caller is about to store over: the bars around it.
void SdlRenderBackend::ClearAround(const PixelRect& kept) {
    const PixelRect full = FullTarget(), k = Intersect(kept, full);
    if (!clearPending_ || Empty(k)) return;
    clearPending_ = false;
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    const int right = k.x + k.width, bottom = k.y + k.height;
    const SDL_Rect bars[4] = {{0, 0, full.width, k.y},
                              {0, bottom, full.width, full.height - bottom},
                              {0, k.y, k.x, k.height},
                              {right, k.y, full.width - right, k.height}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(r_, &bar);
    ApplyClip();
}

void SdlRenderBackend::ClearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
}

void SdlRenderBackend::SetClip(const PixelRect* rect) {
    clipped_ = rect != nullptr;
    if (rect) clip_ = *rect;
    ApplyClip();
}

void SdlRenderBackend::Fill(const PixelRect& rect, Color c) {
    if (mode_ == Mode::Mask) {
        const float x0 = float(rect.x), y0 = float(rect.y), x1 = float(rect.x + rect.width),
                    y1 = float(rect.y + rect.height);
        const Vertex v[4] = {{{x0, y1}, c, {}}, {{x1, y1}, c, {}}, {{x1, y0}, c, {}}, {{x0, y0}, c, {}}};
        static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
        RecordMaskShape(kNoTexture, v, kQuad);
        return;
    }
    if (drawBlocked_ || layerHidden_) return;
    // An opaque fill blends to its own colour: filled without blending, it is a plain store (the software
    // renderer blends every pixel otherwise). The clear before it is needed only around it.
    const Uint8 a = Channel(c.a);
    if (a == 255) ClearAround(Intersect(rect, activeClipOn_ ? activeClip_ : FullTarget()));
    ClearIfPending();
    SDL_SetRenderDrawBlendMode(r_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, Channel(c.r), Channel(c.g), Channel(c.b), a);
    SDL_Rect rc{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRect(r_, &rc);
}

// An upright, unmirrored textured rectangle in one colour draws as a copy, which SDL's software renderer does
// twice as fast as triangles (turned or mirrored copies are slower there than triangles).
bool SdlRenderBackend::DrawAsCopy(SDL_Texture* t, TextureId id, std::span<const Vertex> v, std::span<const int> idx,
                                  BlendMode blend, const Color* colourOverride) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (!t || v.size() != 4 || idx.size() != 6 || !std::equal(idx.begin(), idx.end(), kQuad)) return false;
    if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
    // Corners bottom-left, bottom-right, top-right, top-left, upright: x grows along the bottom, y falls up the side.
    const Vector2 bl = v[0].position, br = v[1].position, tr = v[2].position, tl = v[3].position;
    constexpr float eps = 1e-3f;
    if (std::fabs(bl.y - br.y) > eps || std::fabs(tl.y - tr.y) > eps || std::fabs(bl.x - tl.x) > eps ||
        std::fabs(br.x - tr.x) > eps || br.x <= bl.x || tl.y >= bl.y)
        return false;
    const float u0 = v[0].uv.x, u1 = v[1].uv.x, v0 = v[3].uv.y, v1 = v[0].uv.y;
    if (v[3].uv.x != u0 || v[2].uv.x != u1 || v[1].uv.y != v1 || v[2].uv.y != v0 || u1 <= u0 || v1 <= v0) return false;
    const Vector2Int size = sizes_[size_t(id)];
    const SDL_Rect src{int(std::lround(u0 * float(size.x))), int(std::lround(v0 * float(size.y))),
                       int(std::lround((u1 - u0) * float(size.x))), int(std::lround((v1 - v0) * float(size.y)))};
    if (src.w <= 0 || src.h <= 0) return false;
    const SDL_FRect dst{tl.x, tl.y, br.x - bl.x, bl.y - tl.y};
    const Color col = colourOverride ? Color(colourOverride->r, colourOverride->g, colourOverride->b, v[0].color.a) : v[0].color;
    SDL_Texture* drawn = t;
    const SDL_Rect* part = &src;
    if (software_ && !colourOverride) {
        // The software renderer cuts the destination to whole pixels this way.
        const SDL_Rect cell{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
        const PixelRect* core = nullptr;
        SDL_Rect from = src;
        if (const Prescale* p = Prescaled(t, id, src, cell)) {
            drawn = p->texture;
            part = nullptr;
            core = &p->core;
            from = {0, 0, cell.w, cell.h};
        }
        if (opaqueStores_ && from.w == cell.w && from.h == cell.h && blend == BlendMode::Alpha && Opaque(col) &&
            DrawAroundCore(drawn, from, cell, core ? *core : CoreOf(id)))
            return true;
    }
    SDL_SetTextureColorMod(drawn, Channel(col.r), Channel(col.g), Channel(col.b));
    SDL_SetTextureAlphaMod(drawn, Channel(col.a));
    SDL_SetTextureBlendMode(drawn, SdlBlend(blend));
    SDL_RenderCopyF(r_, drawn, part, &dst);
    SDL_SetTextureColorMod(drawn, 255, 255, 255);
    SDL_SetTextureAlphaMod(drawn, 255);
    return true;
}

// An upright untextured rectangle in one opaque colour is a plain fill of the pixels the software renderer's
// triangles cover (their corners cut to whole pixels, each pixel from the top-left corner's on), which it
// otherwise draws into a scratch surface and blends over the frame.
bool SdlRenderBackend::DrawAsFill(std::span<const Vertex> v, std::span<const int> idx, BlendMode blend) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (!software_ || !opaqueStores_ || blend != BlendMode::Alpha || v.size() != 4 || idx.size() != 6 ||
        !std::equal(idx.begin(), idx.end(), kQuad))
        return false;
    if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color) || Channel(v[0].color.a) != 255)
        return false;
    const Vector2 bl = v[0].position, br = v[1].position, tr = v[2].position, tl = v[3].position;
    if (bl.y != br.y || tl.y != tr.y || bl.x != tl.x || br.x != tr.x) return false;
    const float x0 = std::min(bl.x, br.x), x1 = std::max(bl.x, br.x), y0 = std::min(tl.y, bl.y), y1 = std::max(tl.y, bl.y);
    const int px0 = int(x0), px1 = int(x1), py0 = int(y0), py1 = int(y1);
    const Color& c = v[0].color;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    const SDL_Rect rc{px0, py0, px1 - px0, py1 - py0};
    if (rc.w > 0 && rc.h > 0) SDL_RenderFillRect(r_, &rc);
    ++storesDrawn_;
    return true;
}

size_t SdlRenderBackend::PrescaleHash::operator()(const PrescaleKey& k) const {
    size_t h = size_t(k.id);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = h * 1000003u ^ size_t(unsigned(v));
    return h;
}

// A size is stretched once it is drawn again in a later frame: a size in passing (a block growing as it
// pops) is drawn the slow way rather than stretched for one frame.
const SdlRenderBackend::Prescale* SdlRenderBackend::Prescaled(SDL_Texture* t, TextureId id, const SDL_Rect& src,
                                                              const SDL_Rect& dst) {
    if (dst.w <= 0 || dst.h <= 0 || (dst.w == src.w && dst.h == src.h)) return nullptr;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(r_, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return nullptr;
    const PrescaleKey key{id, src.x, src.y, src.w, src.h, dst.w, dst.h};
    auto it = prescaled_.find(key);
    if (it == prescaled_.end()) {
        if (prescaled_.size() < kMaxPrescaled) prescaled_.emplace(key, Prescale{nullptr, frame_, frame_, {}});
        return nullptr;
    }
    Prescale& p = it->second;
    p.lastFrame = frame_;
    if (p.texture) return &p;
    if (p.firstFrame == frame_) return nullptr;
    // Stretched by the renderer itself, with no blending: the very stretch it makes into a scratch
    // surface on every scaled draw.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    SDL_Texture* stretched = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, dst.w, dst.h);
    if (!stretched) {
        p.firstFrame = frame_;  // tried again next frame at the earliest
        return nullptr;
    }
    SDL_SetRenderTarget(r_, stretched);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r_, t, &src, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    p.core = CoreOfTarget(dst.w, dst.h);
    UseTarget(base_);
    p.texture = stretched;
    return &p;
}

// The opaque core of the picture just drawn into the current target, read back this once.
PixelRect SdlRenderBackend::CoreOfTarget(int w, int h) {
    scratchPixels_.resize(size_t(w) * size_t(h));
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, scratchPixels_.data(), w * 4) != 0) return {};
    const uint32_t* px = scratchPixels_.data();
    return LargestOpaqueRect(
        w, h, [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)] >> 24; }, scratchHeights_, scratchStack_);
}

// A loaded picture's core, sought the first time: the picture is copied into a target to be read.
const PixelRect& SdlRenderBackend::CoreOf(TextureId id) {
    PixelRect& core = cores_[size_t(id)];
    if (core != kCoreUnknown) return core;
    core = {};
    const Vector2Int size = sizes_[size_t(id)];
    SDL_Texture* copy = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!copy) return core;
    SDL_Texture* t = textures_[size_t(id)];
    SDL_SetRenderTarget(r_, copy);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r_, t, nullptr, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    core = CoreOfTarget(size.x, size.y);
    UseTarget(base_);
    SDL_DestroyTexture(copy);
    return core;
}

// An opaque draw of a picture's wholly opaque core is a plain store, exact as a blend of alpha 255, and many
// times cheaper on the software renderer: the core is stored, the four strips around it blended.
bool SdlRenderBackend::DrawAroundCore(SDL_Texture* t, const SDL_Rect& from, const SDL_Rect& cell, const PixelRect& core) {
    const PixelRect c = Intersect(core, {from.x, from.y, from.w, from.h});
    if (c.width < kMinCoreSide || c.height < kMinCoreSide || 4 * c.width * c.height < from.w * from.h) return false;
    auto copy = [&](int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        const SDL_Rect part{x, y, w, h}, onto{cell.x + x - from.x, cell.y + y - from.y, w, h};
        SDL_RenderCopy(r_, t, &part, &onto);
    };
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    copy(c.x, c.y, c.width, c.height);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const int x1 = from.x + from.w, y1 = from.y + from.h, cx1 = c.x + c.width, cy1 = c.y + c.height;
    copy(from.x, from.y, from.w, c.y - from.y);
    copy(from.x, cy1, from.w, y1 - cy1);
    copy(from.x, c.y, c.x - from.x, c.height);
    copy(cx1, c.y, x1 - cx1, c.height);
    ++storesDrawn_;
    return true;
}

void SdlRenderBackend::ForgetPrescaled(TextureId id) {
    for (auto it = prescaled_.begin(); it != prescaled_.end();) {
        if (it->first.id != id) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = prescaled_.erase(it);
    }
}

void SdlRenderBackend::SweepPrescaled() {
    for (auto it = prescaled_.begin(); it != prescaled_.end();) {
        if (it->second.lastFrame + kPrescaleIdleFrames >= frame_) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = prescaled_.erase(it);
    }
}

size_t SdlRenderBackend::PrescaledCount() const {
    return size_t(std::count_if(prescaled_.begin(), prescaled_.end(), [](const auto& e) { return e.second.texture; }));
}

void SdlRenderBackend::Geometry(SDL_Texture* t, std::span<const Vertex> vertices, std::span<const int> indices,
                                BlendMode blend, const Color* colourOverride) {
    geometry_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& s = vertices[i];
        const Color c = colourOverride ? Color(colourOverride->r, colourOverride->g, colourOverride->b, s.color.a) : s.color;
        geometry_[i].position = {s.position.x, s.position.y};
        geometry_[i].color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
        geometry_[i].tex_coord = {s.uv.x, s.uv.y};
    }
    if (t) SDL_SetTextureBlendMode(t, SdlBlend(blend));
    else SDL_SetRenderDrawBlendMode(r_, SdlBlend(blend));
    SDL_RenderGeometry(r_, t, geometry_.data(), int(geometry_.size()), indices.data(), int(indices.size()));
}

void SdlRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                     BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    if (mode_ == Mode::Mask) {
        RecordMaskShape(texture, vertices, indices);
        return;
    }
    if (drawBlocked_ || layerHidden_) return;
    ClearIfPending();
    SDL_Texture* t = nullptr;
    if (texture > 0 && size_t(texture) < textures_.size()) t = textures_[size_t(texture)];
    if (DrawAsCopy(t, texture, vertices, indices, blend)) return;
    if (!t && DrawAsFill(vertices, indices, blend)) return;
    Geometry(t, vertices, indices, blend);
}

// ---- masks -----------------------------------------------------------------------------------

void SdlRenderBackend::BeginMask(float alphaCutoff) {
    cutoff_ = alphaCutoff;
    mode_ = Mode::Mask;
    // The last mask is kept to be compared with: an unchanged mask keeps its textures.
    std::swap(maskVertices_, lastMaskVertices_);
    std::swap(maskIndices_, lastMaskIndices_);
    std::swap(maskDraws_, lastMaskDraws_);
    lastMaskBuilt_ = maskTexturesBuilt_;
    maskVertices_.clear();
    maskIndices_.clear();
    maskDraws_.clear();
    maskClip_ = clipped_ ? Intersect(clip_, FullTarget()) : FullTarget();
    maskBounds_ = {};
    maskTexturesBuilt_ = false;
}

void SdlRenderBackend::RecordMaskShape(TextureId texture, std::span<const Vertex> v, std::span<const int> idx) {
    if (texture > 0 && (size_t(texture) >= textures_.size() || !textures_[size_t(texture)])) texture = kNoTexture;
    maskDraws_.push_back({texture, maskVertices_.size(), v.size(), maskIndices_.size(), idx.size()});
    maskVertices_.insert(maskVertices_.end(), v.begin(), v.end());
    maskIndices_.insert(maskIndices_.end(), idx.begin(), idx.end());
}

// One upright quad in one colour whose every pixel passes the cutoff covers exactly the pixels whose centres
// it holds.
bool SdlRenderBackend::MaskIsOneRect(PixelRect& rect) const {
    if (maskDraws_.size() != 1) return false;
    const MaskDraw& d = maskDraws_.front();
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (d.vertexCount != 4 || d.indexCount != 6 ||
        !std::equal(maskIndices_.begin() + long(d.firstIndex), maskIndices_.begin() + long(d.firstIndex + 6), kQuad))
        return false;
    const Vertex* v = maskVertices_.data() + d.firstVertex;
    if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
    const float least = (d.texture > 0 ? float(minAlpha_[size_t(d.texture)]) / 255.f : 1.f) * v[0].color.a;
    if (least <= cutoff_) return false;
    const Vector2 bl = v[0].position, br = v[1].position, tr = v[2].position, tl = v[3].position;
    constexpr float eps = 1e-3f;
    if (std::fabs(bl.y - br.y) > eps || std::fabs(tl.y - tr.y) > eps || std::fabs(bl.x - tl.x) > eps ||
        std::fabs(br.x - tr.x) > eps)
        return false;
    const float x0 = std::min(bl.x, br.x), x1 = std::max(bl.x, br.x);
    const float y0 = std::min(tl.y, bl.y), y1 = std::max(tl.y, bl.y);
    const int px0 = int(std::ceil(x0 - 0.5f)), px1 = int(std::ceil(x1 - 0.5f));
    const int py0 = int(std::ceil(y0 - 0.5f)), py1 = int(std::ceil(y1 - 0.5f));
    rect = Intersect({px0, py0, px1 - px0, py1 - py0}, maskClip_);
    return true;
}

void SdlRenderBackend::EndMask() {
    if (mode_ != Mode::Mask) return;
    mode_ = Mode::Frame;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vertex& v : maskVertices_) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    if (x1 >= x0) {
        const int ix0 = int(std::floor(x0)) - 1, iy0 = int(std::floor(y0)) - 1;
        const int ix1 = int(std::ceil(x1)) + 1, iy1 = int(std::ceil(y1)) + 1;
        maskBounds_ = Intersect({ix0, iy0, ix1 - ix0, iy1 - iy0}, maskClip_);
    }
    maskIsRect_ = MaskIsOneRect(maskRect_);
    maskTexturesBuilt_ = lastMaskBuilt_ && SameAsLastMask();
    ApplyClip();
}

bool SdlRenderBackend::SameAsLastMask() const {
    auto sameVertex = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.color == b.color && a.uv == b.uv;
    };
    auto sameDraw = [](const MaskDraw& a, const MaskDraw& b) {
        return a.texture == b.texture && a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
               a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
    };
    return maskDraws_.size() == lastMaskDraws_.size() &&
           std::equal(maskDraws_.begin(), maskDraws_.end(), lastMaskDraws_.begin(), sameDraw) &&
           maskIndices_ == lastMaskIndices_ && maskVertices_.size() == lastMaskVertices_.size() &&
           std::equal(maskVertices_.begin(), maskVertices_.end(), lastMaskVertices_.begin(), sameVertex) &&
           maskBounds_ == builtBounds_ && targetSize_ == builtSize_ && textureGeneration_ == builtGeneration_;
}

// Draws the recorded shapes over a background within the mask's bounds, in one colour keeping their alpha.
void SdlRenderBackend::DrawMaskInto(SDL_Texture* target, Color background, Color shape) {
    SDL_SetRenderTarget(r_, target);
    const SDL_Rect rc{maskBounds_.x, maskBounds_.y, maskBounds_.width, maskBounds_.height};
    SDL_RenderSetClipRect(r_, &rc);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderFillRect(r_, &rc);
    for (const MaskDraw& d : maskDraws_) {
        SDL_Texture* t = d.texture > 0 ? textures_[size_t(d.texture)] : nullptr;
        const std::span<const Vertex> v(maskVertices_.data() + d.firstVertex, d.vertexCount);
        const std::span<const int> idx(maskIndices_.data() + d.firstIndex, d.indexCount);
        if (!DrawAsCopy(t, d.texture, v, idx, BlendMode::Alpha, &shape)) Geometry(t, v, idx, BlendMode::Alpha, &shape);
    }
    for (const MaskDraw& d : maskDraws_)
        if (d.texture > 0) SDL_SetTextureBlendMode(textures_[size_t(d.texture)], SDL_BLENDMODE_BLEND);
}

// The coverage (colour a over black) and its complement (colour 1 - a over white), made once per mask.
bool SdlRenderBackend::BuildMaskTextures() {
    if (maskTexturesBuilt_) return true;
    if (!Target(keep_tex_, targetSize_) || !Target(drop_tex_, targetSize_) || !Target(save_tex_, targetSize_))
        return false;
    DrawMaskInto(keep_tex_, Color::black(), Color::white());
    DrawMaskInto(drop_tex_, Color::white(), Color::black());
    FindMaskFixes();
    maskTexturesBuilt_ = true;
    builtBounds_ = maskBounds_;
    builtSize_ = targetSize_;
    builtGeneration_ = textureGeneration_;
    return true;
}

namespace {

// Rows whose wholly covered spans differ by no more than this many pixels at either end share a band: a
// few covered pixels put back cost less than a draw call more.
constexpr int kBandSlack = 16;

// Bands of rows over `bounds`, each putting back all but the covered span every row of it shares.
void AddFixes(const PixelRect& bounds, const std::vector<std::pair<int, int>>& spans, std::vector<PixelRect>& out) {
    out.clear();
    const int x0 = bounds.x, x1 = bounds.x + bounds.width;
    auto flush = [&](int top, int bottom, int keep0, int keep1) {
        const int h = bottom - top;
        if (h <= 0) return;
        if (keep0 >= keep1) {
            out.push_back({x0, top, x1 - x0, h});
            return;
        }
        if (keep0 > x0) out.push_back({x0, top, keep0 - x0, h});
        if (keep1 < x1) out.push_back({keep1, top, x1 - keep1, h});
    };
    int top = bounds.y, lo0 = 0, hi0 = 0, lo1 = 0, hi1 = 0;
    bool open = false, openEmpty = false;
    for (int row = 0; row < bounds.height; ++row) {
        const auto [f0, f1] = spans[size_t(row)];
        const bool empty = f0 >= f1;
        const int y = bounds.y + row;
        if (open) {
            const bool fits = empty ? openEmpty
                                    : !openEmpty && std::max(hi0, f0) - std::min(lo0, f0) <= kBandSlack &&
                                          std::max(hi1, f1) - std::min(lo1, f1) <= kBandSlack &&
                                          std::max(hi0, f0) < std::min(lo1, f1);
            if (fits) {
                lo0 = std::min(lo0, f0), hi0 = std::max(hi0, f0), lo1 = std::min(lo1, f1), hi1 = std::max(hi1, f1);
                continue;
            }
            flush(top, y, openEmpty ? 0 : hi0, openEmpty ? 0 : lo1);
        }
        open = true;
        openEmpty = empty;
        top = y;
        lo0 = hi0 = f0;
        lo1 = hi1 = f1;
    }
    if (open) flush(top, bounds.y + bounds.height, openEmpty ? 0 : hi0, openEmpty ? 0 : lo1);
}

// The longest run of pixels of a row where a layer shows as drawn (the texture it is multiplied by white,
// the one the frame before it is multiplied by black), as [first, end) in window pixels.
std::pair<int, int> WholeSpan(const uint32_t* shows, const uint32_t* hides, int width, int left) {
    auto whole = [&](int x) { return (shows[x] & 0xffffffu) == 0xffffffu && (hides[x] & 0xffffffu) == 0; };
    int best0 = 0, best1 = 0;
    for (int x = 0; x < width;) {
        if (!whole(x)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < width && whole(end)) ++end;
        if (end - x > best1 - best0) best0 = x, best1 = end;
        x = end;
    }
    return {left + best0, left + best1};
}

}  // namespace

// Elsewhere than on the software renderer the whole bounds are put back: blending is the device's.
void SdlRenderBackend::FindMaskFixes() {
    fixInside_.assign(1, maskBounds_);
    fixOutside_.assign(1, maskBounds_);
    coverageRead_ = false;
    if (!software_ || Empty(maskBounds_)) return;
    const PixelRect& b = maskBounds_;
    const size_t n = size_t(b.width) * size_t(b.height);
    coverage_.resize(2 * n);
    uint32_t* keep = coverage_.data();
    uint32_t* drop = keep + n;
    const SDL_Rect rc{b.x, b.y, b.width, b.height};
    for (auto [texture, into] : {std::pair{keep_tex_, keep}, std::pair{drop_tex_, drop}}) {
        SDL_SetRenderTarget(r_, texture);
        SDL_RenderSetClipRect(r_, nullptr);
        if (SDL_RenderReadPixels(r_, &rc, SDL_PIXELFORMAT_ARGB8888, into, b.width * 4) != 0) return;
    }
    coverageRead_ = true;
    // Whole alpha in both, so that multiplying by either leaves a pixel's alpha as it was.
    for (uint32_t& c : coverage_) c |= 0xff000000u;
    wholeInside_.resize(size_t(b.height));
    wholeOutside_.resize(size_t(b.height));
    for (int y = 0; y < b.height; ++y) {
        const size_t row = size_t(y) * size_t(b.width);
        wholeInside_[size_t(y)] = WholeSpan(keep + row, drop + row, b.width, b.x);
        wholeOutside_[size_t(y)] = WholeSpan(drop + row, keep + row, b.width, b.x);
    }
    AddFixes(b, wholeInside_, fixInside_);
    AddFixes(b, wholeOutside_, fixOutside_);
}

void SdlRenderBackend::CopyRect(SDL_Texture* from, SDL_Texture* to, const PixelRect& rect, int sdlBlend) {
    SDL_SetRenderTarget(r_, to);
    SDL_RenderSetClipRect(r_, nullptr);
    const SDL_Rect rc{rect.x, rect.y, rect.width, rect.height};
    SDL_SetTextureBlendMode(from, SDL_BlendMode(sdlBlend));
    SDL_RenderCopy(r_, from, &rc, &rc);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
}

void SdlRenderBackend::BeginMaskedLayer(SpriteMaskInteraction interaction) {
    ClearIfPending();  // the frame under the mask may be saved
    layerMode_ = interaction;
    layerClipped_ = layerHidden_ = layerFixup_ = false;
    mode_ = Mode::Layer;
    const bool inside = interaction == SpriteMaskInteraction::VisibleInsideMask;
    if (maskIsRect_ && inside) {
        layerClipped_ = true;
        layerClip_ = maskRect_;
        ApplyClip();
        return;
    }
    const PixelRect view = clipped_ ? Intersect(clip_, FullTarget()) : FullTarget();
    layerArea_ = Intersect(maskBounds_, view);
    if (Empty(layerArea_)) {
        layerHidden_ = inside;  // nothing is inside an empty mask; everything is outside it
        ApplyClip();
        return;
    }
    if (!BuildMaskTextures()) {
        Debug::LogError("masks need render targets; masked sprites draw unmasked");
        UseTarget(base_);
        return;
    }
    framesSinceShapedMask_ = 0;
    layerOnProcessor_ = SaveOnProcessor(inside);
    if (layerOnProcessor_) {
        // what lies under the fixes is held in memory
    } else if (base_) {
        ForEachFixArea(inside, [&](const PixelRect& area) { CopyRect(base_, save_tex_, area, SDL_BLENDMODE_NONE); });
    } else if (!SaveFromWindow(layerArea_)) {
        UseTarget(base_);
        return;
    }
    layerFixup_ = true;
    if (inside) {
        layerClipped_ = true;
        layerClip_ = layerArea_;
    }
    UseTarget(base_);
}

// The first frame with a shaped mask draws into the window, which cannot be copied from: what lies under
// the mask is read back this once; from the next frame on the frame is drawn offscreen.
bool SdlRenderBackend::SaveFromWindow(const PixelRect& area) {
    std::vector<uint32_t> px(size_t(area.width) * size_t(area.height));
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    const SDL_Rect rc{area.x, area.y, area.width, area.height};
    if (SDL_RenderReadPixels(r_, &rc, SDL_PIXELFORMAT_ARGB8888, px.data(), area.width * 4) != 0) return false;
    return SDL_UpdateTexture(save_tex_, &rc, px.data(), area.width * 4) == 0;
}

void SdlRenderBackend::EndMaskedLayer() {
    if (mode_ != Mode::Layer) return;
    if (layerFixup_) {
        const bool inside = layerMode_ == SpriteMaskInteraction::VisibleInsideMask;
        SDL_Texture* keep = inside ? keep_tex_ : drop_tex_;
        SDL_Texture* drop = inside ? drop_tex_ : keep_tex_;
        if (layerOnProcessor_) {
            ComposeOnProcessor(inside);
        } else {
            ForEachFixArea(inside, [&](const PixelRect& area) {
                CopyRect(keep, base_, area, SDL_BLENDMODE_MOD);       // the layer where it shows
                CopyRect(drop, save_tex_, area, SDL_BLENDMODE_MOD);   // the frame before it where it does not
                CopyRect(save_tex_, base_, area, SDL_BLENDMODE_ADD);  // both together
            });
        }
    }
    layerClipped_ = layerHidden_ = layerFixup_ = layerOnProcessor_ = false;
    layerSurface_ = nullptr;
    mode_ = Mode::Frame;
    UseTarget(base_);
}

namespace {

// x / 255 rounded down, for x up to 255 * 255.
constexpr uint16_t Div255(uint16_t x) { return uint16_t((x + 1 + (x >> 8)) >> 8); }

// frame * keep / 255 + saved * drop / 255 per colour channel, capped at 255, the frame's alpha kept: what the
// multiply and add blends of EndMaskedLayer's general way compute, pixel for pixel. The add weighs what it
// adds by the saved pixel's alpha when that is not whole (savedAlpha: the pixels have an alpha at all); the
// multiply leaves that alpha as it was, drop's alpha bytes being 255. Worked byte by byte in 16-bit steps,
// so the compiler works many channels at once; saved is the scratch.
void PutBack(uint32_t* frame, uint32_t* saved, const uint32_t* keep, const uint32_t* drop, size_t n, bool savedAlpha) {
    auto* __restrict s = reinterpret_cast<uint8_t*>(saved);
    const auto* __restrict d = reinterpret_cast<const uint8_t*>(drop);
    const size_t bytes = n * 4;
    for (size_t i = 0; i < bytes; ++i) s[i] = uint8_t(Div255(uint16_t(s[i] * d[i])));
    if (savedAlpha)
        for (size_t x = 0; x < n; ++x) {
            const uint32_t px = saved[x], a = px >> 24;
            if (a == 255) continue;
            uint32_t weighed = px & 0xff000000u;
            for (int shift = 0; shift < 24; shift += 8)
                weighed |= uint32_t(Div255(uint16_t(((px >> shift) & 255u) * a))) << shift;
            saved[x] = weighed;
        }
    const auto* __restrict f = reinterpret_cast<const uint8_t*>(frame);
    const auto* __restrict k = reinterpret_cast<const uint8_t*>(keep);
    for (size_t i = 0; i < bytes; ++i) {
        const uint16_t c = uint16_t(Div255(uint16_t(f[i] * k[i])) + s[i]);
        s[i] = uint8_t(c > 255 ? 255 : c);
    }
    for (size_t x = 0; x < n; ++x) frame[x] = (frame[x] & 0xff000000u) | (saved[x] & 0xffffffu);
}

uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
}

}  // namespace

SDL_Surface* SdlRenderBackend::FrameSurface() {
    if (!software_ || base_) return nullptr;
    SDL_Surface* s = ownSurface_;
    if (SDL_Window* window = SDL_RenderGetWindow(r_)) s = SDL_GetWindowSurface(window);
    if (!s || s->w != targetSize_.x || s->h != targetSize_.y || SDL_MUSTLOCK(s)) return nullptr;
    const Uint32 format = s->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? s : nullptr;
}

template <class Area>
void SdlRenderBackend::ForEachFixArea(bool inside, Area area) const {
    for (const PixelRect& fix : MaskFixes(inside))
        if (const PixelRect a = Intersect(fix, layerArea_); !Empty(a)) area(a);
}

std::pair<const uint32_t*, const uint32_t*> SdlRenderBackend::CoveragePlanes(bool inside) const {
    const size_t plane = size_t(maskBounds_.width) * size_t(maskBounds_.height);
    return {coverage_.data() + (inside ? 0 : plane), coverage_.data() + (inside ? plane : 0)};
}

template <class Run>
void SdlRenderBackend::ForEachRunToPutBack(bool inside, Run run) const {
    const std::vector<std::pair<int, int>>& whole = inside ? wholeInside_ : wholeOutside_;
    const int x0 = layerArea_.x, x1 = layerArea_.x + layerArea_.width;
    for (int y = layerArea_.y; y < layerArea_.y + layerArea_.height; ++y) {
        const auto [w0, w1] = whole[size_t(y - maskBounds_.y)];
        if (w0 >= w1) {
            run(y, x0, x1);
            continue;
        }
        if (x0 < std::min(w0, x1)) run(y, x0, std::min(w0, x1));
        if (std::max(w1, x0) < x1) run(y, std::max(w1, x0), x1);
    }
}

bool SdlRenderBackend::SaveOnProcessor(bool inside) {
    layerSurface_ = nullptr;
    if (!processorMasks_ || !coverageRead_ || builtBounds_ != maskBounds_) return false;
    if (SDL_Surface* s = FrameSurface()) {
        layerSurface_ = s;
        SaveInPlace(s, inside);
        return true;
    }
    size_t total = 0;
    ForEachFixArea(inside, [&](const PixelRect& area) { total += size_t(area.width) * size_t(area.height); });
    savedPixels_.resize(total);
    layerPixels_.resize(total);
    if (!Target(patch_tex_, targetSize_)) return false;
    SDL_SetRenderTarget(r_, base_);
    SDL_RenderSetClipRect(r_, nullptr);
    size_t at = 0;
    bool read = true;
    ForEachFixArea(inside, [&](const PixelRect& area) {
        const SDL_Rect rc{area.x, area.y, area.width, area.height};
        read = read && SDL_RenderReadPixels(r_, &rc, SDL_PIXELFORMAT_ARGB8888, savedPixels_.data() + at, area.width * 4) == 0;
        at += size_t(area.width) * size_t(area.height);
    });
    return read;
}

void SdlRenderBackend::SaveInPlace(SDL_Surface* s, bool inside) {
    SDL_RenderFlush(r_);  // draws still queued land first
    size_t total = 0;
    ForEachRunToPutBack(inside, [&](int, int x0, int x1) { total += size_t(x1 - x0); });
    savedPixels_.resize(total);
    uint32_t* at = savedPixels_.data();
    ForEachRunToPutBack(inside, [&](int y, int x0, int x1) { at = std::copy(Row(s, y) + x0, Row(s, y) + x1, at); });
}

void SdlRenderBackend::ComposeInPlace(SDL_Surface* s, bool inside) {
    SDL_RenderFlush(r_);
    const PixelRect& b = maskBounds_;
    const auto [shows, hides] = CoveragePlanes(inside);
    const bool alpha = s->format->format == SDL_PIXELFORMAT_ARGB8888;  // a window's pixels read as whole
    uint32_t* saved = savedPixels_.data();
    ForEachRunToPutBack(inside, [&](int y, int x0, int x1) {
        const size_t n = size_t(x1 - x0), from = size_t(y - b.y) * size_t(b.width) + size_t(x0 - b.x);
        PutBack(Row(s, y) + x0, saved, shows + from, hides + from, n, alpha);
        saved += n;
    });
}

// Through pixel copies, when the frame is drawn into a texture: the layer as drawn is read over each band,
// put back, and copied into the frame again.
void SdlRenderBackend::ComposeOnProcessor(bool inside) {
    if (layerSurface_) {
        if (FrameSurface() == layerSurface_) ComposeInPlace(layerSurface_, inside);
        return;
    }
    const PixelRect& b = maskBounds_;
    const auto [shows, hides] = CoveragePlanes(inside);
    SDL_SetRenderTarget(r_, base_);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetTextureBlendMode(patch_tex_, SDL_BLENDMODE_NONE);
    size_t at = 0;
    ForEachFixArea(inside, [&](const PixelRect& area) {
        const SDL_Rect rc{area.x, area.y, area.width, area.height};
        uint32_t* layer = layerPixels_.data() + at;
        uint32_t* saved = savedPixels_.data() + at;
        at += size_t(area.width) * size_t(area.height);
        if (SDL_RenderReadPixels(r_, &rc, SDL_PIXELFORMAT_ARGB8888, layer, area.width * 4) != 0) return;
        for (int y = 0; y < area.height; ++y) {
            const size_t from = size_t(area.y - b.y + y) * size_t(b.width) + size_t(area.x - b.x);
            const size_t row = size_t(y) * size_t(area.width);
            PutBack(layer + row, saved + row, shows + from, hides + from, size_t(area.width), true);
        }
        SDL_UpdateTexture(patch_tex_, &rc, layer, area.width * 4);
        SDL_RenderCopy(r_, patch_tex_, &rc, &rc);
    });
}

std::vector<uint8_t> SdlRenderBackend::ReadPixels() {
    const Vector2Int s = base_ ? targetSize_ : OutputSize();
    std::vector<uint8_t> out(size_t(s.x) * size_t(s.y) * 4);
    SDL_Texture* current = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, base_);
    ClearIfPending();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), s.x * 4);
    UseTarget(current);
    return out;
}

bool SdlRenderBackend::WriteCapture() {
    const Vector2Int s = targetSize_;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, s.x, s.y, 24, SDL_PIXELFORMAT_RGB24);
    if (!surf) return false;
    SDL_RenderSetClipRect(r_, nullptr);
    const bool read = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGB24, surf->pixels, surf->pitch) == 0;
    const std::string tmp = capture_ + ".part";
    bool ok = read && IMG_SavePNG(surf, tmp.c_str()) == 0;
    SDL_FreeSurface(surf);
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, capture_, ec);
    if (!ok || ec) {
        const std::string why = !read ? SDL_GetError() : !ok ? IMG_GetError() : ec.message();
        std::filesystem::remove(tmp, ec);
        Debug::LogError("screenshot ", capture_, " could not be written: ", why);
        return false;
    }
    Debug::Log("screenshot written to ", capture_);
    return true;
}

void SdlRenderBackend::EndFrame() {
    ClearIfPending();
    if (capturing_) {
        SDL_SetRenderTarget(r_, base_);
        captureWritten_ = WriteCapture();
        capture_.clear();
        capturing_ = false;
    }
    if (base_) {
        SDL_SetRenderTarget(r_, nullptr);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetTextureBlendMode(base_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r_, base_, nullptr, nullptr);
    }
    SDL_RenderPresent(r_);
}

}  // namespace engine
