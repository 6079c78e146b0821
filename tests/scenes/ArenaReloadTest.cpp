// The arena played match after match, as a long session or the soak runner plays it: each match
// must leave the engine's shared stores as it found them, or memory rises with every match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/Autopilot.h"
#include "game/match/GameController.h"
#include "game/scenes/Scenes.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/snakes/SnakeTestScene.h"

namespace Coilrush::Testing {
namespace {

constexpr int kMatches = 3;
constexpr int kFramesPerMatch = 4 * 60;

// What one match left behind once the arena was unloaded.
struct Leftovers {
    std::size_t objects = 0;
    std::size_t colliders = 0;
    std::size_t cells = 0;
    bool operator==(const Leftovers&) const = default;
};

void PrintTo(const Leftovers& l, std::ostream* os) {
    *os << "{objects " << l.objects << ", colliders " << l.colliders << ", cells " << l.cells
        << "}";
}

struct ReloadCase {
    const char* name;
    GameMode mode;
};

void PrintTo(const ReloadCase& c, std::ostream* os) {
    *os << c.name;
}

class ArenaReloadTest : public HeadlessFrame, public testing::WithParamInterface<ReloadCase> {};

TEST_P(ArenaReloadTest, EveryMatchLeavesTheSharedStoresAsTheFirstFoundThem) {
    Autopilot::enabled = true;
    PreferenceStore::Instance().SetInt("GameModeID", GetParam().mode);
    RegisterScenes();
    // Only what outlives every scene stays here: the boot's players and managers.
    Engine::SceneManager::Register("Bare", [] {});

    std::vector<Leftovers> after;
    for (int match = 0; match < kMatches; ++match) {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
        RunFrames(kFramesPerMatch);
        ASSERT_TRUE(GameController::state.isGameStarted) << "match " << match;
        const Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Instance();
        ASSERT_GT(physics.CellCount(), 0u) << "the arena's colliders fill the grid";

        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Bare"));
        RunFrames(1);
        after.push_back(
            {Engine::Scene::Live().ObjectCount(), physics.ColliderCount(), physics.CellCount()});
    }
    // No collider outlives the arena, so neither should the grid cells its snakes crossed.
    EXPECT_EQ(after.front(), (Leftovers{after.front().objects, 0, 0}));
    for (int match = 1; match < kMatches; ++match)
        EXPECT_EQ(after[match], after.front()) << "after match " << match + 1;
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaReloadTest,
                         testing::Values(ReloadCase{"Elimination", kEliminationMode},
                                         ReloadCase{"Endless", kEndlessMode}),
                         [](const testing::TestParamInfo<ReloadCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Coilrush::Testing
