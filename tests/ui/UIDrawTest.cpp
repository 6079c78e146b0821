// What the canvases put in the draw list: tree and canvas order, group transparency, fills
// that cover the right part with the right texture coordinates, nine-slicing, text passes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIText.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

// Draws small canvas trees into a draw list and inspects the resulting quads: their order,
// colours, positions and texture coordinates. Images are tagged by their red value, so drawing
// order can be read back as a list of numbers. The fixture keeps one list that Draw clears and
// refills at 1280 by 720, and checks after a call read that same list. The fill tests add a
// textured image and compare its triangles with the area and coordinates that its screen rectangle
// implies.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

// Red channel of each quad, in drawing order: the tests tag images by their red value.
std::vector<int> RedsInOrder(const DrawList& list) {
    std::vector<int> reds;
    // A quad owns four consecutive vertices, and the first one speaks for its colour.
    for (std::size_t q = 0; q < list.QuadCount(); ++q) reds.push_back(list.Vertices()[q * 4].r);
    return reds;
}

// Half the cross product of two edges. The absolute value makes the winding irrelevant, and a
// collapsed triangle gives 0.
float TriangleArea(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

class UIDraw : public UIScene {
  protected:
    UIImage* Tagged(const char* name, int red, Vec2 pos, Vec2 size, UIRect* parent = nullptr) {
        UIImage* img = Image(name, pos, size, parent);
        // Dividing by 255 lets the tag come back as the same whole number in the vertex's byte
        // colour.
        img->color = {red / 255.0f, 0, 0, 1};
        return img;
    }
    // Returns the fixture's own list, so the next call changes what an earlier result refers to.
    // Clearing first keeps quads of a previous draw out of the counts.
    const DrawList& Draw() {
        list.Clear();
        UICanvas::DrawAll(list, 1280, 720);
        return list;
    }
    DrawList list;
};

TEST_F(UIDraw, TreesDrawParentsFirstAndCanvasesBySortOrder) {
    UIRect* parent = Tagged("parent", 10, {}, {400, 400})->GetComponent<UIRect>();
    Tagged("child", 20, {}, {100, 100}, parent);
    UIImage* hidden = Tagged("hidden", 30, {}, {100, 100}, parent);
    Tagged("under hidden", 35, {}, {50, 50}, hidden->GetComponent<UIRect>());
    UIImage* disabled = Tagged("disabled", 40, {}, {100, 100});
    Tagged("under disabled", 45, {}, {50, 50}, disabled->GetComponent<UIRect>());
    Tagged("sibling", 50, {}, {100, 100});

    UICanvas* back = Scene::Current().CreateObject("Back")->AddComponent<UICanvas>();
    // This canvas is created after the fixture's, so drawing its backdrop first must come from the
    // sort order and not from creation order.
    back->sortOrder = -1;
    UIRect* r = UIRect::Create("backdrop", &back->transform());
    r->gameObject().AddComponent<UIImage>()->color = {5 / 255.0f, 0, 0, 1};

    hidden->gameObject().SetActive(false);  // takes its subtree with it
    disabled->SetEnabled(false);            // only the graphic: its children still draw
    EXPECT_EQ(RedsInOrder(Draw()), (std::vector<int>{5, 10, 20, 45, 50}));

    // Only the sort order changes, so the same quads must come out with the backdrop moved to the
    // end.
    back->sortOrder = 1;
    EXPECT_EQ(RedsInOrder(Draw()), (std::vector<int>{10, 20, 45, 50, 5}));
}

TEST_F(UIDraw, RendererDrawsEnabledCanvasesAfterTheWorld) {
    Tagged("hud", 77, {}, {100, 100});
    Renderer renderer;
    ASSERT_EQ(RedsInOrder(renderer.BuildFrame()), std::vector<int>{77});
    canvas->SetEnabled(false);
    EXPECT_EQ(renderer.BuildFrame().QuadCount(), 0u);
    canvas->SetEnabled(true);
    EXPECT_EQ(RedsInOrder(renderer.BuildFrame()), std::vector<int>{77});
}

TEST_F(UIDraw, CanvasGroupsMultiplyTransparency) {
    UIRect* outer = Box("outer", {}, {300, 300});
    outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    UIRect* inner = Box("inner", {}, {300, 300}, outer);
    inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    UIImage* img = Image("img", {}, {100, 100}, inner);
    img->color = {1, 1, 1, 0.8f};
    ASSERT_EQ(Draw().QuadCount(), 1u);
    // The nested groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2, which is 51 as
    // a byte.
    EXPECT_EQ(list.Vertices()[0].a, Byte(0.2f));
    inner->GetComponent<CanvasGroup>()->alpha = 0.0f;
    // A fully transparent group produces no quads at all, not quads with zero alpha.
    EXPECT_EQ(Draw().QuadCount(), 0u);
}

class UIFill : public UIDraw {
  protected:
    void SetUp() override {
        UIDraw::SetUp();
        Engine::Image tex(64, 32);
        sprite.texture = TextureStore::Create(std::move(tex));
        sprite.uvMin = {0.25f, 0.5f};  // a region of the texture, so mapping errors show
        sprite.uvMax = {0.75f, 1.0f};
        img = Image("dial", {100, -50}, {200, 120});
        img->sprite = sprite;
        img->type = ImageType::Filled;
        // Taken once, for the position and size set above. A test that moves or resizes the image
        // must not rely on rect or CheckedArea afterwards.
        rect = img->GetComponent<UIRect>()->ScreenRect();
    }
    // Every corner of every quad must carry the texture coordinate of its screen position,
    // and lie inside the rectangle; returns the covered area.
    float CheckedArea() {
        Draw();
        float area = 0.0f;
        const auto& v = list.Vertices();
        for (const DrawVertex& p : v) {
            EXPECT_GE(p.x, rect.x - 1e-3f);
            EXPECT_LE(p.x, rect.x + rect.w + 1e-3f);
            EXPECT_GE(p.y, rect.y - 1e-3f);
            EXPECT_LE(p.y, rect.y + rect.h + 1e-3f);
        }
        const auto& idx = list.Indices();
        // Three indices make a triangle. The areas are simply added, so triangles that overlap
        // would push the sum above the expected share and be noticed.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const DrawVertex* t[3] = {&v[idx[i]], &v[idx[i + 1]], &v[idx[i + 2]]};
            const float a = TriangleArea(*t[0], *t[1], *t[2]);
            // Triangles collapsed to almost nothing add no visible area, so their texture
            // coordinates are not checked.
            if (a < 1e-4f) continue;
            area += a;
            for (const DrawVertex* p : t) {
                // The factor 0.5 is the width and height of the sprite's region, 0.75 - 0.25 and
                // 1.0 - 0.5, and must change along with the values in SetUp. The centre of the
                // rectangle, for example, must carry (0.5, 0.75).
                const float u = sprite.uvMin.x + (p->x - rect.x) / rect.w * 0.5f;
                const float w = sprite.uvMin.y + (p->y - rect.y) / rect.h * 0.5f;
                EXPECT_NEAR(p->u, u, 1e-4f);
                EXPECT_NEAR(p->v, w, 1e-4f);
            }
        }
        return area;
    }
    Sprite sprite;
    UIImage* img = nullptr;
    Rect rect;
};

