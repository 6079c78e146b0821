// Touch play in a headless arena built by the real builder, driven by simulated fingers and
// mouse buttons through Engine::Input: the floating joystick, the steering target it moves, the
// boost button, mouse play without a joystick, and the player's snake steered by touch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/input/IngameJoystick.h"
#include "game/input/JoystickPositionController.h"
#include "game/input/TouchDemoFinger.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/GameSceneParts.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRect.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Input;
using Engine::Vec2;
using Engine::Vec3;

// On a 1280 x 720 screen the interface is drawn at scale 1: the joystick's base has a radius
// of 115 pixels, and the boost button's centre is 104 pixels in from the bottom-right corner.
constexpr float kBaseRadius = 115.0f;
// The press sits well inside the left half of the screen. A ring of radius 115 around it spans 185
// to 415 across and 285 to 515 down, so it fits whole and its centre stays under the finger.
constexpr Vec2 kStickPress{300.0f, 400.0f};
constexpr Vec2 kBoostCentre{1176.0f, 616.0f};
constexpr std::int64_t kFinger = 1;
constexpr std::int64_t kSecondFinger = 2;

// Build must come first, because it fills the pointers below, and StillPlayer or SpawnPlayer comes
// next, because HelperOffset measures from the main player. After that, tests feed fingers through
// Down, Move and Up and read the result from the stick, the helper and GameController::state.
class TouchScene : public PlayerScene {
  protected:
    // The arena's controls as the match scene builds them, after the controller; the match
    // then starts as the intro panel would start it.
    void Build(bool touchDevice = true) {
        // The flag is set before anything is built. Build(false) gives the mouse layout, in which
        // the joystick's root stays inactive even after the match has started.
        Input::isMobilePlatform = touchDevice;
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        const GameSceneContext ctx = MakeGameSceneContext();
        // ctx is const, yet the address of its match fits a non-const pointer, so match is a
        // reference to a controller outside ctx. That is why gc does not point into this local.
        gc = &ctx.match;
        BuildTouchContent(ctx);
        scene.EndBuild();
        joystickRoot = FindAny("Joystick");
        stick = joystickRoot->GetComponent<IngameJoystick>();
        boost = FindAny("BoostButton");
        helper = scene.FindWithTag("JoystickPositionController");
        RunFrames(1);
        // The controls are hidden until the match starts, so a test that goes on to press the
        // stick or the boost button relies on this call and the frame after it.
        gc->StartTheGame();
        RunFrames(1);
    }
    // A still snake that the match takes for the player's.
    Snake* StillPlayer(Vec3 at = {}) {
        // Being named "Player" is not enough: the tag and SetMainPlayer make the match treat this
        // snake as its own. It stands still, so a change in HelperOffset comes from the steering
        // and not from the snake's travel.
        Snake* s = SpawnStillBot("Player", at, 6, "PlayerBody");
        s->gameObject().tag = "PlayerHead";
        GameController::SetMainPlayer(&s->gameObject());
        RunFrames(1);
        return s;
    }

    // Matches on the name alone and does not look at the active state, so it also returns controls
    // that are hidden. It returns the first match, or null when no object has the name.
    static Engine::GameObject* FindAny(const std::string& name) {
        for (Engine::GameObject* o : Engine::Scene::Current().Objects())
            if (o->name == name) return o;
        return nullptr;
    }

    // fingers: each call is followed by one frame, as real events arrive between frames
    static void Down(Vec2 at, std::int64_t finger = kFinger) {
        // The event is queued first and the frame then runs with it. Checks on the steering target
        // often add one more RunFrames(1), so that they hold whichever of the stick and the target
        // updates first within a frame.
        Input::TouchDown(finger, at);
        RunFrames(1);
    }
    static void Move(Vec2 at, std::int64_t finger = kFinger) {
        Input::TouchMove(finger, at);
        RunFrames(1);
    }
    static void Up(Vec2 at, std::int64_t finger = kFinger) {
        Input::TouchUp(finger, at);
        RunFrames(1);
    }

