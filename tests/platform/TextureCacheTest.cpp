#include <gtest/gtest.h>

#include "platform/render/NullRenderBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

using namespace engine;

// Sprites remember the texture they were drawn with; a sprite replaced under its name, or a copy made to
// name another picture, still finds its own picture.
TEST(TextureCacheTest, ASpriteReplacedOrCopiedFindsItsOwnPicture) {
    NullRenderBackend backend;
    TextureCache cache(backend);
    // Any file under the resources folder will do: the null backend only keeps the size.
    const Sprite* first = Sprites::Add({.name = "cache_first", .file = "BlockData.json", .size = {10, 10}});
    const TextureId blockData = cache.Get(first);
    ASSERT_GE(blockData, 0);
    EXPECT_EQ(cache.Get(first), blockData);

    Sprite copy = *first;
    copy.name = "cache_second";
    copy.file = "PracticeTutorialData.json";
    const Sprite* second = Sprites::Add(copy);
    const TextureId tutorial = cache.Get(second);
    EXPECT_NE(tutorial, blockData);
    EXPECT_EQ(backend.TextureSize(tutorial), Vector2Int(10, 10));

    Sprites::Add({.name = "cache_first", .file = "PracticeTutorialData.json", .size = {10, 10}});
    EXPECT_EQ(cache.Get(first), tutorial);

    // Another render system's cache has textures of its own.
    NullRenderBackend otherBackend;
    TextureCache other(otherBackend);
    EXPECT_GE(other.Get(first), 0);
    EXPECT_EQ(otherBackend.liveTextures(), 1u);
    EXPECT_EQ(cache.Get(first), tutorial);
}