TEST_F(UIFill, FillsCoverTheirShareWithTrueTextureCoordinates) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float fill;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.7f},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f},
        {FillMethod::Vertical, FillOrigin::Top, true, 1.0f},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.1f},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.125f},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.3f},
        {FillMethod::Radial360, FillOrigin::Left, false, 0.55f},
        {FillMethod::Radial360, FillOrigin::Right, true, 0.9f},
        {FillMethod::Radial360, FillOrigin::Bottom, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << int(c.origin)
                                        << " cw " << c.clockwise << " fill " << c.fill);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.fill;
        if (c.method != FillMethod::Radial360) {
            // A straight fill covers exactly its fraction of the rectangle, whichever side it
            // starts from. The tolerance is half a square pixel.
            EXPECT_NEAR(CheckedArea(), c.fill * rect.w * rect.h, 0.5f);
        } else {
            // In a rectangle's own proportions: the shares of its quarter-boxes by angle.
            const float quarter = rect.w * rect.h / 4.0f;
            // The fill is split into full quarters and a rest: 0.3 is 1.2 quarters, so one whole
            // and 0.2 of the next. A fill of 1 gives four wholes and no rest.
            const float whole = std::floor(c.fill * 4.0f);
            const float part = c.fill * 4.0f - whole;
            // The rest is a share of 90 degrees, measured as if the quarter-box were a unit
            // square: 0.2 is 18 degrees, with a slope of about 0.325.
            const float slope = std::tan(part * 1.5707964f);
            // Up to 45 degrees the swept part is a triangle of half the slope. Beyond that it is
            // the box less the triangle still uncovered. For 0.3 this gives about 1.16 quarters in
            // all. Both formulas meet at half a box, and a rest of 0 takes the first branch, which
            // avoids dividing by zero.
            const float partArea =
                slope <= 1.0f ? quarter * slope * 0.5f : quarter * (1.0f - 0.5f / slope);
            // The area is the same for each origin and direction, so this cannot tell whether the
            // right side is filled. RadialQuarterFillsTheQuarterAfterItsOrigin looks at that.
            EXPECT_NEAR(CheckedArea(), whole * quarter + partArea, 0.5f);
        }
    }
}

