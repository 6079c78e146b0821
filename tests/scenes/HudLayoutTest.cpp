// The arena HUD laid out on the screens players bring, from a desktop window to a phone held
// either way: the top row (minimap, pause button, clock, score, leaderboard), the booster
// buttons all stay on screen and clear of each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/GameController.h"
#include "game/scenes/Scenes.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRect.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

// One screen to lay the HUD out on; the name labels the case in the test's output.
struct ScreenCase {
    const char* name;
    int width, height;
};

// GoogleTest finds this by argument type and uses it to print the parameter; otherwise it would
// dump the struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// Scene object names to look up. Their order matters: the rectangles are collected in the same
// order, so one index serves both in the failure messages.
const char* const kElements[] = {
    "Minimap",        "PauseButton",    "Clock",          "ScoreGroup",     "Leaderboard",
    "BoosterButton0", "BoosterButton1", "BoosterButton2", "BoosterButton3",
};

// The comparisons are strict, so rectangles that only touch don't overlap: one from x 0 to 10 and
// another starting at 10 fail 10 < 10.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const Engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
           " x " + std::to_string(r.h) + ")";
}

class HudLayoutTest : public HeadlessFrame, public testing::WithParamInterface<ScreenCase> {};

TEST_P(HudLayoutTest, TopRowAndBoosterButtonsStayOnScreenAndApart) {
    const ScreenCase& c = GetParam();
    // Made before the scene loads, so that the arena is built for this size, and kept in a local
    // so that it lasts until the test ends.
    const auto screen = MakeScreen(c.width, c.height);
    Engine::Input::isMobilePlatform = true;  // a phone's HUD, touch controls included
    RegisterScenes();
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    // as a player sees it once the intro has started the match
    for (int f = 0; f < 600 && !GameController::state.isGameStarted; ++f) RunFrames(1);
    // The wait above also ends when its 600 frames run out, so this tells a started match from a
    // timeout.
    ASSERT_TRUE(GameController::state.isGameStarted);
    RunFrames(1);

    std::vector<Engine::Rect> rects;
    for (const char* name : kElements) {
        const Engine::GameObject* go = Engine::Scene::Current().Find(name);
        // Fatal, like the check on the UIRect below, because the pointer is followed next and a
        // skipped element would shift the indices against kElements.
        ASSERT_NE(go, nullptr) << name;
        const auto* rect = go->GetComponent<Engine::UIRect>();
        ASSERT_NE(rect, nullptr) << name;
        rects.push_back(rect->ScreenRect());
    }
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Engine::Rect& r = rects[i];
        // Edges are inclusive: on a 1280 wide screen, an element at x 1270 with width 10 ends at
        // 1280 and still passes.
        EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= w && r.y + r.h <= h)
            << kElements[i] << " leaves the screen: " << Describe(r);
        // Starting at i + 1 compares each pair once and never an element with itself: 36 pairs for
        // the nine elements.
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(r, rects[j])) << kElements[i] << " " << Describe(r) << " overlaps "
                                               << kElements[j] << " " << Describe(rects[j]);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         testing::Values(ScreenCase{"Desktop1280x720", 1280, 720},
                                         ScreenCase{"Portrait720x1280", 720, 1280},
                                         ScreenCase{"PhonePortrait390x844", 390, 844},
                                         ScreenCase{"SmallPhone360x640", 360, 640},
                                         ScreenCase{"PhoneLandscape844x390", 844, 390}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the list and made of letters, digits and underscores only.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Coilrush
