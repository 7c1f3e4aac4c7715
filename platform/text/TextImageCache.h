#pragma once
// The pictures a text backend made, by text and style, while someone holds them. A hit builds no key, so a
// text drawn again unchanged costs a look-up and no heap block.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/text/TextStyle.h"

namespace engine {

class TextImageCache {
public:
    std::shared_ptr<const TextImage> Find(std::string_view utf8, const TextStyle& style) const;
    void Store(std::string_view utf8, const TextStyle& style, const std::shared_ptr<const TextImage>& image);
    size_t size() const { return images_.size(); }

private:
    static constexpr size_t kSweepAbove = 512;  // entries past this many make a sweep of the expired ones
    struct Key {
        std::string text;
        TextStyle style;
    };
    struct KeyView {
        std::string_view text;
        const TextStyle& style;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tie(a) < Tie(b);
        }
        template <class K>
        static auto Tie(const K& k) {
            const TextStyle& s = k.style;
            return std::tuple(std::string_view(k.text), s.fontSize, s.bold, int(s.alignment), s.lineSpacing, s.maxWidth,
                              s.outlineWidth);
        }
    };
    std::map<Key, std::weak_ptr<const TextImage>, Less> images_;
};

}  // namespace engine