// On a phone the canvas scale is an odd fraction, so a rectangle's edges lie between pixels and
// a texture coordinate worked out from a screen position can come back a rounding step past
// the sprite's region, which a renderer may refuse outright (a black frame).
TEST_F(UIFill, TextureCoordinatesStayInsideTheSpriteOnEveryScreen) {
    struct Screen {
        int w, h;
    };
    const Screen screens[] = {{1280, 720}, {390, 844}, {390, 700},  {410, 844},
                              {844, 390},  {360, 640}, {1170, 2532}};
    const FillMethod methods[] = {FillMethod::Horizontal, FillMethod::Vertical,
                                  FillMethod::Radial360};
    const float fills[] = {0.25f, 0.3f, 0.7f, 1.0f};
    const ImageType types[] = {ImageType::Simple, ImageType::Filled};
    for (const Screen& s : screens)
        for (ImageType type : types)
            for (FillMethod method : methods)
                for (float fill : fills)
                    for (int step = 0; step < 40; ++step) {
                        SCOPED_TRACE(testing::Message()
                                     << s.w << "x" << s.h << " type " << int(type) << " method "
                                     << int(method) << " fill " << fill << " step " << step);
                        // an experience bar's size, slid and stretched by odd amounts
                        img->GetComponent<UIRect>()->anchoredPosition = {-131.3f + 7.37f * step,
                                                                         -46.0f - 3.91f * step};
                        img->GetComponent<UIRect>()->sizeDelta = {446.0f + 1.13f * step,
                                                                  28.0f + 0.71f * step};
                        img->type = type;
                        img->fillMethod = method;
                        img->fillAmount = fill;
                        list.Clear();
                        // Called directly because Draw is fixed to 1280 by 720.
                        UICanvas::DrawAll(list, s.w, s.h);
                        bool inside = true;
                        for (const DrawVertex& p : list.Vertices())
                            inside = inside && p.u >= sprite.uvMin.x && p.u <= sprite.uvMax.x &&
                                     p.v >= sprite.uvMin.y && p.v <= sprite.uvMax.y;
                        ASSERT_TRUE(inside);
                    }
}

TEST_F(UIFill, RadialQuarterFillsTheQuarterAfterItsOrigin) {
    img->fillMethod = FillMethod::Radial360;
    img->fillAmount = 0.25f;
    const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    img->fillOrigin = FillOrigin::Top;
    img->fillClockwise = true;  // top to right: the upper right quarter
    Draw();
    // Screen y grows downwards, so the upper half has y no greater than the centre. The small
    // margin allows for rounding at the centre lines.
    for (const DrawVertex& p : list.Vertices()) {
        EXPECT_GE(p.x, cx - 1e-3f);
        EXPECT_LE(p.y, cy + 1e-3f);
    }
    img->fillClockwise = false;  // top to left
    Draw();
    for (const DrawVertex& p : list.Vertices()) {
        EXPECT_LE(p.x, cx + 1e-3f);
        EXPECT_LE(p.y, cy + 1e-3f);
    }
    img->fillAmount = 0.0f;
    EXPECT_EQ(Draw().QuadCount(), 0u);
}

