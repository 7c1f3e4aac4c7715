/*
 * Holds the process-wide sprite table, filled from a JSON manifest or by single Add calls. Names
 * are unique: LoadManifest passes each row to Add, which replaces a sprite of the same name, so
 * loading a second manifest extends or overrides the first. Callers get pointers into the table,
 * which stay valid until Clear.
 */
#include "platform/render/Sprite.h"

#include <deque>

#include "platform/core/Log.h"
#include "platform/services/Json.h"
#include "platform/services/Resources.h"

namespace engine {
namespace {
// A deque keeps sprite addresses stable as the table grows.
std::deque<Sprite>& table() {
    static std::deque<Sprite> t;
    return t;
}
}  // namespace

const Sprite* Sprites::Add(Sprite sprite) {
    for (auto& s : table())
        if (s.name == sprite.name) {
            // Assigning in place keeps pointers handed out earlier valid, and it also resets the
            // texture memo, so the next draw looks up the new file.
            s = std::move(sprite);
            return &s;
        }
    table().push_back(std::move(sprite));
    return &table().back();
}

const Sprite* Sprites::Get(std::string_view name) {
    for (auto& s : table())
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<const Sprite*> Sprites::All() {
    std::vector<const Sprite*> out;
    for (auto& s : table()) out.push_back(&s);
    return out;
}

void Sprites::Clear() { table().clear(); }

bool Sprites::LoadManifest(std::string_view resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        Debug::LogWarning("sprite manifest ", resourcePath, " not found");
        return false;
    }
    auto j = json::Parse(*text, resourcePath);
    if (!j || !j->is_array()) {
        Debug::LogWarning("sprite manifest ", resourcePath, " is not a list");
        return false;
    }
    for (auto& row : *j) {
        Sprite s;
        float w = 0, h = 0;
        // A row whose name cannot be read is skipped and the rest still load, so a true result
        // does not mean that every row was added.
        if (!json::ReadField(row, "name", s.name, resourcePath, true)) continue;
        json::ReadField(row, "file", s.file, resourcePath);
        json::ReadField(row, "width", w, resourcePath);
        json::ReadField(row, "height", h, resourcePath);
        json::ReadField(row, "pivotX", s.pivot.x, resourcePath);
        json::ReadField(row, "pivotY", s.pivot.y, resourcePath);
        s.size = {w, h};
        Add(std::move(s));
    }
    return true;
}

}  // namespace engine
