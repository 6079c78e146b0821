/*
 * Builds the arena's camera rig and content in a headless scene, then checks it from four sides:
 * how the camera hangs in the hierarchy, where the border collides, how the floor is set up, and
 * what the rendered pixels look like. Every test calls Build first, because the objects and
 * singletons it inspects come from there. The border is tested twice, by moving probes that record
 * their first trigger contact and by rays cast from the centre. The last test draws a real frame
 * offscreen and compares the brightness of vertical bands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/GameLayers.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SkinArt.h"
#include "game/snakes/SkinManager.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "tests/presentation/PresentationScene.h"

namespace Coilrush::Testing {
namespace {

using GC = GameController;
constexpr float kWallLine = 97.0f;  // the default field's edge, 93, plus the margin

// Runs outward at a snake's top speed and remembers where it first touched what.
class HeadProbe : public Engine::Component {
  public:
    Engine::Vec3 velocity{};
    // Doubles as the "has touched" flag: while it is empty the probe moves and listens, so a
    // collider with an empty tag would not stop it.
    std::string touchedTag;
    Engine::Vec3 touchedAt{};
    void Update() override {
        if (touchedTag.empty()) transform().localPosition += velocity * Engine::Time::deltaTime;
    }
    void OnTriggerEnter(Engine::Collider& other) override {
        if (!touchedTag.empty()) return;
        touchedTag = other.gameObject().tag;
        // The centre of the head, not the contact point, so it lies about the head's radius short
        // of the surface it met.
        touchedAt = transform().position();
    }
};

class GameArenaTest : public PresentationScene {
  protected:
    // Left to each test rather than to a set-up step, so that a test can save preferences before
    // the arena is built. The single frame at the end runs before any check looks at the result.
    void Build() {
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        cameraObject = &MakeGameSceneContext().camera.gameObject();
        BuildArenaContent();
        scene.EndBuild();
        RunFrames(1);
    }
    // Velocity is in units per second. The scene owns the object, so the returned pointer is good
    // only while that scene lives.
    HeadProbe* AddHead(Engine::Vec3 at, Engine::Vec3 velocity) {
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        Engine::GameObject* go = scene.CreateObject("Head");
        go->layer = kSnakeLayer;
        go->transform.localPosition = at;
        go->AddComponent<Engine::Collider>()->radius = 0.5f;
        auto* probe = go->AddComponent<HeadProbe>();
        probe->velocity = velocity;
        scene.EndBuild();
        return probe;
    }
    Engine::GameObject* cameraObject = nullptr;  // of the arena's shared start
};

TEST_F(GameArenaTest, CameraShakesBelowTheObjectThatFollows) {
    Build();
    ASSERT_NE(cameraObject, nullptr);
    auto* cam = cameraObject->GetComponent<Engine::Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(Engine::Camera::main(), cam);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 11.0f);
    ASSERT_TRUE(CameraShaker::instance);
    EXPECT_EQ(&CameraShaker::instance->gameObject(), cameraObject);
    ASSERT_TRUE(CameraController::instance);
    EXPECT_EQ(CameraController::instance->GetCamera(), cam);
    ASSERT_NE(cameraObject->transform.parent(), nullptr);
    EXPECT_EQ(&cameraObject->transform.parent()->gameObject(),
              &CameraController::instance->gameObject());
    EXPECT_FLOAT_EQ(CameraController::instance->BaseFov(), 11.0f);
}

TEST_F(GameArenaTest, HeadsTouchTheBorderBetweenTheFieldAndTheWall) {
    Build();
    struct Run {
        const char* name;
        Engine::Vec3 start, velocity;
        bool alongX;  // which coordinate reaches the wall
    };
    // Starts lie inside the field's edge at 93 and far from one another, so the heads can share
    // one arena. The corner run splits a speed of 8 over both axes (5.66 each): two seconds take
    // it from 88 to about 99.3, past the wall line at 97.
    const Run runs[] = {
        {"east", {88.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}, true},
        {"west, off the middle", {-88.0f, 41.3f, 0.0f}, {-8.0f, 0.0f, 0.0f}, true},
        {"north, near a corner", {-92.9f, 88.0f, 0.0f}, {0.0f, 8.0f, 0.0f}, false},
        {"south, between two spheres", {4.0f, -88.0f, 0.0f}, {0.0f, -8.0f, 0.0f}, false},
        {"north-east corner", {88.0f, 88.0f, 0.0f}, {5.66f, 5.66f, 0.0f}, true},
    };
    std::vector<HeadProbe*> heads;
    for (const Run& r : runs) heads.push_back(AddHead(r.start, r.velocity));
    RunFrames(120);  // 16 units at most: every head has reached the wall line
    for (std::size_t i = 0; i < heads.size(); ++i) {
        SCOPED_TRACE(runs[i].name);
        EXPECT_EQ(heads[i]->touchedTag, "Border");
        const float reached =
            std::fabs(runs[i].alongX ? heads[i]->touchedAt.x : heads[i]->touchedAt.y);
        EXPECT_GT(reached, GC::settings.maximumFieldX)
            << "touches inside the field where things spawn";
        // At 96.5 a head of radius 0.5 would already have its rim on the wall line.
        EXPECT_LT(reached, kWallLine - 0.5f) << "passes into the wall before touching it";
    }
}

TEST_F(GameArenaTest, RaysOnTheSnakeLayerSeeTheWallAllAround) {
    Build();
    Engine::PhysicsWorld::Instance().SyncTransforms();
    for (int deg = 0; deg < 360; deg += 15) {
        SCOPED_TRACE(deg);
        const float rad = static_cast<float>(deg) * 0.017453292f;
        const Engine::Vec3 dir{std::cos(rad), std::sin(rad), 0.0f};
        Engine::RaycastHit hit;
        ASSERT_TRUE(Engine::PhysicsWorld::Instance().Raycast({0.0f, 0.0f, 0.0f}, dir, 300.0f,
                                                             kSnakeLayerMask, hit));
        EXPECT_EQ(hit.gameObject()->tag, "Border");
        // The chain's inner face lies 95.5 out along an axis at a sphere and 95.9 between two;
        // a slanting ray meets it that far over the cosine of its angle to the axis.
        const float axis = std::max(std::fabs(dir.x), std::fabs(dir.y));
        // At 45 degrees the axis share is 0.707, so the hit must lie between about 134.9 and
        // 135.7; straight along an axis, between 95.4 and 96.0.
        EXPECT_GT(hit.distance, 95.4f / axis);
        EXPECT_LT(hit.distance, 95.9f / axis + 0.1f);
    }
}

TEST_F(GameArenaTest, FloorTilesTheFieldAndTakesTheSavedArenaSkin) {
    PreferenceStore::Instance().SetInt("SelectedPitSkinID", 2);
    Build();
    ASSERT_TRUE(SkinManager::instance);
    Engine::SpriteRenderer* floor = SkinManager::instance->gameBG.Get();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->sprite, SkinArt::FloorSprites()[2]);
    const Engine::TextureInfo* tex = Engine::TextureStore::Get(floor->sprite.texture);
    ASSERT_NE(tex, nullptr);
    EXPECT_TRUE(tex->repeat);
    const Engine::Vec3 size = floor->transform().lossyScale();
    EXPECT_GE(size.x, 2.0f * kWallLine);
    EXPECT_GE(size.y, 2.0f * kWallLine);
    // Tiled at about the size of a few snake heads, not stretched over the whole arena.
    const float tile = size.x / floor->tiling.x;
    // Size over tiling is the width of one repeat: a floor 194 units wide passes with roughly 13
    // to 48 repeats.
    EXPECT_GT(tile, 4.0f);
    EXPECT_LT(tile, 16.0f);
    EXPECT_EQ(static_cast<int>(SkinManager::instance->availableBackgrounds.size()),
              static_cast<int>(SkinArt::FloorSprites().size()));
}

// What a player sees standing at the east wall: the floor, the bright wall, and the dark beyond.
TEST_F(GameArenaTest, WallStandsOutBetweenTheFloorAndTheDarkBeyond) {
    Build();
    // Moves the followed parent, which carries the camera with it. No frame runs between this and
    // the drawing, so the controller gets no update in which to move away again.
    CameraController::instance->transform().SetPosition({kWallLine, 0.0f, 0.0f});
    constexpr int kW = 320, kH = 180;  // 180 / 22 units: about 8.2 px per unit
    const auto screen = MakeScreen(kW, kH);
    Engine::Renderer renderer;
    const Engine::DrawList& frame = renderer.BuildFrame();
    Engine::OffscreenCanvas canvas;
    Engine::Image img;
    std::string error;
    ASSERT_TRUE(canvas.Render(frame, renderer.ClearColor(), kW, kH, img, &error)) << error;

    auto luma = [&](int x, int y) {
        const std::uint8_t* p = img.At(x, y);
        return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
    };
    // Averages the columns between two world x positions, with the wall line at the middle column,
    // 160. For 85 to 93 that is columns 61 up to, but not including, 127. A band must span at
    // least one column, or the division is by zero.
    auto meanLuma = [&](float worldFrom, float worldTo) {
        const float ppu = kH / 22.0f;
        const int x0 = static_cast<int>(kW / 2 + (worldFrom - kWallLine) * ppu);
        const int x1 = static_cast<int>(kW / 2 + (worldTo - kWallLine) * ppu);
        float sum = 0.0f;
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 10; y < kH - 10; ++y, ++n) sum += luma(x, y);
        return sum / static_cast<float>(n);
    };
    // The three bands leave gaps on both sides of the wall, so its edges don't blur the averages.
    // All of them fit the view, which spans about 77 to 117.
    const float field = meanLuma(85.0f, 93.0f);
    const float wall = meanLuma(96.0f, 98.0f);
    const float beyond = meanLuma(101.0f, 115.0f);
    EXPECT_GT(wall, field * 1.5f) << "the wall should be the brightest band";
    EXPECT_GT(field, beyond) << "outside the arena should be darker than its floor";
    // An absolute limit on the 0 to 255 scale, since a bright floor alone would let a fairly
    // bright outside pass the comparison above.
    EXPECT_LT(beyond, 40.0f);
}

}  // namespace
}  // namespace Coilrush::Testing
