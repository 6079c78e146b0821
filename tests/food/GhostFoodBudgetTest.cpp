// A large death's ghost food is made a slice a frame: no frame makes more than the budget, every
// item is made in the end, where and in the order the dead snakes' even parts lay, and the items
// expire a slice a frame too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/food/FoodController.h"
#include "game/food/FoodSpawner.h"
#include "game/match/GameController.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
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

// What an item drew when it was made.
struct Look {
    Engine::Vec3 scale;
    Engine::Color color;
    Engine::Sprite sprite;
    float pulse = 0.0f;
    bool operator==(const Look&) const = default;
};

void PrintTo(const Look& l, std::ostream* os) {
    *os << "{scale " << l.scale.x << ", rgb " << l.color.r << " " << l.color.g << " " << l.color.b
        << ", pulse " << l.pulse << "}";
}

struct DeathDraws {
    std::uint32_t nextDraw = 0;  // the stream's next number right after the death
    std::vector<Look> looks;     // every item, once all are made
};

// A queued item draws its look from where it was left in the random stream, and the stream
// moves past it at once: the match after the death draws what it would have with no budget.
TEST_F(GhostFoodBudgetTest, QueuedItemsDrawWhatTheyWouldHaveDrawnAtTheDeath) {
    const auto run = [this](int budget) {
        SetUp();
        FoodSpawner::ghostFoodPerFrame = budget;
        Engine::Scene::Current().CreateObject("GameController")->AddComponent<GameController>();
        FoodSpawner::maximumFoods = 0;
        FoodSpawner* spawner = AddFoodSpawner();
        RunFrames(1);
        Snake* bot = SpawnStillBot("Bot-1", {-60.0f, -40.0f, 0.0f}, 300);
        RunFrames(1);
        Engine::Random::Seed(5);
        bot->Die();
        DeathDraws d;
        d.nextDraw = Engine::Random::NextU32();
        for (int f = 0; f < 10; ++f) RunFrames(1);
        EXPECT_EQ(spawner->GetQueuedGhostFoods(), 0);
        for (Engine::GameObject* item : GhostItems()) {
            const auto* food = item->GetComponent<FoodController>();
            const Engine::GameObject* shape = food->shape.Get();
            const auto* renderer = shape->GetComponent<Engine::SpriteRenderer>();
            d.looks.push_back({shape->transform.localScale, renderer->color, renderer->sprite,
                               food->PulseRate()});
        }
        TearDown();
        return d;
    };
    const DeathDraws allAtOnce = run(1000);
    const DeathDraws spread = run(kGhostFoodPerFrame);
    ASSERT_EQ(allAtOnce.looks.size(), 150u);
    EXPECT_EQ(spread.nextDraw, allAtOnce.nextDraw);
    EXPECT_EQ(spread.looks, allAtOnce.looks);
    // the looks do differ from item to item: the comparison above has something to compare
    EXPECT_NE(allAtOnce.looks[0], allAtOnce.looks[1]);
}

}  // namespace
}  // namespace Coilrush::Testing
