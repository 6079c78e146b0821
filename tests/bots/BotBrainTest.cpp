/*
 * Checks how a bot picks its target, when it searches again, how its boosts start, overlap and
 * end, and how its hunt for the player runs. Tests set a bot's target, cooldown flag and counters
 * by hand, run one or more frames and read the fields back. Random results are made predictable by
 * seeding the shared generator, drawing the values the bot will draw, and seeding it again with
 * the same number. Food placed or removed by hand is followed by a physics sync before the search
 * that depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/bots/BotController.h"
#include "game/common/DevMode.h"
#include "game/match/GameController.h"
#include "game/snakes/PlayerController.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "tests/bots/BotTestScene.h"
#include "tests/math/VecExpect.h"

namespace Coilrush {
namespace {

using Engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    Engine::Testing::ExpectNear(actual, expected, 1e-4f);
}

// The point a search leaves for when it flees or finds no food: the next two draws.
Vec3 NextRandomTarget() {
    // x has to be drawn before y, as the search does, or the same seed would give two other
    // numbers. The draws move the shared generator on, so the caller has to seed it again before
    // the bot searches.
    const float rx = Engine::Random::Range(GameController::settings.minimumFieldX,
                                           GameController::settings.maximumFieldX);
    const float ry = Engine::Random::Range(GameController::settings.minimumFieldY,
                                           GameController::settings.maximumFieldY);
    return {rx, ry, 0.0f};
}

// ---- the search's threat rules: what a bot flees from ----

struct ThreatCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Places the neighbour 3 units left of the bot (at the origin); food lies 3 units right.
    const char* neighbourTag;  // nothing but the bot's own coil when empty
    // True expects the random point as the target, false the food.
    bool flees;
};

void PrintTo(const ThreatCase& c, std::ostream* os) {
    *os << c.name;
}

class BotThreatTest : public Testing::BotScene, public testing::WithParamInterface<ThreatCase> {
  public:
    // A head is placed right beside the bot. For a body tag the owner's head stays 40 units off
    // and a loose part lies at the near spot, so the bot reacts to the part and not to a head next
    // to it.
    static void Neighbour(const std::string& tag) {
        if (tag == "PlayerHead") {
            SpawnPlayer({-3.0f, 0.0f, 0.0f});
            return;
        }
        if (tag == "BotHead") {
            Testing::AddBareSnake("Other", {-3.0f, 0.0f, 0.0f});
            return;
        }
        // a part of a snake whose head is far away
        Snake* owner = tag == "PlayerBody" ? static_cast<Snake*>(SpawnPlayer({-40.0f, 0.0f, 0.0f}))
                                           : Testing::AddBareSnake("Other", {-40.0f, 0.0f, 0.0f});
        LoosePart(*owner, tag, {-3.0f, 0.0f, 0.0f});
    }
};

TEST_P(BotThreatTest, FleesOnlyFromOtherSnakesHeadsAndBotBodies) {
    const ThreatCase& c = GetParam();
    BotController* bot = GrownBot("Bot-1", {});
    ASSERT_GT(bot->GetBodypartsCount(), 0);  // its own coil lies within the search radius
    FoodController* food = PlaceFood({3.0f, 0.0f, 0.0f});
    if (*c.neighbourTag) Neighbour(c.neighbourTag);
    RunFrames(1);  // the neighbour's own first frame
    SyncPhysics();

    Engine::Random::Seed(42);
    const Vec3 randomPoint = NextRandomTarget();
    // The peek above used up two draws. Seeding again takes the generator back, so a fleeing bot
    // draws the same two numbers and its target can be compared with randomPoint.
    Engine::Random::Seed(42);
    const Vec3 target = bot->GetNewTargetForBot();
    if (c.flees)
        ExpectNear(target, randomPoint);
    else
        ExpectNear(target, food->transform().position());
}

// The first case has just the bot's own coil nearby and shows that its own parts do not scare it.
// The two body cases differ on purpose: the player's body is ignored, while that of another bot
// makes it flee.
INSTANTIATE_TEST_SUITE_P(Neighbours, BotThreatTest,
                         testing::Values(ThreatCase{"alone", "", false},
                                         ThreatCase{"players_body", "PlayerBody", false},
                                         ThreatCase{"players_head", "PlayerHead", true},
                                         ThreatCase{"other_bots_head", "BotHead", true},
                                         ThreatCase{"other_bots_body", "BotBody", true}),
                         [](const testing::TestParamInfo<ThreatCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- target choice ----

class BotBrainTest : public Testing::BotScene {};

TEST_F(BotBrainTest, NearestFoodWinsAndTheFirstListedBreaksTies) {
    BotController* bot = GrownBot("Bot-1", {});
    FoodController* right = PlaceFood({3.0f, 0.0f, 0.0f});
    FoodController* left = PlaceFood({-3.0f, 0.0f, 0.0f});
    FoodController* near = PlaceFood({0.0f, 2.5f, 0.0f});
    Engine::Collider* r = right->collider();
    Engine::Collider* l = left->collider();
    Engine::Collider* n = near->collider();

    struct Case {
        const char* name;
        std::vector<Engine::Collider*> list;
        Vec3 expected;
    };
    // Right and left are both 3 units away, so whichever is listed first wins. The third item, at
    // 2.5, wins although it comes last, so the list order matters just for ties.
    for (const Case& c : {Case{"right first", {r, l}, {3.0f, 0.0f, 0.0f}},
                          Case{"left first", {l, r}, {-3.0f, 0.0f, 0.0f}},
                          Case{"a later nearer one", {r, l, n}, {0.0f, 2.5f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        ExpectNear(bot->GetClosestObject(c.list), c.expected);
    }

    // The search lists food in creation order: of the two equally near items, the first made.
    Engine::Destroy(&near->gameObject());
    // The item at 2.5 would win the search, so it has to be gone before the two equal ones can be
    // compared. The frame and the sync let the removal reach the physics query.
    RunFrames(1);
    SyncPhysics();
    ExpectNear(bot->GetNewTargetForBot(), {3.0f, 0.0f, 0.0f});
}

TEST_F(BotBrainTest, FoodTargetKeepsItsDepthARandomTargetLiesOnThePlane) {
    BotController* bot = GrownBot("Bot-1", {});
    SyncPhysics();
    // No food has been placed yet, so this is the random target. Its z is exactly 0, whereas the
    // food below passes on its own z of 0.4.
    const Vec3 random = bot->GetNewTargetForBot();
    EXPECT_EQ(random.z, 0.0f);
    EXPECT_GE(random.x, GameController::settings.minimumFieldX);
    EXPECT_LE(random.x, GameController::settings.maximumFieldX);

    FoodController* food = PlaceFood({2.0f, 1.0f, 0.4f});
    SyncPhysics();
    ExpectNear(bot->GetNewTargetForBot(), {2.0f, 1.0f, 0.4f});
    EXPECT_EQ(food->transform().position().z, 0.4f);
}

TEST_F(BotBrainTest, ZeroTargetFreezesTheBotUntilItsNextSearch) {
    BotController* bot = GrownBot("Bot-1", {5.0f, 5.0f, 0.0f}, 30.0f);
    StartMatch();
    bot->botCanSearchForNewTarget = false;  // a cooldown is running
    // A zero vector means "no target", not the point at the origin. The bot stands at (5, 5)
    // turned by 30 degrees, so a step or a turn towards the origin would show up in the checks.
    bot->botTargetPoint = {};
    const Vec3 pos = bot->transform().position();
    RunFrames(60);
    ExpectNear(bot->transform().position(), pos);
    EXPECT_FLOAT_EQ(bot->transform().rotationZ(), 30.0f);
    // Infinite, and not the 7.07 units from (5, 5) to the origin.
    EXPECT_TRUE(std::isinf(bot->botDistanceToTarget));
    ExpectNear(bot->botTargetPoint, {});
}

TEST_F(BotBrainTest, FirstRunningFrameSearchesAtOnce) {
    BotController* bot = GrownBot("Bot-1", {5.0f, 5.0f, 0.0f});
    // Built but standing: no target, no distance yet.
    ExpectNear(bot->botTargetPoint, {});
    EXPECT_TRUE(std::isinf(bot->botDistanceToTarget));
    EXPECT_TRUE(bot->botCanSearchForNewTarget);

    StartMatch();
    RunFrames(1);
    // A length above 0 is enough to prove a search took place, since the zero vector stands for no
    // target.
    EXPECT_GT(bot->botTargetPoint.Length(), 0.0f);
    // The search uses up the permission, and the cooldown that gives it back is now running.
    EXPECT_FALSE(bot->botCanSearchForNewTarget);
    EXPECT_NEAR(bot->botDistanceToTarget,
                Engine::Distance(bot->transform().position(), bot->botTargetPoint), 1e-4f);
    // the marker shows the new target
    const Engine::GameObject* marker = bot->myTargetInScene.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name, "Bot-1-Target");
    ExpectNear(marker->transform.position(), bot->botTargetPoint);
}

TEST_F(BotBrainTest, ArrivalForcesASearchDuringTheCooldown) {
    BotController* bot = GrownBot("Bot-1", {});
    StartMatch();
    RunFrames(1);  // the first search; its cooldown now runs
    ASSERT_FALSE(bot->botCanSearchForNewTarget);

    FoodController* food = PlaceFood(bot->transform().position() + Vec3{0.0f, 4.0f, 0.0f});
    SyncPhysics();
    // Half a unit from the head counts as arrived. The cooldown flag is still false, so arrival is
    // what sets off the new search, and the food 4 units away is there for it to find.
    bot->botTargetPoint = bot->transform().position() + Vec3{0.5f, 0.0f, 0.0f};
    RunFrames(1);
    ExpectNear(bot->botTargetPoint, food->transform().position());
    EXPECT_FALSE(bot->botCanSearchForNewTarget);
}

// ---- search cooldown ----

TEST(BotCooldownRangeTest, TwoDrawsPickTheBounds) {
    struct Case {
        float first, second;
        FloatRange expected;
    };
    // Each draw moves one bound on its own. The first lowers the minimum from 10 to 2, the second
    // the maximum from 30 to 20, and 0.8 itself is not enough while 0.81 is. So 0.9 and 1.0
    // together give 2 to 20.
    for (const Case& c : {Case{0.5f, 0.5f, {10.0f, 30.0f}}, Case{0.81f, 0.5f, {2.0f, 30.0f}},
                          Case{0.5f, 0.81f, {10.0f, 20.0f}}, Case{0.9f, 1.0f, {2.0f, 20.0f}},
                          Case{0.8f, 0.8f, {10.0f, 30.0f}}, Case{0.0f, 0.0f, {10.0f, 30.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        EXPECT_EQ(BotCooldownRange(c.first, c.second), c.expected);
    }
}

// ---- boost cycle ----

TEST_F(BotBrainTest, AnEarlierBoostsEndResetsALaterOneThatStillRuns) {
    BotController* bot = GrownBot("Bot-1", {});
    // Peek at the two boost durations the routines will draw.
    Engine::Random::Seed(7);
    // The peeked values fit only while the two boosts are started in this order and nothing else
    // draws from the generator between the second seeding and the start of B.
    const float durationA = Engine::Random::Range(1.0f, 4.0f);
    const float durationB = Engine::Random::Range(1.0f, 4.0f);
    Engine::Random::Seed(7);

    const double start = Engine::Time::time;
    auto elapsed = [&] { return static_cast<float>(Engine::Time::time - start); };
    bot->StartCoroutine(bot->BotSpeedBoostCo());  // boost A
    const float startB = durationA - 0.5f;
    while (elapsed() < startB) RunFrames(1);
    // The loop stops on the first frame at or past startB, so the real start is measured instead
    // of assumed.
    const float actualStartB = elapsed();
    bot->StartCoroutine(bot->BotSpeedBoostCo());  // boost B, ending well after A
    // Makes sure the boosts overlap as intended. B starts no sooner than 0.5 s before A ends and
    // lasts at least 1 s: with A at 3 s, B starts at 2.5 s and ends at 3.5 s or later. Without
    // this gap, A's end could not be told from B's.
    ASSERT_GT(actualStartB + durationB, durationA + 0.4f);

    // Negative means the effects are still on. The first frame with a speed factor of 1 stores its
    // time here.
    float effectsEnded = -1.0f;
    // Runs half a second beyond B's end, so that B's own ending is also watched.
    while (elapsed() < actualStartB + durationB + 0.5f) {
        RunFrames(1);
        if (bot->moveSpeedBoost == 1.0f) {
            if (effectsEnded < 0.0f) effectsEnded = elapsed();
            // B's own end later changes nothing: the effects stay off.
            EXPECT_EQ(bot->rotationSpeedBoostPenalty, 1.0f);
            EXPECT_FLOAT_EQ(bot->bodypartsFollowDelay,
                            GameController::settings.bodypartsFollowDelayNormal);
            EXPECT_FALSE(bot->headGlow.Get()->activeSelf());
        } else {
            // Boost values are allowed until the effects first end. Once they have, a frame with
            // the boost back on fails here.
            EXPECT_LT(effectsEnded, 0.0f) << "boost came back at " << elapsed();
            EXPECT_EQ(bot->moveSpeedBoost, GameController::settings.moveSpeedBoostMax);
            EXPECT_FLOAT_EQ(bot->bodypartsFollowDelay,
                            GameController::settings.bodypartsFollowDelayBoost);
            EXPECT_TRUE(bot->headGlow.Get()->activeSelf());
        }
    }
    // A's end, to the frame
    EXPECT_GE(effectsEnded, durationA);
    // The end is noticed on the first frame after it falls due, so it may come up to one frame
    // late, plus a little for rounding.
    EXPECT_LT(effectsEnded, durationA + kFrame + 1e-4f);
}

TEST_F(BotBrainTest, EveryHundredthBoostStartCostsAPartButNeverTheLast) {
    struct Case {
        int parts, after99, after100;
    };
    BotController* bot = GrownBot("Bot-1", {});
    for (const Case c : {Case{6, 6, 5}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.parts);
        SetSize(*bot, c.parts);
        bot->bodyReduceCounter = 0;
        // No frame runs between these starts, so the counter has to go up inside StartCoroutine
        // itself, before the routine first waits.
        for (int i = 0; i < 99; ++i) bot->StartCoroutine(bot->BotSpeedBoostCo());
        EXPECT_EQ(bot->GetBodypartsCount(), c.after99);
        bot->StartCoroutine(bot->BotSpeedBoostCo());
        EXPECT_EQ(bot->GetBodypartsCount(), c.after100);
        EXPECT_EQ(bot->totalBodyParts, c.after100);
        // Goes back to 0 in both cases, also for the one-part bot that paid nothing, so the next
        // hundred starts count from the beginning.
        EXPECT_EQ(bot->bodyReduceCounter, 0);
    }
}

TEST_F(BotBrainTest, PeriodicBoostStartsOnceTheIntervalHasRun) {
    BotController* bot = GrownBot("Bot-1", {});
    StartMatch();
    bot->botCanSearchForNewTarget = false;
    bot->botTargetPoint = {};  // standing still keeps the sensor quiet
    // Stands in for an interval that has run out, so the next frame is due to start a boost.
    bot->botCanUseSpeedBoost = true;
    RunFrames(1);
    EXPECT_FALSE(bot->botCanUseSpeedBoost);  // a new interval runs
    EXPECT_EQ(bot->moveSpeedBoost, GameController::settings.moveSpeedBoostMax);
    EXPECT_EQ(bot->bodyReduceCounter, 1);
}

// ---- crazy mode ----

TEST_F(BotBrainTest, CrazyModeHuntsThePlayerUntilThePlayerIsGone) {
    BotController* a = GrownBot("Bot-1", {10.0f, 0.0f, 0.0f});
    BotController* b = SpawnBot("Bot-2", {-10.0f, 5.0f, 0.0f});
    PlayerController* player = SpawnPlayer({0.0f, 20.0f, 0.0f});
    RunFrames(2);
    // Holds the key for one frame and releases it for another, so a later call counts as a new
    // press.
    auto press = [] {
        Engine::Input::SetKey(Engine::Key::Alpha1, true);
        RunFrames(1);
        Engine::Input::SetKey(Engine::Key::Alpha1, false);
        RunFrames(1);
    };

    press();  // only with the development switch
    EXPECT_FALSE(a->isCrazy);
    EXPECT_EQ(Testing::CountLog("CrazyMode is on"), 0);

    DevMode::enabled = true;
    press();
    EXPECT_TRUE(a->isCrazy);
    EXPECT_TRUE(b->isCrazy);
    // One line per bot, and there are two. The log is not cleared in between, so the later hunt
    // brings the count to 4.
    EXPECT_EQ(Testing::CountLog("CrazyMode is on"), 2);
    ExpectNear(a->botTargetPoint, player->transform().position());
    EXPECT_EQ(a->moveSpeedBoost, GameController::settings.moveSpeedBoostMax);

    press();  // already hunting: nothing new
    EXPECT_EQ(Testing::CountLog("CrazyMode is on"), 2);

    Engine::Destroy(&player->gameObject());
    // The hunt ends by itself once the player object is gone, without a further key press.
    RunFrames(2);
    EXPECT_FALSE(a->isCrazy);
    EXPECT_FALSE(b->isCrazy);

    press();  // a new hunt may start, and ends at once with no player
    EXPECT_EQ(Testing::CountLog("CrazyMode is on"), 4);
    EXPECT_FALSE(a->isCrazy);
}

TEST_F(BotBrainTest, CrazyHuntLastsFifteenSeconds) {
    BotController* bot = GrownBot("Bot-1", {10.0f, 0.0f, 0.0f});
    SpawnPlayer({0.0f, 40.0f, 0.0f});
    RunFrames(2);
    const double start = Engine::Time::time;
    bot->PerformCrazyMove();
    while (bot->isCrazy && Engine::Time::time - start < 20.0) RunFrames(1);
    // The loop above gives up after 20 s, so a hunt without end fails here instead of hanging the
    // test. Two frames of 1/60 s are allowed for the start and the end falling between frames.
    EXPECT_NEAR(Engine::Time::time - start, kBotHuntDuration, 2.0 / 60.0);
}

}  // namespace
}  // namespace Coilrush
