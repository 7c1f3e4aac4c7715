#include "platform/render/Material.h"

namespace engine {

void Material::SetFloat(std::string_view name, float value) {
    for (auto& [n, v] : floats_)
        if (n == name) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float defaultValue) const {
    for (auto& [n, v] : floats_)
        if (n == name) return v;
    return defaultValue;
}

bool Material::HasFloat(std::string_view name) const {
    for (auto& [n, v] : floats_)
        if (n == name) return true;
    return false;
}

void Material::SetTexture(std::string_view name, const Sprite* texture) {
    for (auto& [n, v] : textures_)
        if (n == name) {
            v = texture;
            return;
        }
    textures_.emplace_back(std::string(name), texture);
}

const Sprite* Material::GetTexture(std::string_view name) const {
    for (auto& [n, v] : textures_)
        if (n == name) return v;
    return nullptr;
}

}  // namespace engine
