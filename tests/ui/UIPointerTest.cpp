// Which widget the pointer reaches: topmost first, groups that let it through, buttons that
// may not be used, drags that take over a press, several fingers at once.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UIToggle.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

// Records every pointer event it receives, as "name:event".
class Recorder : public Component, public IPointerHandler {
  public:
    // The log belongs to the test and is only borrowed, so it must outlive any event sent here.
    // The mask is what PointerEvents reports, which lets a test build a target that takes drags
    // but no presses.
    Recorder(std::vector<std::string>* log, std::uint32_t events) : log_(log), events_(events) {}
    std::uint32_t PointerEvents() const override { return events_; }
    void OnPointerDown(PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(PointerEvent& e) override { Note("click", e); }
    void OnBeginDrag(PointerEvent& e) override { Note("begin", e); }
    // Drags are only counted: they leave neither a log entry nor a new value in last, so the
    // expected logs don't depend on how many moves a gesture has.
    void OnDrag(PointerEvent&) override { ++drags; }
    void OnEndDrag(PointerEvent& e) override { Note("end", e); }
    int drags = 0;
    PointerEvent last;

  private:
    void Note(const char* what, PointerEvent& e) {
        last = e;
        log_->push_back(gameObject().name + ":" + what);
    }
    std::vector<std::string>* log_;
    std::uint32_t events_;
};

class UIPointer : public UIScene {};

TEST_F(UIPointer, TopmostTargetTakesTheClick) {
    // Two buttons overlapping by 50 px; a panel with a child button; a second canvas, made
    // later but sorted below the first.
    Button("left", {-300, 0}, {200, 100});
    Button("right", {-150, 0}, {200, 100});  // later sibling: drawn above "left"
    UIRect* panel = Button("panel", {250, 0}, {300, 300})->GetComponent<UIRect>();
    Button("inner", {0, 0}, {100, 100}, panel);
    UICanvas* overlay = Scene::Current().CreateObject("Overlay")->AddComponent<UICanvas>();
    // The overlay is made after the main canvas, so creation order alone would put its popup on
    // top. The lower sortOrder has to win over that.
    overlay->sortOrder = -5;
    UIRect* top = UIRect::Create("popup", &overlay->transform());
    top->anchoredPosition = {250, 170};
    top->sizeDelta = {100, 200};
    top->gameObject().AddComponent<UIImage>();
    top->gameObject().AddComponent<UIButton>()->AddListener([this] { clicks.push_back("popup"); });
    canvas->sortOrder = 0;
    RunFrames(1);

    struct Case {
        Vec2 at;
        const char* expected;  // empty: nothing
    };
    // In pixels, "left" spans x 240 to 440 and "right" 390 to 590, so 415 is in both. The panel
    // covers y 210 to 510 and the popup 90 to 290: at y 240 they overlap and the panel wins, at y
    // 120 only the popup is there.
    const Case cases[] = {
        {{640 - 380, 360}, "left"},
        {{640 - 225, 360}, "right"},  // overlap goes to the later
        {{640 + 250, 360}, "inner"},
        {{640 + 250 - 120, 360}, "panel"},
        {{640 + 250, 360 - 120}, "panel"},  // the lower canvas's popup lies under the panel
        {{640 + 250, 360 - 240}, "popup"},
        {{20, 20}, ""},
    };
    for (const Case& c : cases) {
        clicks.clear();
        Click(c.at);
        // An empty name must become an empty list, not a list holding one empty string. Comparing
        // whole lists also catches a click that reaches two widgets.
        const std::vector<std::string> expected =
            c.expected[0] ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(clicks, expected) << "at " << c.at.x << "," << c.at.y;
    }
}

TEST_F(UIPointer, GroupsAndFlagsDecideWhoMayTakeTheClick) {
    struct Case {
        const char* name;
        std::function<void(UIButton& below, UIButton& above, CanvasGroup& aboveGroup)> setUp;
        std::vector<std::string> expected;
    };
    // An empty expectation means the upper button swallows the click: it doesn't act, and the
    // press doesn't fall through to the one below. For the faint groups, 0.4 / 255 is under half a
    // colour step, while 0.05 is almost 13 steps and so still visible.
    const Case cases[] = {
        {"plain: the upper button", [](UIButton&, UIButton&, CanvasGroup&) {}, {"above"}},
        {"upper group lets the pointer through",
         [](UIButton&, UIButton&, CanvasGroup& g) { g.blocksRaycasts = false; },
         {"below"}},
        {"upper group not interactable still blocks",
         [](UIButton&, UIButton&, CanvasGroup& g) { g.interactable = false; },
         {}},
        {"upper button not interactable still blocks",
         [](UIButton&, UIButton& above, CanvasGroup&) { above.interactable = false; },
         {}},
        {"upper image not a raycast target",
         [](UIButton&, UIButton& above, CanvasGroup&) {
             // A button is a pointer handler: it stays a target without its graphic.
             above.GetComponent<UIImage>()->raycastTarget = false;
         },
         {"above"}},
        {"upper object switched off",
         [](UIButton&, UIButton& above, CanvasGroup&) { above.gameObject().SetActive(false); },
         {"below"}},
        // what is drawn and what is pressed are one: a group faded out of sight is not there
        {"upper group faded to nothing lets the pointer through",
         [](UIButton&, UIButton&, CanvasGroup& g) { g.alpha = 0.0f; },
         {"below"}},
        {"upper group fainter than one step of colour lets it through",
         [](UIButton&, UIButton&, CanvasGroup& g) { g.alpha = 0.4f / 255.0f; },
         {"below"}},
        {"upper group faint but drawn still takes the click",
         [](UIButton&, UIButton&, CanvasGroup& g) { g.alpha = 0.05f; },
         {"above"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        UIButton* below = Button("below", {}, {200, 200});
        // The group sits on a parent of the upper button, so its flags and alpha have to reach the
        // button through the hierarchy. Being made after "below", the holder's tree is drawn over
        // it.
        UIRect* holder = Box("holder", {}, {200, 200});
        CanvasGroup* group = holder->gameObject().AddComponent<CanvasGroup>();
        UIButton* above = Button("above", {}, {200, 200}, holder);
        c.setUp(*below, *above, *group);
        RunFrames(1);
        Click({640, 360});
        EXPECT_EQ(clicks, c.expected);
        Destroy(&below->gameObject());
        Destroy(&holder->gameObject());
        RunFrames(1);
    }
}

TEST_F(UIPointer, ClickNeedsPrimaryPressAndReleaseOverTheSameButton) {
    UIButton* b = Button("ok", {}, {200, 100});
    RunFrames(1);

    Click({640, 360}, 1);  // right button
    EXPECT_TRUE(clicks.empty());

    // Pressed on the button, released beside it: pressed look while held, no click.
    Input::SetMousePosition({640, 360});
    Input::SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_TRUE(b->IsPressed());
    // The button covers x 540 to 740 and y 310 to 410, so this point is well clear of it.
    Input::SetMousePosition({1000, 600});
    RunFrames(1);
    Input::SetMouseButton(0, false);
    RunFrames(1);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_TRUE(clicks.empty());

    // Press and release inside one frame still clicks, once.
    Input::SetMousePosition({640, 360});
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    // Both changes arrive before any frame has run, so comparing only the button's state at frame
    // ends would miss the press. The second frame would show up a click reported twice.
    RunFrames(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
}

TEST_F(UIPointer, ToggleFlipsOnClickAndShowsItsCheck) {
    UIRect* box = Image("sound", {}, {80, 80})->GetComponent<UIRect>();
    UIToggle* toggle = box->gameObject().AddComponent<UIToggle>();
    UIImage* check = Image("check", {}, {60, 60}, box);
    // The check covers the middle of the box, where the clicks land; it must not take them from
    // the toggle.
    check->raycastTarget = false;
    toggle->checkGraphic = check;
    std::vector<bool> heard;
    toggle->onValueChanged.push_back([&](bool on) { heard.push_back(on); });
    RunFrames(1);
    EXPECT_TRUE(check->enabled());
    Click({640, 360});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Click({640, 360});
    // The toggle starts on, so the two clicks report false, then true. This silent change adds no
    // third entry but still has to hide the check, and the click on the disabled toggle must not
    // turn it back on.
    toggle->SetIsOnWithoutNotify(false);
    toggle->interactable = false;
    Click({640, 360});
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check->enabled());
}

TEST_F(UIPointer, ButtonTintFollowsItsState) {
    UIButton* b = Button("b", {}, {200, 100});
    UIImage* img = b->GetComponent<UIImage>();
    DrawList list;
    // The tint is read after a draw, since that is when the button's current state has to show on
    // its image.
    auto tint = [&] {
        list.Clear();
        UICanvas::DrawAll(list, 1280, 720);
        return img->stateTint;
    };
    RunFrames(1);
    EXPECT_EQ(tint(), b->normalColor);
    Input::SetMousePosition({640, 360});
    Input::SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_EQ(tint(), b->pressedColor);
    Input::SetMouseButton(0, false);
    RunFrames(1);
    // No frame runs between this change and the draw, and the mouse is still over the button: the
    // disabled colour must appear at once and win over the hover colour.
    b->interactable = false;
    EXPECT_EQ(tint(), b->disabledColor);
}

TEST_F(UIPointer, DragHandsThePressFromAButtonToThePageBehindIt) {
    std::vector<std::string> log;
    UIRect* page = Box("page", {}, {600, 400});
    page->gameObject().AddComponent<UIImage>();
    // The page asks for drag events only, so a press over the button is left to the button, while
    // a drag can go to the page as its parent.
    auto* pager = page->gameObject().AddComponent<Recorder>(
        &log, kPointerBeginDrag | kPointerDrag | kPointerEndDrag);
    UIButton* b = Button("button", {}, {100, 100}, page);
    RunFrames(1);

    // A small wobble stays a click and never starts the drag.
    Input::SetMousePosition({640, 360});
    Input::SetMouseButton(0, true);
    RunFrames(1);
    // About 3.6 pixels from the press, too little to count as a drag; the 40 pixels of the swipe
    // below are enough.
    Input::SetMousePosition({643, 362});
    RunFrames(1);
    Input::SetMouseButton(0, false);
    RunFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
    EXPECT_TRUE(log.empty());

    // A swipe starting on the button drags the page; the button lets go without a click.
    clicks.clear();
    Input::SetMousePosition({640, 360});
    Input::SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_TRUE(b->IsPressed());
    // Still over the button, which spans x 590 to 690. It loses its pressed look because the page
    // takes over the drag, not because the pointer left it.
    Input::SetMousePosition({600, 360});
    RunFrames(1);
    EXPECT_FALSE(b->IsPressed());
    Input::SetMousePosition({500, 365});
    RunFrames(1);
    Input::SetMouseButton(0, false);
    RunFrames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"page:begin", "page:end"}));
    // The move that starts the drag also counts as a drag, so two moves make two; the release adds
    // none. The press position stays where the swipe began.
    EXPECT_EQ(pager->drags, 2);
    EXPECT_EQ(pager->last.position, (Vec2{500, 365}));
    EXPECT_EQ(pager->last.pressPosition, (Vec2{640, 360}));
}

