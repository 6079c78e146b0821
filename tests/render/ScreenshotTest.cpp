#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/render/Font.h"
#include "tests/render/RenderSceneFixture.h"
#include "tests/storage/TempFolder.h"

// Static, so it cannot clash with any other reader linked into the tests.
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Engine {
namespace {

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

Png ReadPng(const std::string& path) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    if (!data) return png;
    png.rgba.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 4);
    stbi_image_free(data);
    return png;
}

::testing::AssertionResult PixelNear(const Png& png, int x, int y, int r, int g, int b,
                                     int tolerance = 12) {
    const std::uint8_t* p = png.At(x, y);
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
        std::abs(p[2] - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << ","
           << int(p[2]) << ", expected " << r << "," << g << "," << b;
}

class Screenshot : public Testing::RenderScene {
  protected:
    void Present(Backend& backend) {
        const DrawList& frame = renderer.BuildFrame();  // first: it picks the clear colour
        backend.Present(frame, renderer.ClearColor());
    }
};

TEST_F(Screenshot, HeadlessSceneLandsWhereTheCameraPutsIt) {
    // 160 x 90 with orthographicSize 4.5: 10 pixels per unit, the origin at (80, 45).
    camera->orthographicSize = 4.5f;
    camera->backgroundColor = {0.0f, 0.0f, 0.2f, 1.0f};
    AddSprite({-4, 0, 0}, {2, 2}, {1, 0, 0, 1});   // red: x 30..50, y 35..55
    AddSprite({-3, 0, -1}, {2, 2}, {0, 1, 0, 1});  // green, nearer: x 40..60
    AddSprite({4, 0, 0}, {2, 2}, {0, 0, 1, 1});    // blue: x 110..130
    SpriteRenderer* glow = AddSprite({4, 0, -2}, {1, 1}, {0.5f, 0, 0, 1});
    glow->additive = true;  // adds red on blue: x 115..125

    Image quadrants(2, 2);  // white, red / green, blue: the picture's top row is drawn on top
    const std::uint8_t px[4][4] = {
        {255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 4; ++c) quadrants.rgba[i * 4 + c] = px[i][c];
    AddSprite({0, 3, 0}, {2, 2}, Color::White(), TextureStore::Create(quadrants));  // x 70..90

    Renderer::AddOverlay(0, [](DrawList& l) {
        Font::Default().Draw(l, "HH", {4, 60}, 24, Color::White());
    });

    BackendOptions options;
    options.headless = true;
    options.width = 160;
    options.height = 90;
    auto backend = Backend::CreateHeadless(options);
    Present(*backend);

    Testing::TempFolder folder;
    const std::string path = folder.File("shot.png");
    std::string error;
    ASSERT_TRUE(backend->SaveScreenshot(path, &error)) << error;
    const Png png = ReadPng(path);
    ASSERT_EQ(png.width, 160);
    ASSERT_EQ(png.height, 90);

    EXPECT_TRUE(PixelNear(png, 2, 2, 0, 0, 51));     // background
    EXPECT_TRUE(PixelNear(png, 35, 45, 255, 0, 0));  // red, uncovered part
    EXPECT_TRUE(PixelNear(png, 45, 45, 0, 255, 0));  // green over red
    EXPECT_TRUE(PixelNear(png, 55, 45, 0, 255, 0));
    EXPECT_TRUE(PixelNear(png, 64, 45, 0, 0, 51));          // gap between sprites
    EXPECT_TRUE(PixelNear(png, 112, 45, 0, 0, 255));        // blue
    EXPECT_TRUE(PixelNear(png, 120, 45, 128, 0, 255, 16));  // blue plus added red
    EXPECT_TRUE(PixelNear(png, 74, 9, 255, 255, 255));      // texture: top-left quadrant
    EXPECT_TRUE(PixelNear(png, 86, 9, 255, 0, 0));          //          top-right
    EXPECT_TRUE(PixelNear(png, 74, 21, 0, 255, 0));         //          bottom-left
    EXPECT_TRUE(PixelNear(png, 86, 21, 0, 0, 255));         //          bottom-right

    // The text: bright ink inside its box, nothing below it.
    int bright = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 0; x < 40; ++x) bright += png.At(x, y)[0] > 200 ? 1 : 0;
    EXPECT_GT(bright, 40);
    EXPECT_TRUE(PixelNear(png, 20, 88, 0, 0, 51));
}

TEST_F(Screenshot, RepeatingFloorHasNoCracks) {
    // Periods that end between pixels must still meet: a one-pixel line of background
    // between floor tiles is the fault this guards.
    camera->transform().localPosition = {0.013f, 0.027f, -10};
    camera->orthographicSize = 6.0f;
    camera->backgroundColor = {0, 0, 0, 1};
    Image white(16, 16);
    for (auto& b : white.rgba) b = 255;
    SpriteRenderer* floor =
        AddSprite({0, 0, 1}, {200, 200}, Color::White(), TextureStore::Create(white, true));
    floor->tiling = {37.3f, 37.3f};

    BackendOptions options;
    options.width = 640;
    options.height = 360;
    auto backend = Backend::CreateHeadless(options);
    Present(*backend);
    ASSERT_GT(renderer.Stats().quads, 4);
    Testing::TempFolder folder;
    std::string error;
    ASSERT_TRUE(backend->SaveScreenshot(folder.File("floor.png"), &error)) << error;
    const Png png = ReadPng(folder.File("floor.png"));
    ASSERT_EQ(png.width, 640);
    int cracks = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) cracks += png.At(x, y)[0] < 200 ? 1 : 0;
    EXPECT_EQ(cracks, 0);
}

