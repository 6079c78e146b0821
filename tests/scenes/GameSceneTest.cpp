// The whole arena scene as the game builds it, headless: the references that its builders wire
// between subsystems, checked where a missing or late one would only show in play.
#include <gtest/gtest.h>

#include "game/boosters/BoostersController.h"
#include "game/boosters/Minimap.h"
#include "game/input/IngameJoystick.h"
#include "game/match/CrownController.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/InitScene.h"
#include "game/shell/InitLoader.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UIRect.h"
#include "tests/match/MatchTestScene.h"

namespace Coilrush::Testing {
namespace {

class GameSceneTest : public MatchScene {
  protected:
    // The statics outlive a scene, so they are cleared here as well as in TearDown, and a test
    // starts the same whatever ran before it. Both scenes are registered because the load passes
    // through the boot before it reaches the arena.
    void SetUp() override {
        MatchScene::SetUp();
        BoostersController::ResetStatics();
        InitLoader::ResetStatics();
        RegisterInitScene();
        Engine::SceneManager::Register("Game", BuildGameScene);
    }
    void TearDown() override {
        MatchScene::TearDown();
        BoostersController::ResetStatics();
        InitLoader::ResetStatics();
    }

    // Opens the arena as a player's run does, through the boot; true once it is built.
    static bool OpenArena() {
        // A successful load doesn't mean that the arena stands yet, so up to 10 frames are given
        // for the controller to appear. The scene name is checked as well as the instance.
        if (!Engine::SceneManager::LoadSceneNow("Game")) return false;
        for (int i = 0; i < 10 && !GC::instance; ++i) RunFrames(1);
        return GC::instance && Engine::SceneManager::ActiveSceneName() == "Game";
    }

    template <class T>
    static T* Find() {
        return Engine::Scene::Current().FindObjectOfType<T>();
    }
};

TEST_F(GameSceneTest, TouchJoystickHidesUntilTheIntroStartsTheMatchThenShows) {
    // Set before the arena opens, since the touch controls are made during the build.
    Engine::Input::isMobilePlatform = true;
    ASSERT_TRUE(OpenArena());
    Engine::GameObject* joystick = Controller().joystickController.Get();
    ASSERT_NE(joystick, nullptr) << "the touch builder hands the controller its joystick";
    EXPECT_NE(joystick->GetComponent<IngameJoystick>(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(joystick->activeSelf()) << "shown before the match starts";

    int frames = 0;
    // Stops on the first frame that shows the joystick, so the panel check below looks at that
    // very moment. Running on would let a joystick that came too early pass.
    while (!joystick->activeSelf() && frames < 300) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(joystick->activeInHierarchy());
    const IntroLoadingController* intro = IntroLoadingController::instance.Get();
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->loadingPanel.Get()->activeSelf())
        << "shown by the intro's start of the match, not before the panel went";
}

TEST_F(GameSceneTest, MinimapCrownFollowsTheArenasCrownToTheLeader) {
    ASSERT_TRUE(OpenArena());
    Minimap* map = Find<Minimap>();
    CrownController* crown = Find<CrownController>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(crown, nullptr);
    // Compares identity, not just presence: the map must point at the crown that the arena moves.
    EXPECT_EQ(map->crown.Get(), crown);

    // The first leaderboard refresh, a second in, names a leader.
    int frames = 0;
    // 180 frames is three times the expected second, at 60 frames a second.
    while (!crown->target && frames < 180) {
        RunFrames(1);
        ++frames;
    }
    const Engine::GameObject* leader = crown->target.Get();
    ASSERT_NE(leader, nullptr);

    // The map is drawn straight into a local list with the same frame that gives the expected
    // spot, so both use one layout.
    const Engine::UIFrame frame = map->GetComponent<Engine::UIRect>()->ComputeFrame();
    Engine::DrawList list;
    map->Draw(list, frame, 1.0f);
    const Engine::Vec2 spot =
        map->WorldToScreen(leader->transform.position(), map->ArenaRect(frame));
    int crowns = 0;
    for (const Engine::DrawBatch& b : list.Batches()) {
        // The crown is recognised by its texture alone. Anything else drawn with that texture
        // would be counted too.
        if (b.texture != map->leaderSprite.texture) continue;
        // A quad takes six indices, so a batch of 12 would count as two crowns.
        crowns += static_cast<int>(b.indexCount / 6);
        const auto& v = list.Vertices();
        const int first = list.Indices()[b.firstIndex];
        // Vertices first and first + 2 are opposite corners of the batch's first quad, so their
        // average is its centre: corners at x 10 and 30 give 20.
        const float x = (v[first].x + v[first + 2].x) * 0.5f;
        const float y = (v[first].y + v[first + 2].y) * 0.5f;
        EXPECT_NEAR(x, spot.x, 0.5f);
        // Screen y grows downwards, so a smaller y is higher up.
        EXPECT_LT(y, spot.y) << "the crown sits over the leader's spot";
    }
    // Also catches a crown that was never drawn, in which case the loop above would have checked
    // nothing.
    EXPECT_EQ(crowns, 1);
}

}  // namespace
}  // namespace Coilrush::Testing
