/*
 * Keeps weak references to text pictures, so an entry whose image has expired reads as a miss.
 */
#include "platform/text/TextImageCache.h"

namespace engine {

std::shared_ptr<const TextImage> TextImageCache::Find(std::string_view utf8, const TextStyle& style) const {
    const auto it = images_.find(KeyView{utf8, style});
    return it == images_.end() ? nullptr : it->second.lock();
}

void TextImageCache::Store(std::string_view utf8, const TextStyle& style, const std::shared_ptr<const TextImage>& image) {
    // Sweeping only above the threshold keeps small caches cheap; live entries stay, however many.
    if (images_.size() > kSweepAbove) std::erase_if(images_, [](const auto& kv) { return kv.second.expired(); });
    images_.insert_or_assign(Key{std::string(utf8), style}, image);
}

}  // namespace engine