    // The result is in world units with y up, while finger positions are in pixels with y down, so
    // a drag of -115 in y shows here as +3. It dereferences the main player, so one must have been
    // set before the call.
    Vec2 HelperOffset() const {
        const Vec3 d =
            helper->transform.position() - GameController::GetMainPlayer()->transform.position();
        return {d.x, d.y};
    }
    // Uses activeInHierarchy, so it is also false when the base itself is active but the
    // joystick's root is not, as in mouse play.
    bool BaseShown() const { return stick->background->gameObject().activeInHierarchy(); }
    Vec2 BaseCentre() const {
        const Engine::Rect r = stick->background->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }

    // These point at objects the scene holds and are filled in by Build. A test that resets the
    // scene must call Build again before using them, as the sensitivity test does for each of its
    // cases.
    GameController* gc = nullptr;
    Engine::GameObject* joystickRoot = nullptr;
    IngameJoystick* stick = nullptr;
    Engine::GameObject* boost = nullptr;
    Engine::GameObject* helper = nullptr;
};

// Each axis is checked on its own. The default tolerance suits world units; checks on pixel
// positions pass half a pixel instead.
void ExpectNear(Vec2 got, Vec2 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

TEST_F(TouchScene, ControlsShowOnceTheMatchStarts) {
    // Repeats the building steps by hand because Build also starts the match, and this test has to
    // see the controls while they are still hidden.
    Input::isMobilePlatform = true;
    Engine::Scene& scene = Engine::Scene::Current();
    scene.BeginBuild();
    const GameSceneContext ctx = MakeGameSceneContext();
    gc = &ctx.match;
    BuildTouchContent(ctx);
    scene.EndBuild();
    RunFrames(3);
    // The touch builder gave the match controller its joystick, which it hid with the button.
    EXPECT_EQ(gc->joystickController, FindAny("Joystick")->Ref());
    EXPECT_FALSE(gc->joystickController.Get()->activeSelf());
    EXPECT_FALSE(FindAny("BoostButton")->activeSelf());

    gc->StartTheGame();
    RunFrames(1);
    EXPECT_TRUE(FindAny("BoostButton")->activeInHierarchy());
    auto* joystick = gc->joystickController.Get()->GetComponent<IngameJoystick>();
    EXPECT_FALSE(joystick->background->gameObject().activeSelf()) << "no finger, no base";

    gc->Gameover(0.0f);
    RunFrames(1);
    EXPECT_FALSE(gc->joystickController.Get()->activeSelf());
    EXPECT_FALSE(FindAny("BoostButton")->activeInHierarchy());
}

// A finger landing at the screen's edge, or under a notch or a home bar, gets the stick's ring
// as near as it shows whole inside the safe area; one well inside gets it right under it.
TEST_F(TouchScene, TheStickRingShowsWholeInsideTheSafeArea) {
    // Set before Build, so the interface is laid out with the insets already in place.
    Engine::Screen::SetSafeInsets({44.0f, 30.0f, 0.0f, 24.0f});
    Build();
    const Engine::ScreenInsets in = Engine::Screen::SafeInsetsPixels();
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    // Each point would push a ring centred on it off the screen. At (20, 360) its left side would
    // lie at 20 - 115 = -95, and at (300, 5) its top would lie at -110. All the points keep x
    // below 640, inside the stick's half.
    for (const Vec2 at : {Vec2{2.0f, 2.0f}, Vec2{2.0f, h - 2.0f}, Vec2{20.0f, 360.0f},
                          Vec2{500.0f, h - 10.0f}, Vec2{300.0f, 5.0f}}) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        Down(at);
        const Engine::Rect r = stick->background->ScreenRect();
        EXPECT_GE(r.x, in.left);
        EXPECT_GE(r.y, in.top);
        EXPECT_LE(r.x + r.w, w - in.right);
        EXPECT_LE(r.y + r.h, h - in.bottom);
        Up(at);
        RunFrames(10);
    }
    Down(kStickPress);
    const Engine::Rect r = stick->background->ScreenRect();
    EXPECT_NEAR(r.x + r.w * 0.5f, kStickPress.x, 1.0f);
    EXPECT_NEAR(r.y + r.h * 0.5f, kStickPress.y, 1.0f);
    Up(kStickPress);
    // The insets belong to Screen and not to the fixture, so the test puts the default back
    // itself. The checks above are EXPECTs, which do not return on failure, so this line is still
    // reached.
    Engine::Screen::SetSafeInsets({});
}