TEST_F(UIPointer, EachFingerIsItsOwnPointer) {
    std::vector<std::string> log;
    UIRect* stick = Box("stick", {-400, 0}, {300, 300});
    auto* stickRec = stick->gameObject().AddComponent<Recorder>(&log, kPointerAll);
    UIRect* boost = Box("boost", {400, 0}, {200, 200});
    auto* boostRec = boost->gameObject().AddComponent<Recorder>(&log, kPointerDown | kPointerUp);
    RunFrames(1);

    Input::TouchDown(7, {240, 360});
    RunFrames(1);
    // Finger 7 has moved 60 pixels, which starts its drag in the same frame as finger 9 lands.
    // Neither may disturb the other, and each keeps its own id and press.
    Input::TouchMove(7, {300, 360});
    Input::TouchDown(9, {1040, 360});
    RunFrames(1);
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI(9));
    EXPECT_EQ(boostRec->last.pointerId, 9);
    EXPECT_EQ(boostRec->last.button, 0);
    Input::TouchUp(9, {1040, 360});
    Input::TouchMove(7, {320, 360});
    RunFrames(1);
    Input::TouchUp(7, {320, 360});
    RunFrames(1);

    // The stick gets a click although it was dragged: it handles both itself, and the finger lifts
    // over it. The end of the drag comes last, after up and click. The boost asked for down and up
    // only, so it logs no click.
    EXPECT_EQ(log, (std::vector<std::string>{"stick:down", "stick:begin", "boost:down", "boost:up",
                                             "stick:up", "stick:click", "stick:end"}));
    EXPECT_EQ(stickRec->last.pointerId, 7);
    EXPECT_EQ(stickRec->drags, 2);
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI(7));  // lifted: no longer a pointer

    Input::SetMousePosition({20, 20});
    // Without an id the question is about the mouse. No frame runs after either move, so the
    // answer must follow the position just set.
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());
    Input::SetMousePosition({1040, 360});
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI());
}

}  // namespace
}  // namespace Engine::Testing
