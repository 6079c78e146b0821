#include <gtest/gtest.h>

#include <array>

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

// A lazy texture takes its id at once, in order with the others, and its pixels only when
// first looked at; pixels given by Replace first mean the maker never runs.
TEST(TextureStore, LazyTexturesMakeTheirPixelsOnFirstLookOnly) {
    TextureStore::Reset();
    int made = 0;
    auto maker = [&](int width) {
        return [&made, width] {
            ++made;
            Image img(width, 1);
            for (auto& b : img.rgba) b = 255;
            return img;
        };
    };
    const TextureId a = TextureStore::CreateLazy(maker(4));
    const TextureId plain = TextureStore::Create(Image(2, 2));
    const TextureId b = TextureStore::CreateLazy(maker(5), true);
    const TextureId c = TextureStore::CreateLazy(maker(6));
    EXPECT_EQ(plain, a + 1);
    EXPECT_EQ(b, a + 2);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(TextureStore::UnmadeCount(), 3u);

    const TextureInfo* info = TextureStore::Get(b);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(info->image.width, 5);
    EXPECT_TRUE(info->repeat);
    EXPECT_TRUE(info->opaque) << "worked out from the pixels once they are made";
    TextureStore::Get(b);
    EXPECT_EQ(made, 1);

    Image given(7, 1);
    EXPECT_TRUE(TextureStore::Replace(c, given));
    EXPECT_EQ(TextureStore::Get(c)->image.width, 7);
    EXPECT_FALSE(TextureStore::Get(c)->opaque);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(TextureStore::UnmadeCount(), 1u);

    TextureStore::Reset();  // a maker left behind does not run for the id's next texture
    EXPECT_EQ(TextureStore::UnmadeCount(), 0u);
    const TextureId next = TextureStore::Create(Image(1, 1));
    EXPECT_EQ(next, a);
    EXPECT_EQ(TextureStore::Get(next)->image.width, 1);
    EXPECT_EQ(made, 1);
}

// An uploaded copy learns which rectangle to refresh: the union of the edits after its version,
// or the whole picture after a Replace or once its version is older than the edits kept.
TEST(TextureStore, EditsTellUploadedCopiesWhichRectangleChanged) {
    TextureStore::Reset();
    const TextureId id = TextureStore::Create(Image(64, 32));
    const TextureInfo& info = *TextureStore::Get(id);
    const std::uint32_t start = info.version;
    auto paint = [&](int x0, int y0, int x1, int y1) {
        return TextureStore::EditRegion(id, x0, y0, x1, y1, [&](Image& img) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) img.At(x, y)[3] = 200;
        });
    };
    ASSERT_TRUE(paint(2, 3, 6, 5));
    const std::uint32_t afterFirst = info.version;
    ASSERT_TRUE(paint(40, 10, 50, 20));
    EXPECT_EQ(info.image.At(45, 15)[3], 200);

    TextureEdit c;
    ASSERT_TRUE(info.ChangedSince(start, c));
    EXPECT_EQ((std::array<int, 4>{c.x0, c.y0, c.x1, c.y1}), (std::array<int, 4>{2, 3, 50, 20}));
    ASSERT_TRUE(info.ChangedSince(afterFirst, c));
    EXPECT_EQ((std::array<int, 4>{c.x0, c.y0, c.x1, c.y1}), (std::array<int, 4>{40, 10, 50, 20}));
    ASSERT_TRUE(info.ChangedSince(info.version, c));
    EXPECT_EQ(c.x1 - c.x0, 0) << "an up-to-date copy refreshes nothing";
    EXPECT_FALSE(TextureStore::EditRegion(9999, 0, 0, 1, 1, [](Image&) {}));

    // more edits than are kept: a copy from before them all takes the whole picture
    for (std::size_t i = 0; i < TextureInfo::kEditHistory; ++i) paint(0, 0, 1, 1);
    EXPECT_FALSE(info.ChangedSince(afterFirst, c));
    const std::uint32_t recent = info.version - 1;
    EXPECT_TRUE(info.ChangedSince(recent, c));

    ASSERT_TRUE(TextureStore::Replace(id, Image(64, 32)));
    EXPECT_FALSE(info.ChangedSince(recent, c)) << "a new picture is new everywhere";
}

}  // namespace
}  // namespace Engine
