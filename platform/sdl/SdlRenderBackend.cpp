#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {
namespace {

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_BlendMode SdlBlend(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool EndsWithSvg(const std::string& f) {
    if (f.size() < 4) return false;
    std::string ext = f.substr(f.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : r_(renderer) {
    textures_.push_back(nullptr);  // ids start at 1
    sizes_.push_back({});
}

SdlRenderBackend::~SdlRenderBackend() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    for (SDL_Texture* t : {capture_tex_, mask_tex_, layer_tex_, compose_tex_})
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
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Reuse a free slot so that ids stay small as texts come and go.
    for (size_t i = 1; i < textures_.size(); ++i)
        if (!textures_[i]) {
            textures_[i] = t;
            sizes_[i] = {width, height};
            return TextureId(i);
        }
    textures_.push_back(t);
    sizes_.push_back({width, height});
    return TextureId(textures_.size() - 1);
}

void SdlRenderBackend::DestroyTexture(TextureId id) {
    if (id <= 0 || size_t(id) >= textures_.size() || !textures_[size_t(id)]) return;
    SDL_DestroyTexture(textures_[size_t(id)]);
    textures_[size_t(id)] = nullptr;
}

Vector2Int SdlRenderBackend::TextureSize(TextureId id) const {
    if (id <= 0 || size_t(id) >= sizes_.size() || !textures_[size_t(id)]) return {};
    return sizes_[size_t(id)];
}

SDL_Texture* SdlRenderBackend::Target(SDL_Texture*& slot, Vector2Int size, bool streaming) {
    int w = 0, h = 0;
    if (slot) SDL_QueryTexture(slot, nullptr, nullptr, &w, &h);
    if (!slot || w != size.x || h != size.y) {
        if (slot) SDL_DestroyTexture(slot);
        slot = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888,
                                 streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!slot) Debug::LogError("render target ", size.x, "x", size.y, " could not be made: ", SDL_GetError());
        else SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    }
    return slot;
}

void SdlRenderBackend::UseTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(r_, target);
    ApplyClip();
}

// SDL resets the clip when the target changes, so it is set again after every switch.
void SdlRenderBackend::ApplyClip() {
    if (clipped_ && !clipEmpty_) {
        SDL_Rect rc{clip_.x, clip_.y, clip_.width, clip_.height};
        SDL_RenderSetClipRect(r_, &rc);
    } else {
        SDL_RenderSetClipRect(r_, nullptr);
    }
}

void SdlRenderBackend::BeginFrame() {
    targetSize_ = OutputSize();
    captureWritten_ = false;
    capturing_ = !capture_.empty();
    base_ = capturing_ ? Target(capture_tex_, targetSize_) : nullptr;
    if (capturing_ && !base_) capturing_ = false;
    mode_ = Mode::Frame;
    clipped_ = false;
    UseTarget(base_);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
}

void SdlRenderBackend::SetClip(const PixelRect* rect) {
    clipped_ = rect != nullptr;
    clipEmpty_ = rect && (rect->width <= 0 || rect->height <= 0);
    if (rect) clip_ = *rect;
    ApplyClip();
}

void SdlRenderBackend::Touch(float x, float y) {
    touchX0_ = std::min(touchX0_, x);
    touchY0_ = std::min(touchY0_, y);
    touchX1_ = std::max(touchX1_, x);
    touchY1_ = std::max(touchY1_, y);
}

PixelRect SdlRenderBackend::TouchedArea() const {
    if (touchX1_ < touchX0_) return {};
    int x0 = std::max(0, int(std::floor(touchX0_)) - 1), y0 = std::max(0, int(std::floor(touchY0_)) - 1);
    int x1 = std::min(targetSize_.x, int(std::ceil(touchX1_)) + 1);
    int y1 = std::min(targetSize_.y, int(std::ceil(touchY1_)) + 1);
    if (clipped_) {
        x0 = std::max(x0, clip_.x), y0 = std::max(y0, clip_.y);
        x1 = std::min(x1, clip_.x + clip_.width), y1 = std::min(y1, clip_.y + clip_.height);
    }
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderBackend::Fill(const PixelRect& rect, Color c) {
    if (clipEmpty_) return;
    LayerBlend(BlendMode::Alpha);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_Rect rc{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRect(r_, &rc);
    if (mode_ != Mode::Frame) {
        Touch(float(rect.x), float(rect.y));
        Touch(float(rect.x + rect.width), float(rect.y + rect.height));
    }
}

// An upright, unmirrored textured rectangle in one colour draws as a copy, which SDL's software renderer does
// twice as fast as triangles (turned or mirrored copies are slower there than triangles).
bool SdlRenderBackend::DrawAsCopy(SDL_Texture* t, TextureId id, std::span<const Vertex> v, std::span<const int> idx,
                                  BlendMode blend) {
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
    const Color col = v[0].color;
    SDL_SetTextureColorMod(t, Channel(col.r), Channel(col.g), Channel(col.b));
    SDL_SetTextureAlphaMod(t, Channel(col.a));
    SDL_SetTextureBlendMode(t, SdlBlend(blend));
    SDL_RenderCopyF(r_, t, &src, &dst);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    return true;
}

void SdlRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                     BlendMode blend) {
    if (clipEmpty_ || vertices.empty() || indices.empty()) return;
    SDL_Texture* t = nullptr;
    if (texture > 0 && size_t(texture) < textures_.size()) t = textures_[size_t(texture)];
    LayerBlend(blend);
    if (mode_ != Mode::Frame)
        for (const Vertex& s : vertices) Touch(s.position.x, s.position.y);
    if (DrawAsCopy(t, texture, vertices, indices, blend)) return;
    std::vector<SDL_Vertex> v(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& s = vertices[i];
        v[i].position = {s.position.x, s.position.y};
        v[i].color = {Channel(s.color.r), Channel(s.color.g), Channel(s.color.b), Channel(s.color.a)};
        v[i].tex_coord = {s.uv.x, s.uv.y};
    }
    if (t) SDL_SetTextureBlendMode(t, SdlBlend(blend));
    else SDL_SetRenderDrawBlendMode(r_, SdlBlend(blend));
    SDL_RenderGeometry(r_, t, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

// Starts drawing into a cleared offscreen target, tracking the area the draws touch.
void SdlRenderBackend::BeginOffscreen(SDL_Texture* target, Mode mode) {
    mode_ = mode;
    UseTarget(target);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    touchX0_ = touchY0_ = 1e9f;
    touchX1_ = touchY1_ = -1e9f;
}

// Reads back the touched area of the current target (ARGB); empty when nothing was touched.
std::vector<uint32_t> SdlRenderBackend::ReadTouched(PixelRect& area) {
    area = TouchedArea();
    std::vector<uint32_t> px;
    if (area.width <= 0) return px;
    px.resize(size_t(area.width) * size_t(area.height));
    SDL_Rect rc{area.x, area.y, area.width, area.height};
    if (SDL_RenderReadPixels(r_, &rc, SDL_PIXELFORMAT_ARGB8888, px.data(), area.width * 4) != 0) px.clear();
    return px;
}

void SdlRenderBackend::BeginMask(float alphaCutoff) {
    cutoff_ = alphaCutoff;
    if (Target(mask_tex_, targetSize_)) BeginOffscreen(mask_tex_, Mode::Mask);
}

void SdlRenderBackend::EndMask() {
    if (mode_ != Mode::Mask) return;
    mask_.assign(size_t(targetSize_.x) * size_t(targetSize_.y), 0);
    PixelRect a;
    const std::vector<uint32_t> px = ReadTouched(a);
    const uint32_t limit = uint32_t(std::lround(std::clamp(cutoff_, 0.f, 1.f) * 255.f));
    for (int y = 0; y < a.height && !px.empty(); ++y)
        for (int x = 0; x < a.width; ++x)
            if ((px[size_t(y) * size_t(a.width) + size_t(x)] >> 24) > limit)
                mask_[size_t(a.y + y) * size_t(targetSize_.x) + size_t(a.x + x)] = 1;
    mode_ = Mode::Frame;
    UseTarget(base_);
}

void SdlRenderBackend::BeginMaskedLayer(SpriteMaskInteraction interaction) {
    layerMode_ = interaction;
    layerBlend_ = BlendMode::Alpha;
    if (!Target(layer_tex_, targetSize_)) return;
    const size_t pixels = size_t(targetSize_.x) * size_t(targetSize_.y);
    if (mask_.size() != pixels) mask_.assign(pixels, 0);
    BeginOffscreen(layer_tex_, Mode::Layer);
}

// Draws what the layer holds onto the frame through the mask. A layer holds draws of one blend mode: alpha
// draws leave premultiplied colour (they were drawn over transparent) and go back as straight alpha;
// additive draws leave only colour, added back where the mask lets them.
void SdlRenderBackend::ComposeLayer() {
    PixelRect a;
    std::vector<uint32_t> px = ReadTouched(a);
    UseTarget(base_);
    if (!px.empty() && Target(compose_tex_, targetSize_, true)) {
        const bool inside = layerMode_ == SpriteMaskInteraction::VisibleInsideMask;
        const bool additive = layerBlend_ == BlendMode::Additive;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                uint32_t& p = px[size_t(y) * size_t(a.width) + size_t(x)];
                const bool covered = mask_[size_t(a.y + y) * size_t(targetSize_.x) + size_t(a.x + x)] != 0;
                const uint32_t alpha = p >> 24;
                if (covered != inside || (!additive && alpha == 0)) {
                    p = 0;
                } else if (additive) {
                    p |= 0xFF000000u;
                } else {
                    auto un = [alpha](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + alpha / 2) / alpha); };
                    p = alpha << 24 | un((p >> 16) & 0xFF) << 16 | un((p >> 8) & 0xFF) << 8 | un(p & 0xFF);
                }
            }
        SDL_Rect rc{a.x, a.y, a.width, a.height};
        SDL_UpdateTexture(compose_tex_, &rc, px.data(), a.width * 4);
        SDL_SetTextureBlendMode(compose_tex_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(r_, compose_tex_, &rc, &rc);
    }
}

// A draw of the other blend mode closes the layer's run so far, which keeps the draws in order.
void SdlRenderBackend::LayerBlend(BlendMode blend) {
    if (mode_ != Mode::Layer || blend == layerBlend_) return;
    if (touchX1_ >= touchX0_) {
        ComposeLayer();
        BeginOffscreen(layer_tex_, Mode::Layer);
    }
    layerBlend_ = blend;
}

void SdlRenderBackend::EndMaskedLayer() {
    if (mode_ != Mode::Layer) return;
    ComposeLayer();
    mode_ = Mode::Frame;
}

std::vector<uint8_t> SdlRenderBackend::ReadPixels() {
    const Vector2Int s = OutputSize();
    std::vector<uint8_t> out(size_t(s.x) * size_t(s.y) * 4);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), s.x * 4);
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
    if (capturing_) {
        captureWritten_ = WriteCapture();
        capture_.clear();
        capturing_ = false;
        SDL_SetRenderTarget(r_, nullptr);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetTextureBlendMode(capture_tex_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r_, capture_tex_, nullptr, nullptr);
        SDL_SetTextureBlendMode(capture_tex_, SDL_BLENDMODE_BLEND);
        base_ = nullptr;
    }
    SDL_RenderPresent(r_);
}

}  // namespace engine
