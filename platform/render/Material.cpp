/*
 * Keeps a material's parameters in lists searched by name, separate for floats, colours and
 * texture slots, so one name can be used in all three without clashing. Setters add an entry the
 * first time they see a name; getters never add one and fall back to a default.
 */
#include "platform/render/Material.h"

namespace engine {

namespace {
// Named parameters are few per material; a list keeps them in the order they were first set.
template <class V>
V* FindNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    // The returned pointer can dangle once the list grows, so it is for immediate use.
    for (auto& [n, v] : list)
        if (n == name) return &v;
    return nullptr;
}
template <class V>
const V* FindNamed(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    // The cast selects the overload above, which only reads; without it this function would call
    // itself.
    return FindNamed(const_cast<std::vector<std::pair<std::string, V>>&>(list), name);
}
template <class V>
void SetNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
    if (V* v = FindNamed(list, name))
        *v = value;
    else
        list.emplace_back(std::string(name), value);
}
}  // namespace

void Material::SetFloat(std::string_view name, float value) { SetNamed(floats_, name, value); }

float Material::GetFloat(std::string_view name, float defaultValue) const {
    const float* v = FindNamed(floats_, name);
    return v ? *v : defaultValue;
}

// Tells a value that was really set from a default returned by GetFloat.
bool Material::HasFloat(std::string_view name) const { return FindNamed(floats_, name) != nullptr; }

void Material::SetColor(std::string_view name, Color value) { SetNamed(colors_, name, value); }

Color Material::GetColor(std::string_view name, Color defaultValue) const {
    const Color* v = FindNamed(colors_, name);
    return v ? *v : defaultValue;
}

Material::TextureSlot& Material::slot(std::string_view name) {
    for (auto& s : textures_)
        if (s.name == name) return s;
    // Texture, offset and scale share a slot, so setting only an offset leaves a null texture and
    // scale (1, 1). Adding a slot may move the others, so don't keep the returned reference across
    // another call.
    textures_.push_back(TextureSlot{std::string(name)});
    return textures_.back();
}

const Material::TextureSlot* Material::findSlot(std::string_view name) const {
    for (auto& s : textures_)
        if (s.name == name) return &s;
    return nullptr;
}

// The sprite is held by plain pointer and not owned, so it must outlive its use through this
// material.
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
