// Buttons as the keyboard, a game pad and the mouse meet them: the focus moves between the
// buttons a press could reach, Enter or the pad's A click the focused one, Escape or the pad's
// B click the topmost cancel button, and the mouse shows hover and pressed looks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

class UIFocus : public UIScene {
  protected:
    // A row of three buttons and one under the middle, as a menu lays them out:
    //   [left] [middle] [right]
    //          [below]
    void BuildRow() {
        Button("left", {-300, 100}, {200, 80});
        Button("middle", {0, 100}, {200, 80});
        Button("right", {300, 100}, {200, 80});
        Button("below", {0, -100}, {200, 80});
        RunFrames(1);
    }
    static void Tap(Key k) {
        Input::SetKey(k, true);
        RunFrames(1);
        Input::SetKey(k, false);
        RunFrames(1);
    }
    static void Tap(PadButton b) {
        Input::SetPadButton(b, true);
        RunFrames(1);
        Input::SetPadButton(b, false);
        RunFrames(1);
    }
    static std::string Focused() {
        GameObject* f = UIEventSystem::FocusedObject();
        return f && UIEventSystem::FocusShown() ? f->name : "";
    }
};

TEST_F(UIFocus, KeysAndPadMoveTheFocusToTheNearestButtonThatWay) {
    BuildRow();
    struct Case {
        const char* name;
        std::function<void()> keys;
        const char* expected;
    };
    const Case kCases[] = {
        {"the first Tab shows the first button", [] { Tap(Key::Tab); }, "left"},
        {"Tab steps in drawing order", [] { Tap(Key::Tab), Tap(Key::Tab), Tap(Key::Tab); },
         "right"},
        {"Tab wraps round",
         [] {
             for (int i = 0; i < 5; ++i) Tap(Key::Tab);
         },
         "left"},
        {"Shift+Tab steps back and wraps",
         [] {
             Tap(Key::Tab);
             Input::SetKey(Key::LeftShift, true);
             Tap(Key::Tab);
             Input::SetKey(Key::LeftShift, false);
         },
         "below"},
        {"right arrow goes to the next in the row",
         [] { Tap(Key::Tab), Tap(Key::Right), Tap(Key::Right); }, "right"},
        {"down from a row's end goes to the nearest below",
         [] { Tap(Key::Tab), Tap(Key::Right), Tap(Key::Right), Tap(Key::Down); }, "below"},
        {"up from below goes to what lies straight above",
         [] { Tap(Key::Tab), Tap(Key::Down), Tap(Key::Up); }, "middle"},
        {"nothing further that way keeps the focus", [] { Tap(Key::Tab), Tap(Key::Left); }, "left"},
        {"the d-pad moves it as the arrows do",
         [] { Tap(PadButton::DPadRight), Tap(PadButton::DPadRight), Tap(PadButton::DPadDown); },
         "below"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        UIEventSystem::SetFocus(nullptr);
        c.keys();
        EXPECT_EQ(Focused(), c.expected);
    }
}

TEST_F(UIFocus, EnterOrPadAClicksTheFocusedButtonAndAPointerPressHidesTheRing) {
    BuildRow();
    Tap(Key::Return);  // nothing focused yet: no click
    EXPECT_TRUE(clicks.empty());
    Tap(Key::Tab), Tap(Key::Right);
    Tap(Key::Return);
    Tap(PadButton::A);
    EXPECT_EQ(clicks, (std::vector<std::string>{"middle", "middle"}));

    clicks.clear();
    Click(CentreOf(Scene::Current().Find("right")->GetComponent<UIRect>()));
    EXPECT_EQ(clicks, std::vector<std::string>{"right"});
    EXPECT_EQ(Focused(), "");  // the mouse took over: the ring is gone and Enter does nothing
    Tap(Key::Return);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UIFocus, APanelOverTheButtonsKeepsTheFocusAndCancelInsideIt) {
    BuildRow();
    // A modal: a full-screen backdrop that catches presses, a card with its close button.
    UIImage* backdrop = Image("backdrop", {}, {1280, 720});
    UIButton* close = Button("close", {0, 0}, {80, 80}, backdrop->GetComponent<UIRect>());
    close->isCancel = true;
    Button("ok", {0, -150}, {200, 80}, backdrop->GetComponent<UIRect>());
    UIButton* under = Scene::Current().Find("left")->GetComponent<UIButton>();
    under->isCancel = true;  // covered: must not answer Escape
    RunFrames(1);

    for (int i = 0; i < 4; ++i) {
        Tap(Key::Tab);
        EXPECT_TRUE(Focused() == "close" || Focused() == "ok") << Focused();
    }
    Tap(Key::Escape);
    EXPECT_EQ(clicks, std::vector<std::string>{"close"});
    backdrop->gameObject().SetActive(false);
    RunFrames(1);
    Tap(PadButton::B);  // the panel is gone: the uncovered cancel button answers
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "left"}));
}

