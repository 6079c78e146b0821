#include <gtest/gtest.h>

#include "platform/render/TextureCache.h"

namespace Engine {
namespace {

TEST(TextureCache, BuildsOncePerStoreAndAgainAfterTheStoreIsReset) {
    TextureStore::Reset();
    int builds = 0;
    TextureCache<Sprite> cache;
    auto build = [&] {
        ++builds;
        return CreatePixelSprite(Image(3, 2));
    };
    const Sprite first = cache.Get(build);
    EXPECT_EQ(cache.Get(build), first);
    EXPECT_EQ(builds, 1);
    EXPECT_FLOAT_EQ(first.size.x, 3.0f);
    EXPECT_FLOAT_EQ(first.size.y, 2.0f);

    TextureStore::Reset();
    // A new texture takes the old id: the cache must not take it for its own picture.
    const TextureId squatter = TextureStore::Create(Image(1, 1));
    ASSERT_EQ(squatter, first.texture);
    const Sprite again = cache.Get(build);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(again.texture, squatter);
    ASSERT_NE(TextureStore::Get(again.texture), nullptr);
    EXPECT_EQ(TextureStore::Get(again.texture)->image.width, 3);
}

}  // namespace
}  // namespace Engine