TEST_F(UIDraw, NineSliceKeepsCornersAndShrinksBordersThatDoNotFit) {
    UIImage* panel = Image("panel", {}, {100, 50});
    panel->sprite.texture = TextureStore::Create(Engine::Image(16, 16));
    panel->type = ImageType::Sliced;
    panel->border = {4, 4, 4, 4};
    Draw();
    // The quads come row by row from the top left, so index 4 is the middle. The count is asserted
    // before any of them is indexed.
    ASSERT_EQ(list.QuadCount(), 9u);
    const DrawVertex* corner = &list.Vertices()[0];  // top-left quad
    // Within a quad, vertex 1 lies to the right of vertex 0 and vertex 3 below it. The 4 pixel
    // border is a quarter of the 16 pixel texture, hence 0.25 below. The middle gets what both
    // borders leave: 100 - 8 = 92 by 50 - 8 = 42.
    EXPECT_FLOAT_EQ(corner[1].x - corner[0].x, 4.0f);
    EXPECT_FLOAT_EQ(corner[3].y - corner[0].y, 4.0f);
    EXPECT_FLOAT_EQ(corner[1].u, 0.25f);
    EXPECT_FLOAT_EQ(corner[3].v, 0.25f);
    const DrawVertex* middle = &list.Vertices()[4 * 4];
    EXPECT_FLOAT_EQ(middle[1].x - middle[0].x, 92.0f);
    EXPECT_FLOAT_EQ(middle[3].y - middle[0].y, 42.0f);

    // Borders of 4 + 4 do not fit into 6, so each shrinks to 3 and the middle column vanishes. The
    // height of 40 still has room for three rows, which leaves 2 * 3 = 6 quads.
    panel->GetComponent<UIRect>()->sizeDelta = {6, 40};  // narrower than both borders
    Draw();
    ASSERT_EQ(list.QuadCount(), 6u);  // no middle column left
    EXPECT_FLOAT_EQ(list.Vertices()[1].x - list.Vertices()[0].x, 3.0f);
}

TEST_F(UIDraw, TextOutlineAndShadowAreExtraPassesInTheirOwnColours) {
    UIRect* r = Box("label", {}, {400, 60});
    UIText* text = r->gameObject().AddComponent<UIText>();
    text->text = "Score <color=yellow>42</color>";
    text->fontSize = 30;
    text->align = TextAlign::Center;
    text->verticalAlign = VerticalAlign::Middle;
    // The number of quads for one pass of the text, used below as the unit for finding where each
    // pass begins.
    const std::size_t plain = Draw().QuadCount();
    ASSERT_GT(plain, 0u);
    // Centred in its rectangle.
    float minX = 1e9f, maxX = -1e9f;
    for (const DrawVertex& v : list.Vertices()) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    // 640 is the middle of the 1280 pixel screen. A few pixels of slack are allowed because glyph
    // quads need not fill their advance evenly on both sides.
    EXPECT_NEAR((minX + maxX) * 0.5f, 640.0f, 3.0f);

    text->outline = true;
    text->outlineColor = {0, 0, 1, 1};
    text->shadow = true;
    text->shadowColor = {0, 1, 0, 1};
    Draw();
    // Passes follow one another at plain quads each, so pass n starts at vertex n * plain * 4: the
    // shadow at 0, the first outline copy at pass 1 and the text at pass 9.
    ASSERT_EQ(list.QuadCount(), plain * 10);  // shadow, eight outline copies, the text
    const auto& v = list.Vertices();
    EXPECT_EQ(v[0].g, 255);              // shadow first
    EXPECT_EQ(v[plain * 4].b, 255);      // then the outline
    EXPECT_EQ(v[plain * 4].g, 0);        // (the colour tag does not colour it)
    EXPECT_EQ(v[plain * 9 * 4].r, 255);  // the text itself on top
}

}  // namespace
}  // namespace Engine::Testing
