#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace Engine {
namespace {

Image Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image img(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = img.At(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
        }
    return img;
}

// The centre pixel of a 16 x 16 frame covered by one textured quad.
std::uint32_t DrawnCentre(OffscreenCanvas& canvas, TextureId texture) {
    DrawList list;
    list.AddRect(texture, {0, 0, 16, 16}, {0, 0}, {1, 1}, Color::White());
    Image out;
    std::string error;
    EXPECT_TRUE(canvas.Render(list, {0, 0, 0, 1}, 16, 16, out, &error)) << error;
    const std::uint8_t* p = out.At(8, 8);
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

TEST(OffscreenCanvas, UploadedTexturesFollowTheStore) {
    TextureStore::Reset();
    OffscreenCanvas canvas;  // keeps its uploads from frame to frame
    const TextureId id = TextureStore::Create(Solid(255, 0, 0));
    EXPECT_EQ(DrawnCentre(canvas, id), 0xFF0000u);

    ASSERT_TRUE(TextureStore::Replace(id, Solid(0, 255, 0)));
    EXPECT_EQ(DrawnCentre(canvas, id), 0x00FF00u) << "new pixels were not uploaded";

    // After a reset the same id names a different texture.
    TextureStore::Reset();
    const TextureId reused = TextureStore::Create(Solid(0, 0, 255));
    ASSERT_EQ(reused, id);
    EXPECT_EQ(DrawnCentre(canvas, reused), 0x0000FFu) << "a stale upload was drawn";
    TextureStore::Reset();
}

TEST(OffscreenCanvas, RejectsSizesItCannotDraw) {
    OffscreenCanvas canvas;
    DrawList list;
    Image out;
    std::string error;
    EXPECT_FALSE(canvas.Render(list, {0, 0, 0, 1}, 0, 10, out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(canvas.Render(list, {0, 0, 0, 1}, 100000, 10, out, &error));
}

TEST(OffscreenCanvas, MalformedTexturesDrawAsWhite) {
    Image broken;
    broken.width = 64;
    broken.height = 64;  // and no pixels
    const TextureId id = TextureStore::Create(broken);
    OffscreenCanvas canvas;
    EXPECT_EQ(DrawnCentre(canvas, id), 0xFFFFFFu);
}

// SDL 2 refuses a geometry call with a texture coordinate outside 0..1, and its software
// renderer then loses the whole frame: a coordinate a rounding step past the edge, as an
// interface image on a phone's odd scale gives, must not black out the screen.
TEST(OffscreenCanvas, ACoordinateARoundingStepPastTheTextureLeavesTheFrameWhole) {
    TextureStore::Reset();
    OffscreenCanvas canvas;
    const TextureId red = TextureStore::Create(Solid(255, 0, 0));
    const TextureId green = TextureStore::Create(Solid(0, 255, 0));
    for (float edge : {1.0f, 1.00000024f, 1.01f}) {
        SCOPED_TRACE(edge);
        DrawList list;
        list.AddRect(red, {0, 0, 16, 16}, {0, 0}, {1, 1}, Color::White());  // before it
        list.AddRect(green, {8, 8, 4, 4}, {0, 0}, {1, edge}, Color::White());
        list.AddRect({0, 0, 4, 4}, Color{0, 0, 1, 1});  // after it
        Image out;
        std::string error;
        ASSERT_TRUE(canvas.Render(list, {0, 0, 0, 1}, 16, 16, out, &error)) << error;
        auto at = [&](int x, int y) {
            const std::uint8_t* p = out.At(x, y);
            return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        };
        EXPECT_EQ(at(6, 14), 0xFF0000u);
        EXPECT_EQ(at(9, 9), 0x00FF00u);
        EXPECT_EQ(at(1, 1), 0x0000FFu);
    }
    TextureStore::Reset();
}

}  // namespace
}  // namespace Engine