TEST_F(TouchScene, DragMovesTheTargetUpToThreeUnitsFromTheHead) {
    Build();
    // The head is away from the origin, so a target placed at the bare offset, without the head's
    // position added, would fail.
    StillPlayer({5.0f, -2.0f, 0.0f});
    struct Case {
        const char* name;
        Vec2 drag;  // screen pixels from the press, y down
        Vec2 offset;
    };
    // The expected offset is the drag divided by 115, cut to length 1, times 3, with y negated.
    // Half way, 57.5 / 115 * 3 = 1.5. The last drag is (-69, 92), whose length is exactly 115, so
    // it gives (-0.6, -0.8) * 3 = (-1.8, -2.4).
    const Case cases[] = {
        {"full right", {kBaseRadius, 0.0f}, {3.0f, 0.0f}},
        {"past the rim clamps", {3.0f * kBaseRadius, 0.0f}, {3.0f, 0.0f}},
        {"half way right", {kBaseRadius * 0.5f, 0.0f}, {1.5f, 0.0f}},
        {"up", {0.0f, -kBaseRadius}, {0.0f, 3.0f}},
        {"down and left", {-kBaseRadius * 0.6f, kBaseRadius * 0.8f}, {-1.8f, -2.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Down(kStickPress);
        EXPECT_TRUE(BaseShown());
        ExpectNear(BaseCentre(), kStickPress);
        Move(kStickPress + c.drag);
        RunFrames(1);
        ExpectNear(HelperOffset(), c.offset);
        Up(kStickPress + c.drag);
        EXPECT_FALSE(BaseShown());
    }
}

TEST_F(TouchScene, ReleaseAndRestKeepTheLastDirection) {
    Build();
    StillPlayer();
    Down(kStickPress);
    Move(kStickPress + Vec2{kBaseRadius, 0.0f});
    Up(kStickPress + Vec2{kBaseRadius, 0.0f});
    // Twenty frames without a finger would show a target that drifts back or fades after the
    // release.
    RunFrames(20);
    ExpectNear(HelperOffset(), {3.0f, 0.0f});

    // A new finger elsewhere that does not move reads zero: the direction holds.
    const Vec2 elsewhere{150.0f, 250.0f};
    Down(elsewhere);
    RunFrames(20);
    EXPECT_TRUE(BaseShown());
    ExpectNear(BaseCentre(), elsewhere);
    // The stick reads zero here while the target stays three units to the right, so the held
    // direction is kept on the target's side and not in the stick.
    EXPECT_EQ(stick->Direction(), (Vec2{0.0f, 0.0f}));
    ExpectNear(HelperOffset(), {3.0f, 0.0f});

    // A small wobble inside the dead zone holds it too; a real push replaces it.
    Move(elsewhere + Vec2{4.0f, 3.0f});
    // The wobble is 5 pixels long, a 3-4-5 triangle, and the usual dead zone reaches 11.5 pixels.
    ExpectNear(HelperOffset(), {3.0f, 0.0f});
    Move(elsewhere + Vec2{0.0f, kBaseRadius});
    RunFrames(1);
    ExpectNear(HelperOffset(), {0.0f, -3.0f});
    Up(elsewhere + Vec2{0.0f, kBaseRadius});
}

TEST_F(TouchScene, StartDirectionIsRandomWithinHalfAUnitPerAxis) {
    Build();
    StillPlayer();
    RunFrames(2);
    // Read before any finger has touched the screen, so this is the direction the controller chose
    // for itself.
    const Vec2 start = helper->GetComponent<JoystickPositionController>()->steeringDirection();
    EXPECT_LE(std::fabs(start.x), 0.5f);
    EXPECT_LE(std::fabs(start.y), 0.5f);
    // A zero direction would put the target on the head itself and leave nothing to steer toward.
    EXPECT_GT(start.Length(), 0.0f);
    // The start direction is scaled by 3 but not stretched to full length, so each axis of the
    // offset is at most 1.5 units.
    ExpectNear(HelperOffset(), start * 3.0f);
}

TEST_F(TouchScene, OtherMouseButtonsDoNothing) {
    Build();
    StillPlayer();
    // Nothing has steered yet, so this is the random start offset. It has to be recorded, because
    // it cannot be written down as a constant.
    const Vec2 before = HelperOffset();
    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        for (Vec2 at : {kStickPress, kBoostCentre}) {
            Input::SetMousePosition(at);
            Input::SetMouseButton(button, true);
            RunFrames(1);
            // The pointer moves by a full radius on both axes while the button is down, which
            // would count as a drag up and right if the stick had taken the press.
            Input::SetMousePosition(at + Vec2{kBaseRadius, -kBaseRadius});
            RunFrames(3);
            EXPECT_FALSE(BaseShown());
            EXPECT_EQ(stick->Direction(), (Vec2{0.0f, 0.0f}));
            EXPECT_FALSE(GameController::state.speedBoostButtonIsPressed);
            Input::SetMouseButton(button, false);
            RunFrames(1);
        }
    }
    ExpectNear(HelperOffset(), before);
}

TEST_F(TouchScene, TargetStaysStillBeforeTheMatchStartsAndAfterItEnds) {
    Build();
    Snake* player = StillPlayer();
    Down(kStickPress);
    Move(kStickPress + Vec2{kBaseRadius, 0.0f});
    RunFrames(1);
    // The target's world position, three units right of the player at the origin. It is compared
    // exactly below, because a target that is not updated keeps the very same value.
    const Vec3 parked = helper->transform.position();

    struct Case {
        const char* name;
        bool started, finished;
    };
    // One case fails only the started condition and the other only the finished one, so each is
    // shown to stop the target by itself. The player is moved as well, since a target still
    // following would move with it.
    for (const Case c : {Case{"not started", false, false}, Case{"finished", true, true}}) {
        SCOPED_TRACE(c.name);
        GameController::state.isGameStarted = c.started;
        GameController::state.isGameFinished = c.finished;
        player->transform().SetPosition({10.0f, 10.0f, 0.0f});
        Move(kStickPress + Vec2{0.0f, -kBaseRadius});
        RunFrames(2);
        EXPECT_EQ(helper->transform.position(), parked);
    }
    // The finger has been down all along. Once the match runs again, one frame is enough for the
    // target to take both the player's new position and the upward drag made while it was parked.
    GameController::state.isGameStarted = true;
    GameController::state.isGameFinished = false;
    RunFrames(1);
    ExpectNear(HelperOffset(), {0.0f, 3.0f});
}

TEST_F(TouchScene, BoostButtonHoldsTheBoostWhileTheStickSteers) {
    Build();
    StillPlayer();
    ASSERT_TRUE(boost->activeInHierarchy());
    Down(kBoostCentre);
    EXPECT_TRUE(GameController::state.speedBoostButtonIsPressed);
    // A second finger steers while the first holds the boost.
    Down(kStickPress, kSecondFinger);
    // The second finger is passed by its own id. Without the argument the call would move kFinger,
    // which is holding the boost button.
    Move(kStickPress + Vec2{0.0f, kBaseRadius}, kSecondFinger);
    RunFrames(1);
    EXPECT_TRUE(GameController::state.speedBoostButtonIsPressed);
    ExpectNear(HelperOffset(), {0.0f, -3.0f});
    Up(kBoostCentre);
    EXPECT_FALSE(GameController::state.speedBoostButtonIsPressed);
    Up(kStickPress, kSecondFinger);
    EXPECT_FALSE(GameController::state.speedBoostButtonIsPressed);
}

// Two thumbs: one on the stick, one on the boost button, pressed and lifted in any order.
// Each step is one finger event and two frames; then the steering offset and the boost.
enum class Act { Down, Move, Up };

struct ThumbStep {
    Act act;
    std::int64_t finger;
    Vec2 at;
    Vec2 offset;  // of the steering target from the head, world units
    bool boost;
};

struct ThumbCase {
    const char* name;
    std::vector<ThumbStep> steps;
};

// GoogleTest finds this through the parameter's namespace and prints the case's name in place of
// the struct's raw bytes, so it has to stay in the same namespace as ThumbCase.
void PrintTo(const ThumbCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoThumbTest : public TouchScene, public testing::WithParamInterface<ThumbCase> {};

constexpr Vec2 kRight{kBaseRadius, 0.0f};
// Pixels count downward, so this negative y means up and gives a target offset of +3 in y.
constexpr Vec2 kUp{0.0f, -kBaseRadius};
constexpr Vec2 kDown{0.0f, kBaseRadius};
constexpr Vec2 kOtherStickPress{150.0f, 250.0f};
constexpr std::int64_t kThirdFinger = 3;
// Offsets are at most 3 units long, so this value cannot collide with a real expectation.
constexpr Vec2 kUnsteered{1e9f, 1e9f};  // not steered yet: the random start, not checked

TEST_P(TwoThumbTest, EachThumbKeepsItsOwnControl) {
    Build();
    StillPlayer();
    int n = 0;
    for (const ThumbStep& step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        if (step.act == Act::Down) Down(step.at, step.finger);
        if (step.act == Act::Move) Move(step.at, step.finger);
        if (step.act == Act::Up) Up(step.at, step.finger);
        // Down, Move and Up have already run one frame, and this is the second one that each step
        // is given.
        RunFrames(1);
        // Pressing the stick without dragging reads zero, so steps before the first drag still
        // have the random start offset and carry kUnsteered. Their boost state is checked all the
        // same.
        if (step.offset != kUnsteered) ExpectNear(HelperOffset(), step.offset);
        EXPECT_EQ(GameController::state.speedBoostButtonIsPressed, step.boost);
    }
}

// The boost must count fingers separately: in the last case it stays on when the first of two
// lifts. In the case before it, a finger landing on the stick's half while another holds the stick
// changes nothing, even when dragged. The names become part of the test names, so they must be
// unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, TwoThumbTest,
    testing::Values(
        ThumbCase{"BoostFirstThenTheStickSteersAndOutlastsIt",
                  {{Act::Down, kFinger, kBoostCentre, kUnsteered, true},
                   {Act::Down, kSecondFinger, kStickPress, kUnsteered, true},
                   {Act::Move, kSecondFinger, kStickPress + kDown, {0.0f, -3.0f}, true},
                   {Act::Up, kFinger, kBoostCentre, {0.0f, -3.0f}, false},
                   {Act::Move, kSecondFinger, kStickPress + kRight, {3.0f, 0.0f}, false},
                   {Act::Up, kSecondFinger, kStickPress + kRight, {3.0f, 0.0f}, false}}},
        ThumbCase{"StickFirstThenBoostWhileSteering",
                  {{Act::Down, kFinger, kStickPress, kUnsteered, false},
                   {Act::Move, kFinger, kStickPress + kRight, {3.0f, 0.0f}, false},
                   {Act::Down, kSecondFinger, kBoostCentre, {3.0f, 0.0f}, true},
                   {Act::Move, kFinger, kStickPress + kUp, {0.0f, 3.0f}, true},
                   {Act::Up, kFinger, kStickPress + kUp, {0.0f, 3.0f}, true},
                   {Act::Up, kSecondFinger, kBoostCentre, {0.0f, 3.0f}, false}}},
        ThumbCase{"SteeringThumbLiftedAndPutBackWhileBoosting",
                  {{Act::Down, kFinger, kStickPress, kUnsteered, false},
                   {Act::Move, kFinger, kStickPress + kRight, {3.0f, 0.0f}, false},
                   {Act::Down, kSecondFinger, kBoostCentre, {3.0f, 0.0f}, true},
                   {Act::Up, kFinger, kStickPress + kRight, {3.0f, 0.0f}, true},
                   {Act::Down, kThirdFinger, kOtherStickPress, {3.0f, 0.0f}, true},
                   {Act::Move, kThirdFinger, kOtherStickPress + kDown, {0.0f, -3.0f}, true},
                   {Act::Up, kThirdFinger, kOtherStickPress + kDown, {0.0f, -3.0f}, true},
                   {Act::Up, kSecondFinger, kBoostCentre, {0.0f, -3.0f}, false}}},
        ThumbCase{"ASecondFingerOnTheSticksHalfDoesNotTakeItOver",
                  {{Act::Down, kFinger, kStickPress, kUnsteered, false},
                   {Act::Move, kFinger, kStickPress + kRight, {3.0f, 0.0f}, false},
                   {Act::Down, kSecondFinger, kOtherStickPress, {3.0f, 0.0f}, false},
                   {Act::Move, kSecondFinger, kOtherStickPress + kDown, {3.0f, 0.0f}, false},
                   {Act::Up, kSecondFinger, kOtherStickPress + kDown, {3.0f, 0.0f}, false},
                   {Act::Move, kFinger, kStickPress + kUp, {0.0f, 3.0f}, false},
                   {Act::Up, kFinger, kStickPress + kUp, {0.0f, 3.0f}, false}}},
        ThumbCase{"TwoFingersOnTheBoostHoldItUntilBothLift",
                  {{Act::Down, kFinger, kBoostCentre, kUnsteered, true},
                   {Act::Down, kSecondFinger, kBoostCentre + Vec2{20.0f, 0.0f}, kUnsteered, true},
                   {Act::Up, kFinger, kBoostCentre, kUnsteered, true},
                   {Act::Up, kSecondFinger, kBoostCentre, kUnsteered, false}}}),
    [](const testing::TestParamInfo<ThumbCase>& info) { return std::string(info.param.name); });

TEST_F(TouchScene, MousePlayNeverShowsTheJoystick) {
    Build(false);
    StillPlayer();
    EXPECT_EQ(GameController::state.controlType, 1);
    // The match has been started by now, so this shows that the start does not bring the joystick
    // up in mouse play.
    EXPECT_FALSE(joystickRoot->activeSelf());
    EXPECT_FALSE(boost->activeInHierarchy());
    Input::SetMousePosition(kStickPress);
    Input::SetMouseButton(0, true);
    RunFrames(2);
    EXPECT_FALSE(BaseShown());
    Input::SetMouseButton(0, false);
    RunFrames(1);
}

TEST_F(TouchScene, FingerSteersThePlayersSnake) {
    Build();
    // A real, moving player this time, so the whole path from finger to target to the snake's own
    // turning is run.
    PlayerController* player = SpawnPlayer();
    RunFrames(2);
    // Stops the test at once if another snake is the main player, since the target would then
    // follow that one and the headings below would mean nothing.
    ASSERT_EQ(GameController::GetMainPlayer(), &player->gameObject());
    // Brings the rotation into 0 to 360. fmod keeps the sign, so a rotation of -270 stays -270 and
    // then becomes 90. The headings checked, 90 and 180, lie far from the wrap at 0.
    auto heading = [&] {
        float deg = std::fmod(player->transform().rotationZ(), 360.0f);
        return deg < 0.0f ? deg + 360.0f : deg;
    };

    // Up, then let go: the snake turns up and keeps heading up.
    Down(kStickPress);
    Move(kStickPress + Vec2{0.0f, -kBaseRadius});
    RunFrames(90);
    EXPECT_NEAR(heading(), 90.0f, 3.0f);
    Up(kStickPress + Vec2{0.0f, -kBaseRadius});
    const float yAtRelease = player->transform().position().y;
    RunFrames(60);
    EXPECT_NEAR(heading(), 90.0f, 3.0f);
    // The heading alone could hold on a snake that had stopped, so the distance travelled after
    // the release is checked too.
    EXPECT_GT(player->transform().position().y, yAtRelease + 3.0f);

    // A new touch pushed left turns it round.
    Down(kStickPress);
    Move(kStickPress + Vec2{-kBaseRadius, 0.0f});
    RunFrames(120);
    EXPECT_NEAR(heading(), 180.0f, 3.0f);
    Up(kStickPress + Vec2{-kBaseRadius, 0.0f});
}

TEST_F(TouchScene, DemoFingerHoldsTheStickWhileTheMatchRuns) {
    // Set before Build, so the demo finger is already enabled when the scene is made.
    TouchDemoFinger::enabled = true;
    Build();
    StillPlayer();
    RunFrames(30);
    EXPECT_TRUE(BaseShown());
    EXPECT_GT(stick->Direction().Length(), 0.5f);
    // The test sends no touch of its own, so the single touch listed is the demo finger's,
    // reported through the same Input the other tests feed.
    EXPECT_EQ(Input::Touches().size(), 1u);

    gc->Gameover(0.0f);
    RunFrames(2);
    EXPECT_TRUE(Input::Touches().empty()) << "the finger lifts with the joystick";
}

// ---- the player's touch settings ----

struct LayoutCase {
    const char* name;
    // Keys and values stored before the scene is built. An empty list leaves the defaults in
    // force.
    std::vector<std::pair<const char*, int>> prefs;
    Vec2 boostCentre;          // screen pixels
    float stickFrom, stickTo;  // the joystick's area across the screen, pixels
    float baseRadius;          // pixels
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchLayoutTest : public TouchScene, public testing::WithParamInterface<LayoutCase> {};

TEST_P(TouchLayoutTest, SettingsPlaceAndSizeTheControls) {
    const LayoutCase& c = GetParam();
    // Has to come before Build, so the controls are laid out with the settings already stored.
    for (const auto& [key, value] : c.prefs) PreferenceStore::Instance().SetInt(key, value);
    Build();
    StillPlayer();
    const Engine::Rect b = boost->GetComponent<Engine::UIRect>()->ScreenRect();
    ExpectNear({b.x + b.w * 0.5f, b.y + b.h * 0.5f}, c.boostCentre, 0.5f);
    const Engine::Rect area = joystickRoot->GetComponent<Engine::UIRect>()->ScreenRect();
    EXPECT_NEAR(area.x, c.stickFrom, 0.5f);
    EXPECT_NEAR(area.x + area.w, c.stickTo, 0.5f);
    EXPECT_NEAR(stick->background->ScreenRect().w * 0.5f, c.baseRadius, 0.5f);
    // The press lands in the stick's area and is the stick's, not the boost button's.
    const Vec2 press{(c.stickFrom + c.stickTo) * 0.5f, 300.0f};
    Down(press);
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_FALSE(GameController::state.speedBoostButtonIsPressed);
    Up(press);
}

// These names hold spaces, which GoogleTest does not accept in test names, so there is no name
// function: the tests are numbered and PrintTo shows the name. Left-handed play mirrors the button
// to 1280 - 1176 = 104, a size of 150 gives 172.5 pixels, and the stored 900 falls back to 115 and
// is not cut to a largest size.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchLayoutTest,
    testing::Values(LayoutCase{"as it always was", {}, kBoostCentre, 0.0f, 640.0f, kBaseRadius},
                    LayoutCase{"left-handed swaps the sides",
                               {{"LeftHandedControls", 1}},
                               {1280.0f - kBoostCentre.x, kBoostCentre.y},
                               640.0f,
                               1280.0f,
                               kBaseRadius},
                    LayoutCase{"a larger stick",
                               {{"JoystickSize", 150}},
                               kBoostCentre,
                               0.0f,
                               640.0f,
                               kBaseRadius * 1.5f},
                    LayoutCase{"following the finger takes the whole screen",
                               {{"TouchSteering", 1}},
                               kBoostCentre,
                               0.0f,
                               1280.0f,
                               kBaseRadius},
                    LayoutCase{"a stored size out of range plays the usual size",
                               {{"JoystickSize", 900}},
                               kBoostCentre,
                               0.0f,
                               640.0f,
                               kBaseRadius}));

TEST_F(TouchScene, SensitivitySetsHowSmallADragSteers) {
    // The table fits a dead zone of 11.5 pixels times 100 / sensitivity. At 200 that is 5.75, so a
    // drag of 8 steers; at 50 it is 23, so 16 does not and 30 does.
    struct Case {
        int sensitivity;
        float drag;  // pixels to the right
        bool steers;
    };
    // The usual stick ignores drags inside a tenth of its radius (11.5 px).
    const Case kCases[] = {{100, 8.0f, false},
                           {100, 16.0f, true},
                           {200, 8.0f, true},
                           {50, 16.0f, false},
                           {50, 30.0f, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("sensitivity " + std::to_string(c.sensitivity) + ", drag " +
                     std::to_string(c.drag));
        // GoogleTest calls SetUp once per test, so each case after the first needs this reset to
        // start from a fresh scene. The setting is written after the reset and before Build.
        ResetAll();
        SetUp();
        PreferenceStore::Instance().SetInt("JoystickSensitivity", c.sensitivity);
        Build();
        StillPlayer();
        // Heading up first, then a small drag to the right.
        Down(kStickPress);
        Move(kStickPress + Vec2{0.0f, -kBaseRadius});
        Up(kStickPress + Vec2{0.0f, -kBaseRadius});
        Down(kStickPress);
        Move(kStickPress + Vec2{c.drag, 0.0f});
        RunFrames(1);
        // The direction is what steers; the target's distance follows the deflection.
        const Vec2 offset = HelperOffset();
        // Only the direction is compared, as a short drag may leave the target close to the head.
        // The length is not zero, because the upward drag has already set an offset that an
        // ignored drag leaves in place.
        ExpectNear(offset / offset.Length(), c.steers ? Vec2{1.0f, 0.0f} : Vec2{0.0f, 1.0f});
        Up(kStickPress + Vec2{c.drag, 0.0f});
    }
}

TEST_F(TouchScene, FollowingTheFingerSteersTowardWhereItIs) {
    PreferenceStore::Instance().SetInt("TouchSteering", 1);
    Build();
    StillPlayer({2.0f, 1.0f, 0.0f});
    // The camera at the origin shows 36 pixels a unit: the head is at (712, 324) on screen.
    const Vec2 head{640.0f + 72.0f, 360.0f - 36.0f};
    struct Case {
        const char* name;
        Vec2 finger;
        Vec2 offset;
    };
    // Only the direction from the head to the finger counts: 200 and 300 pixels both give 3 units,
    // and (-60, 80), which is 100 long, gives (-0.6, -0.8) * 3. The order matters, since the case
    // on the head expects the upward direction left by the case before it.
    const Case kCases[] = {
        {"right of the head", head + Vec2{200.0f, 0.0f}, {3.0f, 0.0f}},
        {"above it, far off", head + Vec2{0.0f, -300.0f}, {0.0f, 3.0f}},
        {"on the head keeps the last direction", head, {0.0f, 3.0f}},
        {"down and left", head + Vec2{-60.0f, 80.0f}, {-1.8f, -2.4f}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Down(c.finger);
        EXPECT_FALSE(BaseShown()) << "no stick to show";
        RunFrames(1);
        ExpectNear(HelperOffset(), c.offset, 0.02f);
        Up(c.finger);
        RunFrames(1);
        ExpectNear(HelperOffset(), c.offset, 0.02f);  // lifting keeps the direction
    }
    // The boost button still answers over the steering area.
    Down(kBoostCentre, kSecondFinger);
    // In this mode the steering area spans the full width, so it also covers the button, and the
    // button must still get the press.
    EXPECT_TRUE(GameController::state.speedBoostButtonIsPressed);
    Up(kBoostCentre, kSecondFinger);
}

}  // namespace
}  // namespace Coilrush::Testing
