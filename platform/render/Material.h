#pragma once
// Per-renderer material: a shader name and named float, colour and texture parameters ("_Width", "_MainTex").
// The shaders the render system knows (see RenderContext for what each parameter does):
//   "Sprite"   alpha blending; "_Color" tints, "_Alpha" scales opacity.
//   "Additive" the same with additive blending.
//   "Shine"    a sprite with a bright diagonal band: "_Width" (band width over the sprite, 0 hides it) and
//              "_TimeController" (0..1, where the band has swept to).
// Any shader reads the texture transform of "_MainTex" (offset and scale of the texture coordinates), and a
// line or trail draws the "_MainTex" texture along its length.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {

struct Sprite;

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string shader;  // which effect the renderer applies: "Sprite", "Additive", "Dissolve", ...

    void SetFloat(std::string_view name, float value);
    // The default when the parameter was never set.
    float GetFloat(std::string_view name, float defaultValue = 0) const;
    bool HasFloat(std::string_view name) const;
    void SetTexture(std::string_view name, const Sprite* texture);
    const Sprite* GetTexture(std::string_view name) const;

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color defaultValue = Color::white()) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;  // (0, 0) when never set
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;   // (1, 1) when never set

private:
    struct TextureSlot {
        std::string name;
        const Sprite* texture = nullptr;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    TextureSlot& slot(std::string_view name);
    const TextureSlot* findSlot(std::string_view name) const;

    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<TextureSlot> textures_;
};

}  // namespace engine
