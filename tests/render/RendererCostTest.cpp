// What a frame leaves out because nobody would see it: everything under an opaque sprite that
// fills the screen, the off-screen length of sprites longer than the screen, quads of no
// alpha, and detail sprites on low quality. Software renderers pay for every pixel sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"
#include "tests/render/RenderSceneFixture.h"

namespace Engine {
namespace {

using Testing::RenderScene;

Color Tagged(int n, float alpha = 1.0f) {
    return {static_cast<float>(n) / 255.0f, 0.0f, 0.0f, alpha};
}

std::vector<int> DrawnTags(const DrawList& list) {
    std::vector<int> tags;
    const auto& v = list.Vertices();
    for (std::size_t i = 0; i < v.size(); i += 4) tags.push_back(v[i].r);
    return tags;
}

TextureId Picture(std::uint8_t alpha) {
    Image img(2, 2);
    for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = i % 4 == 3 ? alpha : 200;
    return TextureStore::Create(std::move(img));
}

class RendererCost : public RenderScene {};

TEST_F(RendererCost, AnOpaqueSpriteFillingTheScreenHidesWhatLiesUnderIt) {
    // The screen shows 20 x 10 world units; the cover is 30 x 30.
    struct Case {
        const char* name;
        float alpha;
        bool additive;
        float rotation;
        bool opaqueTexture;
        Vec2 size;
        bool hides;
    };
    const std::vector<Case> cases = {
        {"opaque cover", 1.0f, false, 0.0f, true, {30, 30}, true},
        {"a whole turn is upright", 1.0f, false, 360.0f, true, {30, 30}, true},
        {"translucent colour", 0.9f, false, 0.0f, true, {30, 30}, false},
        {"additive", 1.0f, true, 0.0f, true, {30, 30}, false},
        {"turned", 1.0f, false, 30.0f, true, {30, 30}, false},
        {"texture with holes", 1.0f, false, 0.0f, false, {30, 30}, false},
        {"short of the right edge", 1.0f, false, 0.0f, true, {19, 30}, false},
    };
    const TextureId solid = Picture(255), holed = Picture(128);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddSprite({0, 0, 2}, {1, 1}, Tagged(1));  // far, under the cover
        SpriteRenderer* cover =
            AddSprite({0, 0, 1}, c.size, Tagged(2, c.alpha), c.opaqueTexture ? solid : holed);
        cover->additive = c.additive;
        cover->transform().localRotationZ = c.rotation;
        AddSprite({0, 0, 0}, {1, 1}, Tagged(3));  // near, on top
        const std::vector<int> expected =
            c.hides ? std::vector<int>{2, 3} : std::vector<int>{1, 2, 3};
        EXPECT_EQ(DrawnTags(renderer.BuildFrame()), expected);
        EXPECT_EQ(renderer.Stats().hiddenSprites, c.hides ? 1 : 0);
        ResetAll();
        SetUp();
    }
}

TEST_F(RendererCost, SpritesLongerThanTheScreenAreCutToIt) {
    // A wall 100 units long and 1 thick through the centre, along x or turned along y; the
    // screen is 200 x 100 pixels at 10 per unit.
    struct Case {
        const char* name;
        float rotation;
        float x0, y0, x1, y1;  // the quad on screen
        float u0, u1;          // texture coordinates across the cut length
    };
    const std::vector<Case> cases = {
        {"along x", 0.0f, 0, 45, 200, 55, 0.4f, 0.6f},
        {"turned along y", 90.0f, 95, 0, 105, 100, 0.45f, 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* wall = AddSprite({0, 0, 0}, {100, 1}, Tagged(1), Picture(255));
        wall->transform().localRotationZ = c.rotation;
        const auto& v = renderer.BuildFrame().Vertices();
        ASSERT_EQ(v.size(), 4u);
        float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        float u0 = v[0].u, u1 = v[0].u;
        for (const DrawVertex& p : v) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            u0 = std::min(u0, p.u), u1 = std::max(u1, p.u);
        }
        EXPECT_NEAR(x0, c.x0, 1e-2f);
        EXPECT_NEAR(y0, c.y0, 1e-2f);
        EXPECT_NEAR(x1, c.x1, 1e-2f);
        EXPECT_NEAR(y1, c.y1, 1e-2f);
        EXPECT_NEAR(u0, c.u0, 1e-4f);
        EXPECT_NEAR(u1, c.u1, 1e-4f);
        ResetAll();
        SetUp();
    }
}

TEST_F(RendererCost, NoAlphaAndLowQualityDetailAreLeftOut) {
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(0, corners, {0, 0}, {1, 1}, Tagged(1, 0.0f));
    list.AddQuad(0, corners, {0, 0}, {1, 1}, Tagged(2, 0.0f), true);
    list.AddQuad(0, corners, {0, 0}, {1, 1}, Tagged(3, 0.5f));
    EXPECT_EQ(DrawnTags(list), std::vector<int>{3});

    AddSprite({0, 0, 0}, {1, 1}, Tagged(1));
    AddSprite({1, 0, 0}, {1, 1}, Tagged(2))->detail = true;
    EXPECT_EQ(DrawnTags(renderer.BuildFrame()), (std::vector<int>{1, 2}));
    Renderer::drawDetail = false;
    EXPECT_EQ(DrawnTags(renderer.BuildFrame()), std::vector<int>{1});
    Renderer::drawDetail = true;
}

}  // namespace
}  // namespace Engine
