// A large death's ghost food is made a slice a frame: no frame makes more than the budget, every
// item is made in the end, where and in the order the dead snakes' even parts lay, and the items
// expire a slice a frame too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/food/FoodController.h"
#include "game/food/FoodSpawner.h"
#include "game/match/GameController.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

class GhostFoodBudgetTest : public PlayerScene {
  protected:
    static std::vector<Engine::GameObject*> GhostItems() {
        std::vector<Engine::GameObject*> out;
        for (Engine::GameObject* o : Engine::Scene::Current().Objects())
            if (o->CompareTag("GhostFood") && !o->IsBeingDestroyed()) out.push_back(o);
        return out;
    }
};

TEST_F(GhostFoodBudgetTest, DeathsLeaveAtMostTheBudgetAFrameAndAllInTheEnd) {
    struct Case {
        const char* name;
        std::vector<int> snakes;  // parts of each snake, all dying in one frame, in this order
        std::vector<int> made;    // ghost items made: in the frame of the deaths, then each frame
    };
    const std::vector<Case> cases = {
        {"a snake of twice the budget, all at once", {128}, {64}},
        {"one large snake", {300}, {64, 64, 22}},
        {"a large and a small snake share the budget", {200, 11}, {64, 42}},
        {"small snakes that fill one frame", {100, 100}, {64, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PreferenceStore::Instance().SetInt("GameModeID", kEndlessMode);
        Engine::Scene::Current().CreateObject("GameController")->AddComponent<GameController>();
        FoodSpawner::maximumFoods = 0;
        FoodSpawner* spawner = AddFoodSpawner();
        RunFrames(1);

        std::vector<Snake*> snakes;
        std::vector<Engine::Vec2> evenParts;
        for (std::size_t s = 0; s < c.snakes.size(); ++s) {
            const float y = -40.0f + 30.0f * static_cast<float>(s);
            Snake* bot =
                SpawnStillBot("Bot-" + std::to_string(s + 1), {-60.0f, y, 0.0f}, c.snakes[s]);
            for (int i = 0; i < c.snakes[s]; i += 2)
                evenParts.push_back(bot->PartPosition(i).XY());
            snakes.push_back(bot);
        }
        RunFrames(1);

        for (Snake* bot : snakes) bot->Die();
        std::vector<int> made = {static_cast<int>(GhostItems().size())};
        for (int f = 0; f < 20 && spawner->GetQueuedGhostFoods() > 0; ++f) {
            const int before = static_cast<int>(GhostItems().size());
            RunFrames(1);
            made.push_back(static_cast<int>(GhostItems().size()) - before);
        }
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(spawner->GetQueuedGhostFoods(), 0);

        // every item, where its part lay, named in the order they were left
        const std::vector<Engine::GameObject*> ghosts = GhostItems();
        ASSERT_EQ(ghosts.size(), evenParts.size());
        EXPECT_EQ(spawner->GetGhostFoodsInScene(), static_cast<int>(evenParts.size()));
        for (std::size_t i = 0; i < ghosts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ghosts[i]->name, "GhostFood-" + std::to_string(i));
            EXPECT_EQ(ghosts[i]->transform.position().XY(), evenParts[i]);
            EXPECT_EQ(ghosts[i]->GetComponent<FoodController>()->foodType, GhostFood);
        }

        // each lasts its 12 s from when it was made, so they go a slice a frame as well
        int most = 0, frames = 0;
        while (!GhostItems().empty() && frames < 14 * 60) {
            const int before = static_cast<int>(GhostItems().size());
            RunFrames(1);
            ++frames;
            most = std::max(most, before - static_cast<int>(GhostItems().size()));
        }
        EXPECT_TRUE(GhostItems().empty());
        EXPECT_LE(most, kGhostFoodPerFrame);
        EXPECT_EQ(spawner->GetGhostFoodsInScene(), 0);
        TearDown();
    }
}

}  // namespace
}  // namespace Coilrush::Testing
