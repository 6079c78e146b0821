// The game-over card as a player sees it: drawn off-screen by the renderer the screenshots and
// the software window use, on the screens players bring, from the frame it appears through its
// pop-in to when it stands still.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/match/GameController.h"
#include "game/match/GameoverPanel.h"
#include "game/scenes/Scenes.h"
#include "game/snakes/Snake.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

struct ScreenCase {
    const char* name;
    int width, height;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// A share of the pixels inside r (screen pixels, cut to the picture) that pass the test.
template <class Test>
float ShareOf(const Engine::Image& img, const Engine::Rect& r, Test test) {
    const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    const int x1 = std::min(img.width, static_cast<int>(r.x + r.w));
    const int y1 = std::min(img.height, static_cast<int>(r.y + r.h));
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all)
            if (test(img.At(x, y))) ++hits;
    return all > 0 ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
}

// The title's letters, white for a loss and gold for a win.
bool Bright(const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 150;
}
// The kit's green is deep enough for a white caption.
bool Green(const std::uint8_t* p) {
    return p[1] > 110 && p[1] > p[0] + 60 && p[1] > p[2] + 40;
}
bool Blue(const std::uint8_t* p) {
    return p[2] > 180 && p[2] > p[0] + 80;
}

Engine::Rect ScreenRectOf(const Engine::GameObject& go) {
    return go.GetComponent<Engine::UIRect>()->ScreenRect();
}

class GameoverPictureTest : public HeadlessFrame, public testing::WithParamInterface<ScreenCase> {
  protected:
    // A Timed match on this screen, running.
    void StartMatch() {
        screen_ = MakeScreen(GetParam().width, GetParam().height);
        RegisterScenes();
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        for (int f = 0; f < 600 && !GameController::state.isGameStarted; ++f) RunFrames(1);
        RunFrames(30);
    }
    // Ended by the player's death, until the card is up.
    static void EndMatchAndShowCard() {
        Engine::GameObject* player = GameController::GetMainPlayer();
        ASSERT_NE(player, nullptr);
        player->GetComponent<Snake>()->Die();
        const Engine::GameObject* panel = GameController::instance->gameoverPanel.Get();
        ASSERT_NE(panel, nullptr);
        for (int f = 0; f < 600 && !panel->activeInHierarchy(); ++f) RunFrames(1);
        ASSERT_TRUE(panel->activeInHierarchy());
    }
    std::unique_ptr<Engine::Backend> screen_;
};

TEST_P(GameoverPictureTest, CardIsDrawnInEveryFrameFromItsPopInOn) {
    const ScreenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    ASSERT_NO_FATAL_FAILURE(EndMatchAndShowCard());
    const Engine::GameObject* title = &GameoverPanel::instance->titleUI->gameObject();
    Engine::Renderer renderer;
    Engine::OffscreenCanvas canvas;
    Engine::Image img;
    std::string error;
    // The pop-in lasts 0.4 s; from a third of the way in the title must show in every frame.
    constexpr int kPopInFrames = 24, kSettledFrames = 40;
    for (int f = 1; f <= kSettledFrames; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f << " of the card");
        RunFrames(1);
        const Engine::DrawList& frame = renderer.BuildFrame();
        ASSERT_TRUE(canvas.Render(frame, renderer.ClearColor(), c.width, c.height, img, &error))
            << error;
        if (f >= kPopInFrames / 3) {
            EXPECT_GT(ShareOf(img, ScreenRectOf(*title), Bright), 0.05f) << "no title drawn";
        }
    }

    // Standing still: the title and both buttons in their colours.
    // the buttons keep these names: keyboard focus and --click find them by them
    const Engine::GameObject* restart = Engine::Scene::Current().Find("RestartButton");
    const Engine::GameObject* menu = Engine::Scene::Current().Find("MenuButton");
    ASSERT_NE(restart, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(ShareOf(img, ScreenRectOf(*restart), Green), 0.4f);
    EXPECT_GT(ShareOf(img, ScreenRectOf(*menu), Blue), 0.4f);
}

// The clock, the pause button, the score, the minimap, the leaderboard and the boosters would
// show around and through the card (at 1280x720 the clock sits above its title).
TEST_P(GameoverPictureTest, HudStepsAsideForTheCard) {
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    std::vector<const Engine::GameObject*> hud;
    for (const char* name :
         {"Minimap", "PauseButton", "Clock", "ScoreGroup", "Leaderboard", "BoosterButton0",
          "BoosterButton1", "BoosterButton2", "BoosterButton3"}) {
        hud.push_back(Engine::Scene::Current().Find(name));
        ASSERT_NE(hud.back(), nullptr) << name << " is not up while the match runs";
    }
    ASSERT_NO_FATAL_FAILURE(EndMatchAndShowCard());
    RunFrames(1);
    for (const Engine::GameObject* go : hud)
        EXPECT_FALSE(go->activeInHierarchy()) << go->name << " shows with the card";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GameoverPictureTest,
    testing::Values(ScreenCase{"Desktop1280x720", 1280, 720}, ScreenCase{"Phone390x844", 390, 844},
                    ScreenCase{"Phone390x700", 390, 700}, ScreenCase{"Phone410x844", 410, 844},
                    ScreenCase{"Landscape844x390", 844, 390},
                    ScreenCase{"SmallPhone360x640", 360, 640},
                    ScreenCase{"Phone390x844AtThreeDpr", 1170, 2532}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Coilrush