// Every screen opens with its focus in place: the screen's default button, or the default of the
// topmost panel over it; Enter presses it even after the mouse hid the ring.
TEST_F(UIFocus, TheFocusStartsOnTheTopmostReachableDefaultAndEnterPressesIt) {
    BuildRow();
    Scene::Current().Find("middle")->GetComponent<UIButton>()->isDefault = true;
    RunFrames(1);
    EXPECT_EQ(Focused(), "middle") << "the screen opens with its ring on the default";
    Tap(Key::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"middle"});

    // a panel over the row: its own default takes the focus, and gives it back when it goes
    UIImage* backdrop = Image("backdrop", {}, {1280, 720});
    UIButton* close = Button("close", {0, 150}, {80, 80}, backdrop->GetComponent<UIRect>());
    close->isDefault = true;
    UIButton* ok = Button("ok", {0, -150}, {200, 80}, backdrop->GetComponent<UIRect>());
    ok->isDefault = true;  // drawn after the close button: the panel's own pick
    RunFrames(1);
    EXPECT_EQ(Focused(), "ok");
    Tap(Key::Tab);
    EXPECT_EQ(Focused(), "close") << "Tab moves on from the default as from any focus";
    ok->interactable = false;  // a disabled button is no home for the focus
    backdrop->gameObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Focused(), "middle");

    // the mouse points elsewhere: the ring hides, yet Enter still means the default
    clicks.clear();
    Click({20.0f, 20.0f});
    EXPECT_EQ(Focused(), "");
    Tap(Key::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"middle"});
    // a focus the keyboard moved off the default waits for its ring before Enter takes it
    UIEventSystem::SetFocus(Scene::Current().Find("left"), false);
    Tap(Key::Return);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UIFocus, ATouchDeviceGetsItsDefaultFocusWithoutARing) {
    Input::isMobilePlatform = true;
    BuildRow();
    Scene::Current().Find("left")->GetComponent<UIButton>()->isDefault = true;
    RunFrames(1);
    EXPECT_EQ(UIEventSystem::FocusedObject(), Scene::Current().Find("left"));
    EXPECT_FALSE(UIEventSystem::FocusShown()) << "no ring a finger would never use";
    Tap(PadButton::A);  // a pad plugged into a tablet still presses it
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
    Input::isMobilePlatform = false;
}

TEST_F(UIFocus, TheArrowsStayWithWhatClaimsThemEachFrame) {
    BuildRow();
    Tap(Key::Tab);
    UIEventSystem::ClaimArrowKeys();  // the snake steers with them now
    Input::SetKey(Key::Right, true);
    UIEventSystem::ClaimArrowKeys();
    RunFrames(1);
    Input::SetKey(Key::Right, false);
    RunFrames(2);
    EXPECT_EQ(Focused(), "left");
    Tap(Key::Right);  // no claim any more
    EXPECT_EQ(Focused(), "middle");
}

TEST_F(UIFocus, TheMouseShowsHoverAndPressedLooksAndTheFocusRingShowsOnlyWhenFocused) {
    UIButton* b = Button("b", {0, 0}, {200, 80});
    UIImage* ring = Image("ring", {0, 0}, {220, 100}, b->GetComponent<UIRect>());
    ring->raycastTarget = false;
    b->focusRing = ring;
    UIGraphic* face = b->GetComponent<UIImage>();
    const Vec2 centre = CentreOf(b->GetComponent<UIRect>());
    auto draw = [] {
        DrawList out;
        UICanvas::DrawAll(out, 1280, 720);
    };

    struct Step {
        const char* name;
        std::function<void()> act;
        Color faceTint;
        float ringAlpha;
    };
    const Step kSteps[] = {
        {"at rest",
         [] {
             Input::SetMousePosition({5, 5});
         },
         b->normalColor, 0.0f},
        {"hovered", [centre] { Input::SetMousePosition(centre); }, b->highlightedColor, 0.0f},
        {"pressed", [] { Input::SetMouseButton(0, true); }, b->pressedColor, 0.0f},
        {"released and left",
         [] {
             Input::SetMouseButton(0, false), Input::SetMousePosition({5, 5});
         },
         b->normalColor, 0.0f},
        {"focused by Tab", [] { Input::SetKey(Key::Tab, true); }, b->highlightedColor, 1.0f},
        {"a touch never hovers",
         [centre] {
             Input::SetKey(Key::Tab, false);
             UIEventSystem::SetFocus(nullptr);
             Input::TouchDown(7, centre);
             RunFrames(1);
             Input::TouchUp(7, centre);
         },
         b->normalColor, 0.0f},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.name);
        s.act();
        RunFrames(1);
        draw();
        EXPECT_FLOAT_EQ(face->stateTint.r, s.faceTint.r);
        EXPECT_FLOAT_EQ(ring->stateTint.a, s.ringAlpha);
    }
}

}  // namespace
}  // namespace Engine::Testing
