// The registry of snakes that the leaderboard and the bots read: it follows snakes as they are
// made and removed, in creation order, counts only those that take part, and names the snake on
// an object without looking at the object's components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/snakes/SnakeRegistry.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

class SnakeRegistryTest : public PlayerScene {
  protected:
    static std::vector<std::string> LiveNames() {
        std::vector<Snake*> live;
        SnakeRegistry::Live(live);
        std::vector<std::string> names;
        for (const Snake* s : live) names.push_back(s->gameObject().name);
        return names;
    }
    static std::size_t Known() { return SnakeRegistry::All().size(); }
};

using Names = std::vector<std::string>;

TEST_F(SnakeRegistryTest, SnakesJoinAsTheyAreMadeAndLeaveAsTheyGo) {
    ASSERT_EQ(Known(), 0u);
    Snake* a = SpawnStillBot("A", {0.0f, 0.0f, 0.0f}, 3);
    Snake* b = SpawnStillBot("B", {0.0f, 5.0f, 0.0f}, 3);
    SpawnStillBot("C", {0.0f, 10.0f, 0.0f}, 3);
    RunFrames(1);
    EXPECT_EQ(LiveNames(), (Names{"A", "B", "C"}));

    b->Die();
    EXPECT_EQ(LiveNames(), (Names{"A", "C"})) << "a dying snake no longer takes part";
    EXPECT_EQ(Known(), 3u) << "it is freed at the frame's end";
    RunFrames(1);
    EXPECT_EQ(Known(), 2u);

    // A replacement comes after the snakes made before it.
    SpawnStillBot("D", {0.0f, 15.0f, 0.0f}, 3);
    RunFrames(1);
    EXPECT_EQ(LiveNames(), (Names{"A", "C", "D"}));

    Engine::Destroy(&a->gameObject());
    RunFrames(1);
    EXPECT_EQ(LiveNames(), (Names{"C", "D"}));
    EXPECT_EQ(Known(), 2u);
}

TEST_F(SnakeRegistryTest, OnlySnakesThatTakePartAreLive) {
    struct Case {
        const char* what;
        void (*leave)(Snake&);
        void (*rejoin)(Snake&);
    };
    const Case cases[] = {
        {"its object inactive", [](Snake& s) { s.gameObject().SetActive(false); },
         [](Snake& s) { s.gameObject().SetActive(true); }},
        {"the snake disabled", [](Snake& s) { s.SetEnabled(false); },
         [](Snake& s) { s.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAll();
        SetUp();
        SpawnStillBot("A", {}, 3);
        Snake* b = SpawnStillBot("B", {0.0f, 5.0f, 0.0f}, 3);
        RunFrames(1);
        c.leave(*b);
        EXPECT_EQ(LiveNames(), (Names{"A"}));
        EXPECT_EQ(Known(), 2u);
        c.rejoin(*b);
        EXPECT_EQ(LiveNames(), (Names{"A", "B"}));
    }
}

TEST_F(SnakeRegistryTest, AnObjectNamesItsSnakeOnlyWhileThatSnakeLives) {
    Snake* a = SpawnStillBot("A", {}, 3);
    Snake* b = SpawnStillBot("B", {0.0f, 5.0f, 0.0f}, 3);
    Engine::GameObject* wall = Engine::Scene::Current().CreateObject("Wall");
    RunFrames(1);
    EXPECT_EQ(SnakeRegistry::Of(a->gameObject().Ref()), a);
    EXPECT_EQ(SnakeRegistry::Of(b->gameObject().Ref()), b);
    EXPECT_EQ(SnakeRegistry::Of(wall->Ref()), nullptr);
    EXPECT_EQ(SnakeRegistry::Of(Engine::ObjectRef{}), nullptr);

    // Gone, and its object's slot taken by a new object: neither names the old snake.
    const Engine::ObjectRef goneRef = a->gameObject().Ref();
    a->Die();
    RunFrames(1);
    EXPECT_EQ(SnakeRegistry::Of(goneRef), nullptr);
    Engine::GameObject* reuse = nullptr;
    for (int i = 0; i < 64 && !reuse; ++i) {
        Engine::GameObject* o = Engine::Scene::Current().CreateObject("New");
        if (o->Ref().index == goneRef.index) reuse = o;
    }
    ASSERT_NE(reuse, nullptr);
    EXPECT_EQ(SnakeRegistry::Of(reuse->Ref()), nullptr);
    EXPECT_EQ(SnakeRegistry::Of(b->gameObject().Ref()), b);
}

}  // namespace
}  // namespace Coilrush::Testing
