// Rectangles laid out from anchors, pivot, position and size, on screens of other sizes than
// the canvas's reference: the on-demand frame and the one the draw pass lays out must agree.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/DrawList.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

struct Screen {
    int w, h;
    float match;  // matchWidthOrHeight
};
// Scale factors against the 1280x720 reference come to 1, 1.5 and 0.5. The last follows the width
// alone, 640 / 1280, so its canvas is 1280 by 1440 units, a shape unlike the reference.
constexpr Screen kScreens[3] = {{1280, 720, 0.5f}, {1920, 1080, 0.5f}, {640, 720, 0.0f}};

struct LayoutCase {
    const char* name;
    std::function<void(UIRect&)> setUp;
    // Pixels from the top left with y down, though anchors and positions count y upwards: the
    // bottom-left case sits at y = 720 - 30 - 50 = 640 on the first screen.
    Rect expected[3];  // per screen
};

class UILayout : public UIScene {};

TEST_F(UILayout, RectanglesFollowAnchorsPivotAndCanvasScale) {
    // The last case shows the order of Stretch's margins, left, bottom, right, top: 10, 20, 30, 40
    // give x 10, y 40, width 1280 - 40 and height 720 - 60.
    const LayoutCase cases[] = {
        {"centred",
         [](UIRect& r) {
             r.sizeDelta = {200, 100};
         },
         {{540, 310, 200, 100}, {810, 465, 300, 150}, {270, 335, 100, 50}}},
        {"bottom-left corner",
         [](UIRect& r) {
             r.SetAnchors({0, 0}, {0, 0});
             r.pivot = {0, 0};
             r.anchoredPosition = {20, 30};
             r.sizeDelta = {100, 50};
         },
         {{20, 640, 100, 50}, {30, 960, 150, 75}, {10, 680, 50, 25}}},
        {"top-right corner",
         [](UIRect& r) {
             r.SetAnchors({1, 1}, {1, 1});
             r.pivot = {1, 1};
             r.anchoredPosition = {-10, -10};
             r.sizeDelta = {80, 40};
         },
         {{1190, 10, 80, 40}, {1785, 15, 120, 60}, {595, 5, 40, 20}}},
        {"bottom bar stretched across",
         [](UIRect& r) {
             r.SetAnchors({0, 0}, {1, 0});
             r.pivot = {0.5f, 0};
             // Between spread anchors sizeDelta adds to the anchored span: 1280 - 40 = 1240 wide,
             // with 20 units free at either end because the pivot is in the middle.
             r.sizeDelta = {-40, 60};
         },
         {{20, 660, 1240, 60}, {30, 990, 1860, 90}, {10, 690, 620, 30}}},
        {"stretched with margins",
         [](UIRect& r) { r.Stretch(10, 20, 30, 40); },
         {{10, 40, 1240, 660}, {15, 60, 1860, 990}, {5, 20, 620, 690}}},
    };

    for (const LayoutCase& c : cases) {
        UIRect* r = Box(c.name, {}, {100, 100});
        c.setUp(*r);
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(std::string(c.name) + " on screen " + std::to_string(s));
            const auto screen = MakeScreen(kScreens[s].w, kScreens[s].h);
            canvas->matchWidthOrHeight = kScreens[s].match;
            const Rect e = c.expected[s];
            // Asked before DrawAll has run for this screen, so the answer must come from the
            // current size and match, not from the frame kept for the screen before.
            const Rect got = r->ScreenRect();
            EXPECT_NEAR(got.x, e.x, 0.01f);
            EXPECT_NEAR(got.y, e.y, 0.01f);
            EXPECT_NEAR(got.w, e.w, 0.01f);
            EXPECT_NEAR(got.h, e.h, 0.01f);
            DrawList list;
            UICanvas::DrawAll(list, kScreens[s].w, kScreens[s].h);
            const Rect drawn = r->lastFrame().ScreenRect();
            EXPECT_NEAR(drawn.x, e.x, 0.01f);
            EXPECT_NEAR(drawn.y, e.y, 0.01f);
            EXPECT_NEAR(drawn.w, e.w, 0.01f);
            EXPECT_NEAR(drawn.h, e.h, 0.01f);
        }
        Destroy(&r->gameObject());
        RunFrames(1);
    }
}

TEST_F(UILayout, LocalScaleShrinksAChildTreeAboutThePivot) {
    UIRect* panel = Box("panel", {}, {400, 200});
    panel->transform().localScale = {0.5f, 0.5f, 1.0f};
    UIRect* corner = Box("corner", {10, -10}, {100, 50}, panel);
    corner->SetAnchors({0, 1}, {0, 1});
    corner->pivot = {0, 1};
    // First screen: the half-scaled panel covers 200x100 pixels from (540, 310). The child's
    // offset of 10 units right and down halves to 5, giving (545, 315), and its 100x50 size halves
    // to 50x25.
    const Rect expected[3] = {
        {545, 315, 50, 25}, {817.5f, 472.5f, 75, 37.5f}, {272.5f, 337.5f, 25, 12.5f}};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const auto screen = MakeScreen(kScreens[s].w, kScreens[s].h);
        canvas->matchWidthOrHeight = kScreens[s].match;
        const Rect got = corner->ScreenRect();
        EXPECT_NEAR(got.x, expected[s].x, 0.01f);
        EXPECT_NEAR(got.y, expected[s].y, 0.01f);
        EXPECT_NEAR(got.w, expected[s].w, 0.01f);
        EXPECT_NEAR(got.h, expected[s].h, 0.01f);
        // The parent's size in layout units does not change with scale: children lay out in it.
        EXPECT_NEAR(panel->Size().x, 400.0f, 0.01f);
    }
}

TEST_F(UILayout, ScreenPointsConvertToLayoutUnitsWithYUp) {
    const auto screen = MakeScreen(1920, 1080);  // 1.5 pixels per unit
    UIRect* r = Box("r", {100, 50}, {200, 100});
    Vec2 local;
    // The rectangle's centre is at (960 + 150, 540 - 75) in pixels. The point lies 30 right of it
    // and 15 above, which at 1.5 pixels per unit is (20, 10) with y up.
    ASSERT_TRUE(r->ScreenPointToLocal({960 + 150 + 30, 540 - 75 - 15}, local));
    EXPECT_NEAR(local.x, 20.0f, 0.001f);
    EXPECT_NEAR(local.y, 10.0f, 0.001f);
    const Vec2 back = r->LocalToScreen(local);
    EXPECT_NEAR(back.x, 1140.0f, 0.001f);
    EXPECT_NEAR(back.y, 450.0f, 0.001f);
}

TEST_F(UILayout, ScaleFactorBlendsWidthAndHeightGeometrically) {
    struct Case {
        int w, h;
        float match, expected;
    };
    // 2560x720 is twice the reference width and once its height. Halfway between them is the
    // square root of 2 * 1, about 1.414, where a plain average would give 1.5.
    const Case cases[] = {
        {2560, 720, 0.0f, 2.0f},      {2560, 720, 1.0f, 1.0f}, {2560, 720, 0.5f, 1.41421f},
        {1280, 1440, 0.5f, 1.41421f}, {640, 360, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactorFor(c.w, c.h), c.expected, 1e-4f)
            << c.w << "x" << c.h << " match " << c.match;
    }
    // In this mode the screen size must not matter: 640x360 gave 0.5 in the table above and now
    // gives the constant.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(canvas->ScaleFactorFor(640, 360), 2.0f);
}

}  // namespace
}  // namespace Engine::Testing