// A floor drawn in software is resampled to its period's size on screen once, not again as
// the view drifts by fractions of a pixel (the pieces at the screen's edges then change
// width by a pixel from frame to frame); a real change of the period resamples it. The
// picture comes out the same in RGBA and in a window's pixel layout.
TEST_F(Screenshot, FloorIsResampledOnlyWhenItsPeriodChanges) {
    camera->orthographicSize = 6.0f;
    Image tile(16, 16);
    for (std::size_t i = 0; i < tile.rgba.size(); ++i)
        tile.rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 7);
    SpriteRenderer* floor =
        AddSprite({0, 0, 1}, {200, 200}, Color::White(), TextureStore::Create(tile, true));
    floor->tiling = {37.3f, 37.3f};

    OffscreenCanvas rgba, window(OffscreenCanvas::Pixels::kWindow);
    std::string error;
    Image a, b;
    for (int frame = 0; frame < 24; ++frame) {
        camera->transform().localPosition = {0.0137f * frame, 0.0291f * frame, -10};
        const DrawList& list = renderer.BuildFrame();
        ASSERT_TRUE(rgba.Render(list, renderer.ClearColor(), 640, 360, a, &error)) << error;
        ASSERT_TRUE(window.Render(list, renderer.ClearColor(), 640, 360, b, &error)) << error;
        ASSERT_EQ(a.rgba, b.rgba) << "frame " << frame;
    }
    EXPECT_EQ(rgba.SurfaceResamples(), 1);

    camera->orthographicSize = 7.0f;
    rgba.Draw(renderer.BuildFrame(), renderer.ClearColor(), 640, 360, &error);
    EXPECT_EQ(rgba.SurfaceResamples(), 2);
}

// Turned sprites drawn into a window's pixel layout go through the game's own filler rather
// than SDL's triangles: the picture must be the one SDL draws into RGBA, tinted, see-through,
// added or plain, but for the odd pixel along an edge or a texel boundary.
TEST_F(Screenshot, TurnedSpritesLookTheSameInAWindowsPixelLayout) {
    camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1.0f};
    Image disc(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = (x + 0.5f) / 32.0f - 1.0f, dy = (y + 0.5f) / 32.0f - 1.0f;
            std::uint8_t* p = disc.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y * 4);
            p[2] = 200;
            p[3] = dx * dx + dy * dy < 1.0f ? 255 : (dx * dx + dy * dy < 1.3f ? 120 : 0);
        }
    const TextureId tex = TextureStore::Create(disc);
    struct Case {
        Vec3 at;
        float degrees;
        Color color;
        bool additive;
    };
    const Case cases[] = {{{-6, 2, 0}, 30.0f, Color::White(), false},
                          {{-2, 2, 0}, 117.0f, {1.0f, 0.5f, 0.2f, 1.0f}, false},
                          {{2, 2, 0}, -45.0f, {1.0f, 1.0f, 1.0f, 0.5f}, false},
                          {{6, 2, 0}, 10.0f, {0.3f, 0.6f, 1.0f, 1.0f}, true},
                          {{-4, -2, 0}, 200.0f, Color::White(), false},
                          {{3, -2, 0}, 71.0f, {0.9f, 0.9f, 0.2f, 0.8f}, true}};
    for (const Case& c : cases) {
        SpriteRenderer* r = AddSprite(c.at, {3.5f, 3.5f}, c.color, tex);
        r->transform().localRotationZ = c.degrees;
        r->additive = c.additive;
    }
    OffscreenCanvas rgba, window(OffscreenCanvas::Pixels::kWindow);
    std::string error;
    Image a, b;
    const DrawList& list = renderer.BuildFrame();
    ASSERT_TRUE(rgba.Render(list, renderer.ClearColor(), kW, kH, a, &error)) << error;
    ASSERT_TRUE(window.Render(list, renderer.ClearColor(), kW, kH, b, &error)) << error;
    long far = 0, total = 0, inked = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (int ch = 0; ch < 3; ++ch)
            worst = std::max(worst, std::abs(int(a.rgba[i + ch]) - int(b.rgba[i + ch])));
        total += worst;
        far += worst > 24 ? 1 : 0;
        inked += a.rgba[i] != 51 || a.rgba[i + 1] != 77 ? 1 : 0;
    }
    const long pixels = static_cast<long>(a.rgba.size() / 4);
    ASSERT_GT(inked, pixels / 5) << "the sprites are on the picture";
    // Edges fall a pixel apart here and there (on sprites this small, many of their pixels are
    // edge); a mirrored, mis-tinted or mis-blended sprite differs all over.
    EXPECT_LT(far, inked / 12) << "pixels far apart";
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(pixels), 2.5) << "mean difference";
}

TEST_F(Screenshot, BadPathIsAnErrorNotACrash) {
    BackendOptions options;
    options.width = 32;
    options.height = 32;
    auto backend = Backend::CreateHeadless(options);
    Present(*backend);
    std::string error;
    EXPECT_FALSE(backend->SaveScreenshot("/nonexistent-folder/x/shot.png", &error));
    EXPECT_NE(error.find("shot.png"), std::string::npos);
}

}  // namespace
}  // namespace Engine
