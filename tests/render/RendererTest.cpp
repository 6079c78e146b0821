/*
 * Builds frames from small scenes and reads back the draw list and statistics to check what is
 * drawn, where and in what order. Tests place sprites through the fixture, call BuildFrame, then
 * read the vertices in groups of four, one group a quad, or take a quad's red byte as its tag.
 * They cover culling and corners, depth order and batches, the splitting of repeating textures,
 * and overlays that follow the world. Expected pixels come from 10 pixels a unit with the origin
 * at (100, 50), so a camera over the origin gives x = 100 + 10 * wx and y = 50 - 10 * wy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteChain.h"
#include "tests/render/RenderSceneFixture.h"

namespace Engine {
namespace {

using Testing::RenderScene;

// Sprites are told apart in the draw list by their red channel.
Color Tagged(int n) {
    // Vertices hold red as a byte, so n / 255 reads back as n; tags must stay within 0 to 255.
    return {static_cast<float>(n) / 255.0f, 0.0f, 0.0f, 1.0f};
}

// Lists the tags in draw order, one a quad. A quad's four vertices share its colour, so reading
// the first of each four is enough. Rectangles added by overlays show up here too.
std::vector<int> DrawnTags(const DrawList& list) {
    std::vector<int> tags;
    const auto& v = list.Vertices();
    for (std::size_t i = 0; i < v.size(); i += 4) tags.push_back(v[i].r);
    return tags;
}

class RendererCull : public RenderScene {};

// The view spans x -10 to 10 and y -5 to 5. A 1-unit sprite at x = 11 starts at 10.5 and is out,
// while at 10.4 it starts at 9.9 and is in. The 14-unit sprite centred at -16 reaches to -9, so a
// test of the centre alone would lose it.
TEST_F(RendererCull, DrawsWhatTheViewCanSee) {
    struct CullCase {
        const char* name;
        Vec3 position;
        Vec2 size;
        bool drawn;
    };
    const CullCase cases[] = {
        {"centre", {0, 0, 0}, {1, 1}, true},
        {"far right", {30, 0, 0}, {1, 1}, false},
        {"far below", {0, -40, 0}, {2, 2}, false},
        {"just past the right edge", {11, 0, 0}, {1, 1}, false},
        {"straddling the right edge", {10.4f, 0, 0}, {1, 1}, true},
        {"straddling the top edge", {0, 5.3f, 0}, {1, 1}, true},
        {"large, centre outside", {-16, 0, 0}, {14, 2}, true},
        {"far off in depth", {0, 0, 50}, {1, 1}, true},
    };
    for (const CullCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* s = AddSprite(c.position, c.size, Tagged(1));
        const DrawList& list = renderer.BuildFrame();
        EXPECT_EQ(list.QuadCount(), c.drawn ? 1u : 0u);
        EXPECT_EQ(renderer.Stats().visibleSprites, c.drawn ? 1 : 0);
        // Earlier sprites stay in the scene, so each is disabled to keep it out of the next case's
        // counts.
        s->SetEnabled(false);
    }
}

TEST_F(RendererCull, StraddlingSpriteKeepsItsTrueCorners) {
    // The left edge is at 10.4 - 0.5 = 9.9 units, which is 100 + 99 = 199 px, and the right edge
    // is at 209 px, beyond the 200 px screen. A quad that merely crosses the edge by a little is
    // not trimmed to it.
    AddSprite({10.4f, 0, 0}, {1, 1}, Tagged(1));
    const auto& v = renderer.BuildFrame().Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 199.0f);  // left edge on screen, right edge past it
    EXPECT_FLOAT_EQ(v[1].x, 209.0f);
    EXPECT_FLOAT_EQ(v[0].y, 45.0f);  // top: world y grows up, screen y down
    EXPECT_FLOAT_EQ(v[2].y, 55.0f);
}

TEST_F(RendererCull, FollowsTheCameraAndScale) {
    // The sprite lies 2 units right of the camera and 1 below, so its centre is at (120, 60).
    // Scale 2 x 3 makes its half size 10 x 15 px. The second sprite, at the world origin, is now
    // far outside the view and must add no vertices.
    camera->transform().localPosition = {100, 50, -10};
    SpriteRenderer* s = AddSprite({102, 49, 0}, {1, 1}, Tagged(1));
    s->transform().localScale = {2, 3, 1};
    AddSprite({0, 0, 0}, {1, 1}, Tagged(2));
    const auto& v = renderer.BuildFrame().Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 100 + 20 - 10);
    EXPECT_FLOAT_EQ(v[1].x, 100 + 20 + 10);
    EXPECT_FLOAT_EQ(v[0].y, 50 + 10 - 15);
    EXPECT_FLOAT_EQ(v[3].y, 50 + 10 + 15);
    EXPECT_EQ(renderer.ClearColor(), camera->backgroundColor);
    // Screen/world conversions agree with what was drawn: the sprite's centre.
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({102, 49, 0}).x, 120.0f);
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({102, 49, 0}).y, 60.0f);
}

// Vertices run top-left, top-right, bottom-right, bottom-left in the picture's own frame, and
// turning the sprite keeps that order. The top-left corner (-2, 1) turns to (-1, -2), which is
// pixel (90, 70).
TEST_F(RendererCull, RotatesAboutTheCentre) {
    SpriteRenderer* s = AddSprite({0, 0, 0}, {4, 2}, Tagged(1));
    s->transform().localRotationZ = 90.0f;
    const auto& v = renderer.BuildFrame().Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Turned a quarter anticlockwise: the picture's top-left corner is now bottom-left.
    const float expected[4][2] = {{90, 70}, {90, 30}, {110, 30}, {110, 70}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].x, expected[i][0], 1e-3f) << i;
        EXPECT_NEAR(v[i].y, expected[i][1], 1e-3f) << i;
    }
}

class RendererOrder : public RenderScene {};

TEST_F(RendererOrder, FarFirstThenSortingOrderThenCreation) {
    struct Placed {
        float z;
        int sortingOrder;
    };
    // Tag 7 lies just 0.0001 farther than tag 6 yet comes before it despite its higher sorting
    // order: sorting order counts only between equal depths. Tags 1 and 3 tie on both and fall
    // back to creation order.
    const Placed placed[] = {{0, 0}, {1, 0}, {0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0.0001f, 0}};
    for (int i = 0; i < 7; ++i) {
        SpriteRenderer* s = AddSprite({0, 0, placed[i].z}, {1, 1}, Tagged(i + 1));
        s->sortingOrder = placed[i].sortingOrder;
    }
    EXPECT_EQ(DrawnTags(renderer.BuildFrame()), (std::vector<int>{2, 5, 7, 6, 1, 3, 4}));
}

// The order holds over every depth and sorting order a sprite may take: negative depths (the
// nearer, the later), both zeros as one depth, depths a hair apart, and sorting orders out to
// the ends of an int. Checked against the rule itself, pair by pair.
TEST_F(RendererOrder, OrderHoldsForNegativeZeroTinyAndExtremeValues) {
    struct Placed {
        float z;
        int sortingOrder;
    };
    // The pair 2.0f and 2.0000002f are neighbouring floats, so any rounding of depth would merge
    // them. The four sprites at either zero must sort as one depth, by sorting order and then
    // creation: tags 12, 1, 2, 13.
    const Placed placed[] = {{-0.0f, 0},  {0.0f, 0},  {-2.5f, 3},        {-2.5f, -3},
                             {-1e-7f, 0}, {1e-7f, 0}, {3.0f, INT32_MIN}, {3.0f, INT32_MAX},
                             {-3.0f, 0},  {1e20f, 0}, {-1e20f, 0},       {0.0f, -1},
                             {-0.0f, 1},  {2.0f, 0},  {2.0000002f, 0},   {-2.0000002f, 0}};
    const int n = static_cast<int>(std::size(placed));
    for (int i = 0; i < n; ++i) {
        // within view whatever the depth: the camera looks along z
        SpriteRenderer* s = AddSprite({0, 0, placed[i].z}, {1, 1}, Tagged(i + 1));
        s->sortingOrder = placed[i].sortingOrder;
    }
    std::vector<int> expected(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) expected[static_cast<std::size_t>(i)] = i;
    // The indices start in creation order and the sort is stable, so full ties keep that order.
    // Comparing with != makes -0.0f and 0.0f equal, as the rule asks. Sorting orders are compared,
    // not subtracted, because INT32_MIN minus INT32_MAX would overflow.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        if (placed[a].z != placed[b].z) return placed[a].z > placed[b].z;
        return placed[a].sortingOrder < placed[b].sortingOrder;
    });
    // Tags are the indices plus one.
    for (int& e : expected) ++e;
    EXPECT_EQ(DrawnTags(renderer.BuildFrame()), expected);
}

TEST_F(RendererOrder, CreationOrderSurvivesDisableAndEnable) {
    // Disabling swaps the last renderer into the gap; draw order must not follow that list.
    SpriteRenderer* a = AddSprite({0, 0, 0}, {1, 1}, Tagged(1));
    AddSprite({0, 0, 0}, {1, 1}, Tagged(2));
    AddSprite({0, 0, 0}, {1, 1}, Tagged(3));
    a->SetEnabled(false);
    // An order taken from the renderer list would give 3, 2 here, since sprite 3 was swapped into
    // the place of sprite 1.
    EXPECT_EQ(DrawnTags(renderer.BuildFrame()), (std::vector<int>{2, 3}));
    a->SetEnabled(true);
    EXPECT_EQ(DrawnTags(renderer.BuildFrame()), (std::vector<int>{1, 2, 3}));
}

TEST_F(RendererOrder, BatchesBreakOnlyWhereTextureOrBlendChanges) {
    const TextureId t1 = TextureStore::Create(Image(4, 4));
    const TextureId t2 = TextureStore::Create(Image(4, 4));
    struct Step {
        TextureId texture;
        bool additive;
    };
    const Step steps[] = {{t1, false}, {t1, false}, {t2, false},
                          {t2, true},  {t2, true},  {t1, false}};
    // Each sprite is a little nearer than the one before, so they are drawn in the order of the
    // steps. The batches are then t1 twice, t2, t2 additive twice, and t1 again. The last t1
    // cannot join the first batch without being drawn too early.
    float z = 1.0f;
    for (const Step& s : steps) {
        SpriteRenderer* r = AddSprite({0, 0, z}, {1, 1}, Tagged(1), s.texture);
        r->additive = s.additive;
        z -= 0.01f;
    }
    const DrawList& list = renderer.BuildFrame();
    ASSERT_EQ(list.Batches().size(), 4u);
    // Two quads of six indices each.
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    EXPECT_EQ(list.Batches()[2].texture, t2);
    EXPECT_TRUE(list.Batches()[2].additive);
    EXPECT_EQ(renderer.Stats().batches, 4);
    EXPECT_EQ(renderer.Stats().quads, 6);
}

TEST_F(RendererOrder, TransparentAndBrokenSpritesAreSkipped) {
    AddSprite({0, 0, 0}, {1, 1}, {1, 1, 1, 0});
    AddSprite({std::nanf(""), 0, 0}, {1, 1}, Tagged(1));
    AddSprite({0, 0, 0}, {std::nanf(""), 1}, Tagged(2));
    // A NaN depth compares as neither nearer nor farther than any other, so it has no place in a
    // depth order.
    AddSprite({0, 0, std::nanf("")}, {1, 1}, Tagged(5));
    AddSprite({0, 0, 0}, {0, 0}, Tagged(3));
    AddSprite({0, 0, 0}, {1, 1}, Tagged(4));
    EXPECT_EQ(DrawnTags(renderer.BuildFrame()), (std::vector<int>{4}));
    // With no view height there is no scale from units to pixels, so the frame is empty even
    // though sprite 4 is still enabled.
    camera->orthographicSize = 0.0f;
    EXPECT_EQ(renderer.BuildFrame().QuadCount(), 0u);
}

// A chain's copies are culled one by one and take their places in the depth order among
// other sprites, each at its own point, turn and depth.
TEST_F(RendererOrder, ChainCopiesAreCulledAndSortedOneByOne) {
    const Vec2 points[] = {{-3, 0}, {0, 0}, {3, 0}, {50, 0}};  // the last lies off the view
    const float degrees[] = {0, 0, 90, 0};
    GameObject* o = Scene::Current().CreateObject("Body");
    auto* chain = o->AddComponent<SpriteChain>();
    chain->sprite.size = {1, 1};
    chain->color = Tagged(1);
    chain->scale = {2, 1};  // one scale for every copy
    chain->points = points;
    chain->degrees = degrees;
    chain->count = 4;
    // between copy 1 (depth 0.0002) and copy 2 (0.0003)
    AddSprite({0, 0, 0.00025f}, {1, 1}, Tagged(2));

    const DrawList& list = renderer.BuildFrame();
    // Depth grows along the chain, so the copies come out last to first: copy 2, the plain sprite,
    // copy 1, copy 0. Copy 3, at x = 50, is the one culled, and the visible count of 4 is three
    // copies plus the sprite.
    EXPECT_EQ(DrawnTags(list), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(renderer.Stats().visibleSprites, 4);
    EXPECT_EQ(renderer.Stats().culledSprites, 1);
    // each copy's quad: centred on its point (10 px a unit, the view centred on the screen),
    // 2 x 1 units, the third turned a quarter
    struct Drawn {
        float cx, cy, w, h;
    };
    std::vector<Drawn> copies;
    const auto& v = list.Vertices();
    for (std::size_t i = 0; i < v.size(); i += 4) {
        // Leaves out the plain sprite, which has tag 2.
        if (v[i].r != 1) continue;
        // Taking the bounds of all four corners gives the size whatever the turn; a turned quad's
        // first vertex is not its top-left on screen.
        float x0 = v[i].x, x1 = v[i].x, y0 = v[i].y, y1 = v[i].y;
        for (std::size_t k = i; k < i + 4; ++k) {
            x0 = std::min(x0, v[k].x), x1 = std::max(x1, v[k].x);
            y0 = std::min(y0, v[k].y), y1 = std::max(y1, v[k].y);
        }
        copies.push_back({(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0});
    }
    ASSERT_EQ(copies.size(), 3u);
    const Drawn expected[] = {{130, 50, 10, 20}, {100, 50, 20, 10}, {70, 50, 20, 10}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(copies[i].cx, expected[i].cx, 0.01f);
        EXPECT_NEAR(copies[i].cy, expected[i].cy, 0.01f);
        EXPECT_NEAR(copies[i].w, expected[i].w, 0.01f);
        EXPECT_NEAR(copies[i].h, expected[i].h, 0.01f);
    }
}

class RendererRepeat : public RenderScene {
  protected:
    // True makes the texture repeat, which is what lets the renderer split a sprite into periods.
    TextureId floor = TextureStore::Create(Image(8, 8), true);
};

// The sprite is 80 px wide, from 60 to 140. Tiling 2 with offset 0.5 runs u from 0.5 to 2.5, cut
// at 1 and 2 into pieces of 20, 40 and 20 px. Tiling -2 runs u from 0 down to -2, so each piece
// goes from 1 to 0. A whole-number offset changes nothing.
TEST_F(RendererRepeat, SplitsIntoWholePeriods) {
    struct RepeatCase {
        const char* name;
        Vec2 tiling, offset;
        std::vector<std::pair<float, float>> uSpans;  // texture u at each piece's left and right
    };
    const RepeatCase cases[] = {
        {"no tiling", {1, 1}, {0, 0}, {{0, 1}}},
        {"four across", {4, 1}, {0, 0}, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        {"scrolled half a period", {2, 1}, {0.5f, 0}, {{0.5f, 1}, {0, 1}, {0, 0.5f}}},
        {"offset by whole periods", {1, 1}, {3, 0}, {{0, 1}}},
        {"mirrored tiling", {-2, 1}, {0, 0}, {{1, 0}, {1, 0}}},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* s = AddSprite({0, 0, 0}, {8, 1}, Tagged(1), floor);
        s->tiling = c.tiling;
        s->textureOffset = c.offset;
        const auto& v = renderer.BuildFrame().Vertices();
        ASSERT_EQ(v.size(), c.uSpans.size() * 4);
        float x = 60.0f;  // the sprite's left edge on screen
        for (std::size_t q = 0; q < c.uSpans.size(); ++q) {
            EXPECT_NEAR(v[q * 4].x, x, 1e-3f) << q;  // pieces tile the sprite without gaps
            EXPECT_NEAR(v[q * 4].u, c.uSpans[q].first, 1e-4f) << q;
            EXPECT_NEAR(v[q * 4 + 1].u, c.uSpans[q].second, 1e-4f) << q;
            EXPECT_NEAR(v[q * 4].v, 0.0f, 1e-4f);
            EXPECT_NEAR(v[q * 4 + 2].v, 1.0f, 1e-4f);
            x = v[q * 4 + 1].x;
        }
        // The last piece must end at the sprite's right edge, so together the pieces cover its
        // full width.
        EXPECT_NEAR(x, 140.0f, 1e-3f);
        s->SetEnabled(false);
    }
}

TEST_F(RendererRepeat, HugeFloorCostsOnlyTheVisiblePeriods) {
    // A 200 x 200 floor with a 2-unit pattern: 10,000 periods, of which about 11 x 6 show.
    SpriteRenderer* s = AddSprite({0, 0, 10}, {200, 200}, Tagged(1), floor);
    s->tiling = {100, 100};
    s->transform().localRotationZ = 30.0f;
    const DrawList& list = renderer.BuildFrame();
    // The screen shows 20 x 10 units and a period covers 2 x 2, so the area alone takes 50
    // periods, and those cut by the screen's edges add more. The upper bound is far below the
    // 10,000 of the whole floor.
    EXPECT_GT(list.QuadCount(), 50u);
    EXPECT_LT(list.QuadCount(), 200u);
    // A piece that ran across a period boundary would have u outside 0 to 1.
    for (const DrawVertex& v : list.Vertices()) {
        EXPECT_GE(v.u, -1e-4f);
        EXPECT_LE(v.u, 1.0001f);
    }
}

TEST_F(RendererRepeat, NonRepeatingTexturesKeepOneQuad) {
    const TextureId plain = TextureStore::Create(Image(8, 8), false);
    SpriteRenderer* s = AddSprite({0, 0, 0}, {8, 1}, Tagged(1), plain);
    s->tiling = {4, 1};
    const auto& v = renderer.BuildFrame().Vertices();
    ASSERT_EQ(v.size(), 4u);
    // The tiling is left in the coordinates, so u runs from 0 to 4 over the single quad.
    EXPECT_FLOAT_EQ(v[1].u, 4.0f);
}

class RendererOverlay : public RenderScene {};

TEST_F(RendererOverlay, RunAfterTheWorldInOrder) {
    std::vector<std::string> calls;
    AddSprite({0, 0, 0}, {1, 1}, Tagged(1));
    // The callbacks refer to this test's locals, so no frame may run them after the test has
    // ended.
    Renderer::AddOverlay(10, [&](DrawList& l) {
        calls.push_back("ui");
        l.AddRect({0, 0, 5, 5}, Tagged(20));
    });
    Renderer::AddOverlay(100, [&](DrawList&) { calls.push_back("debug"); });
    Renderer::AddOverlay(10, [&](DrawList&) { calls.push_back("ui 2"); });
    Renderer::AddOverlay(-5, [&](DrawList&) { calls.push_back("backdrop"); });
    const DrawList& list = renderer.BuildFrame();
    // Lower orders run first, and the two overlays at order 10 keep the order they were added in.
    EXPECT_EQ(calls, (std::vector<std::string>{"backdrop", "ui", "ui 2", "debug"}));
    EXPECT_EQ(DrawnTags(list), (std::vector<int>{1, 20}));
    EXPECT_EQ(renderer.Stats().worldQuads, 1);
}

// In the first frame the overlay at order 1 removes the one at order 2 before its turn, so
// "removed" never appears: a removal counts at once. The overlay it adds has to wait, or "added"
// would appear twice after two frames.
TEST_F(RendererOverlay, ChangesFromInsideAnOverlayWaitForTheNextFrame) {
    std::vector<std::string> calls;
    int selfId = 0, laterId = 0;
    selfId = Renderer::AddOverlay(1, [&](DrawList&) {
        calls.push_back("once");
        // The callback goes on using its captures after removing itself, so the renderer must keep
        // the callable alive until it returns. The id is captured by reference because it is known
        // only once AddOverlay has returned.
        Renderer::RemoveOverlay(selfId);
        Renderer::RemoveOverlay(laterId);
        Renderer::AddOverlay(0, [&](DrawList&) { calls.push_back("added"); });
    });
    laterId = Renderer::AddOverlay(2, [&](DrawList&) { calls.push_back("removed"); });
    renderer.BuildFrame();
    renderer.BuildFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "added"}));
}

TEST_F(RendererOverlay, WithoutACameraOnlyOverlaysDraw) {
    camera->SetEnabled(false);
    AddSprite({0, 0, 0}, {1, 1}, Tagged(1));
    Renderer::AddOverlay(0, [](DrawList& l) { l.AddRect({0, 0, 5, 5}, Tagged(9)); });
    const DrawList& list = renderer.BuildFrame();
    EXPECT_EQ(DrawnTags(list), (std::vector<int>{9}));
    // Without an enabled camera the clear colour is opaque black, not the background set on the
    // disabled one.
    EXPECT_EQ(renderer.ClearColor(), (Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace Engine
