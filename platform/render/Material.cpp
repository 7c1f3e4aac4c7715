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

void Material::SetColor(std::string_view name, Color value) {
    for (auto& [n, v] : colors_)
        if (n == name) {
            v = value;
            return;
        }
    colors_.emplace_back(std::string(name), value);
}

Color Material::GetColor(std::string_view name, Color defaultValue) const {
    for (auto& [n, v] : colors_)
        if (n == name) return v;
    return defaultValue;
}

Material::TextureSlot& Material::slot(std::string_view name) {
    for (auto& s : textures_)
        if (s.name == name) return s;
    textures_.push_back(TextureSlot{std::string(name)});
    return textures_.back();
}

const Material::TextureSlot* Material::findSlot(std::string_view name) const {
    for (auto& s : textures_)
        if (s.name == name) return &s;
    return nullptr;
}

void Material::SetTexture(std::string_view name, const Sprite* texture) { slot(name).texture = texture; }

const Sprite* Material::GetTexture(std::string_view name) const {
    const TextureSlot* s = findSlot(name);
    return s ? s->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) { slot(name).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const TextureSlot* s = findSlot(name);
    return s ? s->offset : Vector2{0, 0};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) { slot(name).scale = scale; }

Vector2 Material::GetTextureScale(std::string_view name) const {
    const TextureSlot* s = findSlot(name);
    return s ? s->scale : Vector2{1, 1};
}

}  // namespace engine
