// The on-screen stick: values from drags, the dead zone, axis options and snapping, release
// and the late re-centring of the handle, and placing the base under a touch.
#include <gtest/gtest.h>

#include "platform/ui/Joystick.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

class JoystickScene : public UIScene {
  protected:
    void SetUp() override {
        UIScene::SetUp();
        area = UIRect::Create("Joystick", &canvas->transform());
        area->Stretch();
        stick = area->gameObject().AddComponent<Joystick>();
        base = Image("Background", {0, 0}, {200, 200}, area)->GetComponent<UIRect>();
        knob = Image("Handle", {0, 0}, {80, 80}, base)->GetComponent<UIRect>();
        stick->background = base;
        stick->handle = knob;
        stick->deadZone = 0.2f;
        RunFrames(1);
    }
    // Presses at the stick's centre, then moves to centre + offset (screen pixels, y down).
    void PressAndDrag(Vec2 offset) {
        Input::SetMousePosition({640, 360});
        Input::SetMouseButton(0, true);
        RunFrames(1);
        Input::SetMousePosition({640 + offset.x, 360 + offset.y});
        RunFrames(1);
    }
    void Release() {
        Input::SetMouseButton(0, false);
        RunFrames(1);
    }

    UIRect* area = nullptr;
    UIRect* base = nullptr;
    UIRect* knob = nullptr;
    Joystick* stick = nullptr;
};

TEST_F(JoystickScene, DragsReadAsDirectionsWithYUp) {
    struct Case {
        const char* name;
        Vec2 drag;  // screen pixels from the centre; the radius is 100
        Vec2 expected;
        Vec2 knob;  // handle's anchored position
    };
    const Case cases[] = {
        {"far right clamps to the rim", {300, 0}, {1, 0}, {100, 0}},
        {"half way up", {0, -50}, {0, 0.5f}, {0, 50}},
        {"down and left", {-30, 40}, {-0.3f, -0.4f}, {-30, -40}},
        {"inside the dead zone", {12, -12}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressAndDrag(c.drag);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f);
        EXPECT_NEAR(knob->anchoredPosition.x, c.knob.x, 1e-3f);
        EXPECT_NEAR(knob->anchoredPosition.y, c.knob.y, 1e-3f);
        Release();
        RunFrames(10);
    }
}

TEST_F(JoystickScene, ReleaseZeroesAtOnceAndRecentresTheHandleLater) {
    PressAndDrag({300, 0});
    ASSERT_EQ(stick->Direction(), (Vec2{1, 0}));
    // Released away from the stick: the release still belongs to it.
    Input::SetMousePosition({1200, 50});
    Release();
    EXPECT_EQ(stick->Direction(), (Vec2{0, 0}));
    const Vec2 held = knob->anchoredPosition;  // on the rim, toward where the finger went
    EXPECT_NEAR(held.Length(), 100.0f, 1e-3f);
    EXPECT_GT(held.y, 0.0f);
    EXPECT_TRUE(stick->IsInvoking("ResetHandleState"));
    RunFrames(2);
    EXPECT_EQ(knob->anchoredPosition, held);
    RunFrames(8);  // 0.1 s has passed
    EXPECT_EQ(knob->anchoredPosition, (Vec2{0, 0}));

    // A new press inside that 0.1 s keeps its handle: the pending re-centre is called off.
    PressAndDrag({0, -300});
    Input::SetMousePosition({640, 60});
    Release();
    PressAndDrag({-60, 0});
    RunFrames(10);
    EXPECT_NEAR(knob->anchoredPosition.x, -60.0f, 1e-3f);
    EXPECT_NEAR(stick->Horizontal(), -0.6f, 1e-4f);
}

TEST_F(JoystickScene, AxisOptionsAndSnapping) {
    struct Case {
        const char* name;
        AxisOptions axes;
        bool snap;
        Vec2 drag;
        Vec2 expected;
    };
    const Case cases[] = {
        {"horizontal only", AxisOptions::Horizontal, false, {40, -60}, {0.4f, 0}},
        {"vertical only", AxisOptions::Vertical, false, {40, -60}, {0, 0.6f}},
        {"snapped diagonal", AxisOptions::Both, true, {50, -50}, {1, 1}},
        {"snapped near horizontal", AxisOptions::Both, true, {90, -10}, {1, 0}},
        {"snapped near vertical", AxisOptions::Both, true, {10, 90}, {0, -1}},
        {"snapped single axis", AxisOptions::Horizontal, true, {-30, 80}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stick->axisOptions = c.axes;
        stick->snapX = stick->snapY = c.snap;
        PressAndDrag(c.drag);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f);
        Release();
    }
}

TEST_F(JoystickScene, BaseCanBePlacedUnderATouch) {
    // A floating stick moves its base to where the finger lands.
    for (Vec2 anchor : {Vec2{0.5f, 0.5f}, Vec2{0.0f, 0.0f}}) {
        base->SetAnchors(anchor, anchor);
        for (Vec2 touch : {Vec2{200, 500}, Vec2{1000, 100}}) {
            base->anchoredPosition = stick->ScreenPointToAnchoredPosition(touch);
            const Vec2 centre = CentreOf(base);
            EXPECT_NEAR(centre.x, touch.x, 1e-3f);
            EXPECT_NEAR(centre.y, touch.y, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace Engine::Testing
