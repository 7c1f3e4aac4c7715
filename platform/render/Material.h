#pragma once
// Per-renderer material: a shader name and named float and texture parameters ("_Width", "_MainTex").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, const Sprite*>> textures_;
};

}  // namespace engine
