/*
 * Checks the life of a food item: how it looks and pulses, how it flies to an eater, and what
 * becomes of it afterwards. Absorb starts the flight; about 0.3 s after the meal a normal item is
 * hidden, and by 2.3 s it lies somewhere else, unless the mode forbids new food. A ghost item is
 * destroyed instead, on being eaten or after twelve seconds. The timed tests note the engine time
 * just before Absorb and step whole frames to offsets from it. Spawner settings, game state and
 * the selected skin are static or stored, so tests set them before the items that depend on them
 * are made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/food/FoodController.h"
#include "game/food/FoodSnapshot.h"
#include "game/food/FoodSpawner.h"
#include "game/scenes/FoodTemplates.h"
#include "platform/core/Random.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Vec3;

class FoodItemTest : public PlayerScene {
  protected:
    // A bare object is enough to be an eater. It has no parent, so its local position is also its
    // world position.
    static Engine::GameObject* Eater(Vec3 at) {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject("Eater");
        go->transform.localPosition = at;
        return go;
    }
    // The reference is followed without a check, so the object must still be alive.
    static bool Shown(const Engine::ObjectRef& ref) { return ref.Get()->activeSelf(); }
    // Steps whole frames, so it may end up to a frame late. The small margin stops rounding in the
    // summed time from costing an extra frame, and a zero or negative span runs none. Since it
    // cannot go back, callers must ask for rising times.
    static void RunFor(float seconds) {
        const double until = Engine::Time::time + seconds;
        while (Engine::Time::time + 1e-6 < until) RunFrames(1);
    }
    // AddFoodSnapshot fills in the "food" key of the object it is given; a fresh root on each call
    // keeps old counts out of the result.
    static nlohmann::json FoodSnapshot() {
        nlohmann::json root;
        AddFoodSnapshot(root);
        return root["food"];
    }
};

// The product of time and rate drives the pulse: it swells while that goes from 0 to 1 and shrinks
// from 1 to 2, so a full cycle lasts 2 / rate seconds. The ease is a smooth step: 0.125 s at rate
// 2 gives 0.25, and 3 x 0.0625 - 2 x 0.015625 = 0.15625.
TEST(FoodPulseTest, SwellsAndShrinksSmoothly) {
    struct Case {
        double t;
        float rate;
        float swell;
    };
    for (const Case c : {Case{0.0, 2.0f, 0.0f}, Case{0.25, 2.0f, 0.5f}, Case{0.5, 2.0f, 1.0f},
                         Case{0.75, 2.0f, 0.5f}, Case{1.0, 2.0f, 0.0f}, Case{0.125, 2.0f, 0.15625f},
                         Case{1.0 / 6.0, 6.0f, 1.0f}, Case{0.5, 4.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.t << " at " << c.rate);
        EXPECT_NEAR(FoodPulse(c.t, c.rate), c.swell, 1e-4f);
    }
}

TEST_F(FoodItemTest, ASecondAbsorbStartsNoSecondFlight) {
    Engine::GameObject* eater = Eater({0.0f, 0.0f, 0.0f});
    FoodController* food = PlaceFood({4.0f, 0.0f, 0.0f});
    RunFrames(1);
    // Read before more frames run, because the flight takes its first step inside Absorb with this
    // frame's delta.
    const float firstStep = Engine::Time::deltaTime;
    food->Absorb(*eater);
    food->Absorb(*eater);
    EXPECT_TRUE(food->IsMoving());
    RunFrames(6);
    // one flight: the routine's own first step, then one step a frame
    const float t = 2.5f * (firstStep + 6.0f / 60.0f);
    // The path is eased from x = 4 to the eater at 0, and t would reach 1 after 0.4 s. With a
    // first step of 1/60 s, t is about 0.29 and x about 3.18.
    EXPECT_NEAR(food->transform().position().x, 4.0f - 4.0f * Engine::SmoothStep01(t), 1e-4f);
}

TEST_F(FoodItemTest, AnEaterThatDiesMidFlightLeavesTheItemWhereItWas) {
    Engine::GameObject* eater = Eater({0.0f, 0.0f, 0.0f});
    FoodController* food = PlaceFood({4.0f, 0.0f, 0.0f});
    RunFrames(1);
    const double eatenAt = Engine::Time::time;
    food->Absorb(*eater);
    RunFrames(3);
    Engine::Destroy(eater);
    RunFrames(1);
    const Vec3 stopped = food->transform().position();
    // The item must have been stopped short of the eater, or standing still afterwards would prove
    // nothing.
    EXPECT_GT(stopped.x, 0.5f);
    RunFrames(5);
    EXPECT_EQ(food->transform().position(), stopped);

    // Measured from the meal, not from now: nine frames have already run, so about 0.15 s remain.
    // Losing the eater ends the movement but not the timetable of hiding and returning.
    RunFor(static_cast<float>(eatenAt + 0.3 - Engine::Time::time));
    EXPECT_FALSE(Shown(food->shape));
    RunFor(2.0f);  // 2.3 s after it was eaten: back somewhere else
    EXPECT_TRUE(Shown(food->shape));
    EXPECT_TRUE(food->collider()->enabled());
    EXPECT_NE(food->transform().position(), stopped);
}

TEST_F(FoodItemTest, EatenNormalFoodHidesThenLiesSomewhereElse) {
    Engine::GameObject* eater = Eater({1.0f, 1.0f, 0.0f});
    FoodController* food = PlaceFood({3.0f, 1.0f, 0.0f});
    RunFrames(1);
    ASSERT_FALSE(Shown(food->trail));  // a lying item shows no trail before its first meal
    const double eatenAt = Engine::Time::time;
    food->Absorb(*eater);

    struct Step {
        double at;  // seconds after it was eaten
        bool shown, trail, collider, moving;
    };
    // The times must rise, as the loop steps on from one to the next. Each wait is worked out from
    // eatenAt, so frame rounding does not add up over the steps.
    const std::vector<Step> steps = {
        {0.2, true, true, false, true},    // flying in sight
        {0.3, false, false, false, true},  // hidden, the flight finishing unseen
        {2.2, false, false, false, true},  // a flight ends without landing
        {2.3, true, true, true, false},    // back, keeping its trail on
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        RunFor(static_cast<float>(eatenAt + s.at - Engine::Time::time));
        EXPECT_EQ(Shown(food->shape), s.shown);
        EXPECT_EQ(Shown(food->trail), s.trail);
        EXPECT_EQ(food->collider()->enabled(), s.collider);
        EXPECT_EQ(food->IsMoving(), s.moving);
    }
    const Vec3 back = food->transform().position();
    // The item must not come back where the eater stood, which is where its flight was heading.
    EXPECT_NE(back.XY(), (Engine::Vec2{1.0f, 1.0f}));
    EXPECT_LE(std::fabs(back.x), 93.0f);
    EXPECT_LE(std::fabs(back.y), 93.0f);
    EXPECT_EQ(back.z, 0.0f);
}

TEST_F(FoodItemTest, InModesWithoutNewFoodAnEatenItemIsGoneForGood) {
    // Set before the items are eaten, since it decides whether a normal item returns after its
    // meal.
    GameController::state.canSpawnNewFoodFromPickedupFoods = false;
    FoodSpawner::maximumFoods = 5;
    AddFoodSpawner();
    RunFrames(1);
    EXPECT_EQ(FoodSnapshot(), (nlohmann::json{{"normal", 5}, {"ghost", 0}}));

    Engine::GameObject* eater = Eater({});
    std::vector<FoodController*> items;
    Engine::Scene::Current().FindObjectsOfType(items);
    ASSERT_EQ(items.size(), 5u);
    for (FoodController* f : items) f->Absorb(*eater);
    RunFor(0.2f);
    // The snapshot counts an item while it is in flight and drops it once hidden, so the total
    // changes between 0.2 and 0.3 s. The spawner's own count does not follow.
    EXPECT_EQ(FoodSnapshot()["normal"], 5);  // still flying
    RunFor(0.1f);
    EXPECT_EQ(FoodSnapshot()["normal"], 0);
    RunFor(3.0f);
    EXPECT_EQ(FoodSnapshot()["normal"], 0);
    EXPECT_EQ(FoodSpawner::instance->GetFoodsInScene(), 5);  // the count of items created
}

TEST_F(FoodItemTest, GhostFoodLastsTwelveSecondsOrUntilEaten) {
    FoodSpawner* spawner = AddFoodSpawner();
    RunFrames(1);
    const double start = Engine::Time::time;
    spawner->SpawnGhostFood({5.0f, 5.0f, 0.0f});
    spawner->SpawnGhostFood({-5.0f, 5.0f, 0.0f});
    // References rather than pointers, because both items get destroyed during the test and must
    // still be asked whether they live. Ghost names are numbered from 0 in the order of spawning.
    const Engine::ObjectRef left = Engine::Scene::Current().Find("GhostFood-0")->Ref();
    auto* eaten = Engine::Scene::Current().Find("GhostFood-1")->GetComponent<FoodController>();
    const Engine::ObjectRef eatenRef = eaten->gameObject().Ref();
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 2);
    EXPECT_EQ(FoodSnapshot(), (nlohmann::json{{"normal", 0}, {"ghost", 2}}));

    eaten->Absorb(*Eater({}));
    RunFor(0.3f);
    EXPECT_FALSE(eatenRef.Alive());
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 1);

    // The two waits bracket the lifetime: alive at 11.9 s after spawning, gone at 12.1 s.
    RunFor(static_cast<float>(start + 11.9 - Engine::Time::time));
    EXPECT_TRUE(left.Alive());
    RunFor(0.2f);
    EXPECT_FALSE(left.Alive());
    EXPECT_EQ(spawner->GetGhostFoodsInScene(), 0);
}

TEST_F(FoodItemTest, TheTriggerRadiusFactorAppliesOnEveryInitialisation) {
    FoodSpawner* spawner = AddFoodSpawner();
    // Still in time although the spawner already exists, as the starting food is not made until
    // frames run.
    FoodSpawner::maximumFoods = 1;
    RunFrames(1);
    spawner->SpawnGhostFood({});
    struct Case {
        const char* name;
        float radius;
    };
    const FoodController* placed = PlaceFood({10.0f, 0.0f, 0.0f});
    // A spawned item is initialised twice, first as normal food and then as its final type, and
    // the factors multiply: 1.5 x 1.5 = 2.25 for normal, 1.5 x 1.25 = 1.875 for ghost. The placed
    // one is initialised once and keeps 1.5.
    const std::vector<std::pair<const FoodController*, Case>> cases = {
        {Engine::Scene::Current().Find("Food-0")->GetComponent<FoodController>(),
         {"spawned normal: 1.5 x 1.5", kFoodTriggerRadius * 2.25f}},
        {Engine::Scene::Current().Find("GhostFood-0")->GetComponent<FoodController>(),
         {"spawned ghost: 1.5 x 1.25", kFoodTriggerRadius * 1.875f}},
        {placed, {"woken once as normal", kFoodTriggerRadius * 1.5f}},
    };
    for (const auto& [food, c] : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(food->collider()->radius, c.radius, 1e-5f);
    }
}

TEST_F(FoodItemTest, LooksComeFromTheSavedFoodSkin) {
    const FoodSkinList skins = FoodSkinsFromArt();
    struct Case {
        int saved;
        int skin;
        bool ghost;
    };
    // The saved value 9 matches no skin and falls back to skin 0 with a warning; the others are
    // used as saved.
    for (const Case c :
         {Case{1, 1, false}, Case{0, 0, false}, Case{2, 2, true}, Case{9, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << (c.ghost ? " ghost" : ""));
        // Cleared per case, so that the count at the end covers this case's three items alone.
        Engine::Log::Clear();
        PreferenceStore::Instance().SetInt("SelectedFoodSkinID", c.saved);
        const FoodSkin& skin = (*skins)[c.skin];
        for (int i = 0; i < 3; ++i) {
            const FoodController* food = PlaceFood({2.0f * i, 20.0f, 0.0f}, c.ghost);
            EXPECT_EQ(FoodController::selectedFoodSkinID, c.skin);
            const auto* shape = food->shape.Get()->GetComponent<Engine::SpriteRenderer>();
            EXPECT_NE(
                std::find(skin.availableIcons.begin(), skin.availableIcons.end(), shape->sprite),
                skin.availableIcons.end());
            if (skin.canUseRandomizedColors) {
                EXPECT_NE(std::find(skin.availableColors.begin(), skin.availableColors.end(),
                                    shape->color),
                          skin.availableColors.end());
            } else {
                EXPECT_EQ(shape->color, Engine::Color::White());  // the icon's own colours
            }
            // The size is drawn between the skin's limits and then multiplied by the ratio for the
            // type, hence a range and not one value.
            const float ratio = c.ghost ? skin.bigSize : skin.normalSize;
            const float scale = food->shape.Get()->transform.localScale.x;
            EXPECT_GE(scale, skin.minRandomSize * ratio - 1e-5f);
            EXPECT_LE(scale, skin.maxRandomSize * ratio + 1e-5f);
            EXPECT_EQ(food->ghostGlow.Get()->activeSelf(), c.ghost);
        }
        // a bad saved value is reported once, not once per item
        EXPECT_EQ(Warnings().size(), c.saved == 9 ? 1u : 0u);
    }
}

TEST_F(FoodItemTest, ItemsPulseBetweenTheirSizeAndAThirdMore) {
    FoodController* food = PlaceFood({});
    const Vec3 start = food->bodyParent.Get()->transform.localScale;
    // Both start outside the possible range, so the first frame replaces them.
    float smallest = 10.0f, largest = 0.0f;
    // 120 frames are two seconds. At the slowest rate, 2, a cycle takes one second, so both ends
    // of the pulse are passed whatever extra rate was drawn.
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        const float x = food->bodyParent.Get()->transform.localScale.x;
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
    }
    EXPECT_GE(smallest, start.x - 1e-5f);
    EXPECT_LE(largest, start.x * 1.3f + 1e-5f);
    EXPECT_GT(largest - smallest, 0.25f * start.x);  // it really pulses
}

TEST_F(FoodItemTest, ExtraPulseRateIsZeroOneOrTwoWithEachSeen) {
    // A fixed seed makes the 60 draws repeatable. The list keeps distinct rates, so a missing
    // extra fails the test just as an unexpected fourth rate does.
    Engine::Random::Seed(11);
    std::vector<float> rates;
    for (int i = 0; i < 60; ++i) {
        const float rate = PlaceFood({static_cast<float>(i), 0.0f, 0.0f})->PulseRate();
        if (std::find(rates.begin(), rates.end(), rate) == rates.end()) rates.push_back(rate);
    }
    std::sort(rates.begin(), rates.end());
    EXPECT_EQ(rates, (std::vector<float>{2.0f, 3.0f, 4.0f}));  // normal food's 2 plus the extra
}

}  // namespace
}  // namespace Coilrush::Testing
