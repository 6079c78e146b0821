/*
 * Checks what the food spawner puts into the scene and how it counts it. The starting amount comes
 * from the static maximumFoods, which the tests set before running the first frame; that frame
 * then leaves the items in the scene. Ghost food is spawned on request and counted separately. The
 * counts are adjusted by signed amounts and stop at zero, whatever the number of items actually
 * lying there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/GameLayers.h"
#include "game/food/FoodController.h"
#include "game/food/FoodSpawner.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

class FoodSpawnerTest : public PlayerScene {};

TEST_F(FoodSpawnerTest, StartingFoodIsStrewnBeforeTheFirstFrame) {
    for (const int amount : {5, 0}) {
        SCOPED_TRACE(amount);
        // The framework also runs SetUp before the body and TearDown after it, so both must bear
        // being run twice in a row. The explicit pair gives each amount a fresh scene.
        SetUp();
        FoodSpawner::maximumFoods = amount;
        FoodSpawner* spawner = AddFoodSpawner();
        RunFrames(1);
        EXPECT_EQ(spawner->GetFoodsInScene(), amount);
        std::vector<FoodController*> items;
        Engine::Scene::Current().FindObjectsOfType(items);
        // Must stop the test on a mismatch, because the loop below indexes items up to amount.
        ASSERT_EQ(static_cast<int>(items.size()), amount);
        for (int i = 0; i < amount; ++i) {
            const Engine::GameObject& o = items[i]->gameObject();
            // Comparing by index also requires the search to return the items in the order they
            // were numbered.
            EXPECT_EQ(o.name, "Food-" + std::to_string(i));
            EXPECT_EQ(o.tag, "Food");
            EXPECT_EQ(o.layer, kFoodLayer);
            EXPECT_EQ(items[i]->foodType, NormalFood);
            EXPECT_EQ(o.transform.parent(), &spawner->foodsParent.Get()->transform);
            EXPECT_LE(std::fabs(o.transform.position().x), 93.0f);
            EXPECT_LE(std::fabs(o.transform.position().y), 93.0f);
        }
        TearDown();
    }
}

TEST_F(FoodSpawnerTest, CountsNeverGoBelowZero) {
    FoodSpawner::maximumFoods = 2;
    FoodSpawner* spawner = AddFoodSpawner();
    RunFrames(1);
    for (int i = 0; i < 3; ++i) spawner->SpawnGhostFood({3.0f * i, 0.0f, 0.0f});
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 3);
    spawner->UpdateGhostFoodsInScene(-5);
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 0);
    spawner->UpdateFoodsInScene(-10);
    EXPECT_EQ(spawner->GetFoodsInScene(), 0);
    // the three ghost items still expire and each lowers the count, which stays at 0
    for (int i = 0; i < 13 * 60; ++i) RunFrames(1);
    EXPECT_EQ(Engine::Scene::Current().Find("GhostFood-0"), nullptr);
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 0);
    // Shows that the stored count was held at zero, not just the value read: with a hidden debt, 3
    // - 5 - 3 + 2 would still be below zero.
    spawner->UpdateGhostFoodsInScene(2);
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 2);
}

TEST_F(FoodSpawnerTest, WithoutATemplateItWarnsOnceAndSpawnsNothing) {
    FoodSpawner::maximumFoods = 50;
    // Built by hand instead of through AddFoodSpawner, so no template is assigned.
    auto* spawner =
        Engine::Scene::Current().CreateObject("FoodSpawner")->AddComponent<FoodSpawner>();
    RunFrames(1);
    // A second reason to warn after the 50 starting items; the list below must still hold a single
    // entry.
    spawner->SpawnGhostFood({});
    EXPECT_EQ(spawner->GetFoodsInScene(), 0);
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 0);
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"food: the spawner has no food template, no food spawned"});
}

}  // namespace
}  // namespace Coilrush::Testing
