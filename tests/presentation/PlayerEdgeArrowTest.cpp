// The arrow that finds the player's snake near the edges of the view: hidden while the head
// is well inside, shown inside the view and pointing at the head once it is near an edge or
// beyond it, hidden again when the match is over.
#include <gtest/gtest.h>

#include <cmath>

#include "game/match/GameController.h"
#include "game/presentation/PlayerEdgeArrow.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Vec3;

class EdgeArrowScene : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        Engine::Scene& scene = Engine::Scene::Current();
        arrow = scene.CreateObject("PlayerArrow");
        arrow->SetActive(false);
        marker = scene.CreateObject("PlayerEdgeArrow")->AddComponent<PlayerEdgeArrow>();
        marker->arrow = arrow->Ref();
        player = SpawnStillBot("Me", {}, 4, "PlayerBody");
        player->gameObject().tag = "PlayerHead";
        GameController::SetMainPlayer(&player->gameObject());
        RunFrames(1);
    }
    Engine::GameObject* arrow = nullptr;
    PlayerEdgeArrow* marker = nullptr;
    Snake* player = nullptr;
};

TEST_F(EdgeArrowScene, ShowsNearTheEdgesAndPointsAtTheHead) {
    // The camera at the origin sees 17.8 x 10 units each way from the middle.
    struct Case {
        const char* name;
        Vec3 head;
        bool shown;
    };
    const Case kCases[] = {
        {"the middle", {0.0f, 0.0f, 0.0f}, false},
        {"well inside", {12.0f, -6.0f, 0.0f}, false},
        {"near the right edge", {16.6f, 0.0f, 0.0f}, true},
        {"near the bottom", {0.0f, -9.2f, 0.0f}, true},
        {"off the top", {3.0f, 14.0f, 0.0f}, true},
        {"off the left, past the corner", {-30.0f, -20.0f, 0.0f}, true},
    };
    const Engine::Vec2 half = Engine::Camera::main()->HalfExtents();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        player->transform().SetPosition(c.head);
        RunFrames(1);
        ASSERT_EQ(marker->shown(), c.shown);
        if (!c.shown) continue;
        const Vec3 at = arrow->transform.position();
        EXPECT_LT(std::fabs(at.x), half.x);
        EXPECT_LT(std::fabs(at.y), half.y);
        // The picture points up when unrotated: turned, it points at the head.
        const float a = (arrow->transform.rotationZ() + 90.0f) * Engine::kDeg2Rad;
        const Vec3 toHead = Vec3{c.head.x - at.x, c.head.y - at.y, 0.0f}.Normalized();
        EXPECT_GT(std::cos(a) * toHead.x + std::sin(a) * toHead.y, 0.99f);
    }
    GameController::state.isGameFinished = true;
    RunFrames(1);
    EXPECT_FALSE(marker->shown()) << "no arrow over the game-over panel";
}

}  // namespace
}  // namespace Coilrush::Testing
