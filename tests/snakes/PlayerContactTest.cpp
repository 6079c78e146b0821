/*
 * Brings a player snake into contact with food, snakes, borders and pickups, and checks what
 * follows: the food counter, body parts, effects, sounds, saved statistics and the end of the
 * match. In the contact tests an object is put on or near the head and Touch() runs frames so that
 * physics reports it; the pickup and magnet tests call the trigger handlers directly. The match is
 * not started, so the head stays at the origin and distances can be laid out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/boosters/BoostersController.h"
#include "game/boosters/IngameBoosterController.h"
#include "game/common/GameLayers.h"
#include "game/snakes/PlayerController.h"
#include "platform/physics/Collider.h"
#include "tests/snakes/PlayerTestScene.h"

namespace Coilrush::Testing {
namespace {

using Engine::Vec3;

class PlayerContactTest : public PlayerScene {
  protected:
    // A still player of `parts` parts at the origin (the match has not started).
    PlayerController* StillPlayer(int parts) {
        // Set before spawning, because the starting growth aims at this count; GrowTo then runs
        // frames until the body has reached it.
        GameController::state.initialBodyParts = parts;
        PlayerController* p = SpawnPlayer();
        GrowTo(*p, parts);
        return p;
    }
    // Food, or anything else, placed on the head: a physics step reports the contact.
    static void Touch() { RunFrames(2); }

    // A bare collider that is nothing but its tag to the player: no Snake component stands behind
    // it, so it suits the cases where no owner is to be paid. With a radius of 0.5 and a place 0.3
    // from the origin it covers the player's head.
    static Engine::GameObject* TaggedBall(const std::string& tag, Vec3 at) {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject(tag);
        go->tag = tag;
        go->layer = kSnakeLayer;
        go->transform.localPosition = at;
        go->AddComponent<Engine::Collider>()->radius = 0.5f;
        return go;
    }
};

// One counter runs through all nine steps. Ghost food raises it and grows the snake at any value,
// as at 7, which is no multiple of 3. Normal food grows it only when the shared count reaches a
// multiple of 3, so the ghost item of step one makes the second normal item, at count 3, complete
// a part.
TEST_F(PlayerContactTest, BothFoodKindsShareOneCounterTowardTheNextPart) {
    PlayerController* p = StillPlayer(5);
    struct Step {
        bool ghost;
        int counter;
        int parts;  // once the growth has run
        std::vector<int> effects;
        int sound;
    };
    const std::vector<int> eaten = {EffectID::kEatPop};
    const std::vector<int> grown = {EffectID::kEatPop, EffectID::kGrowthSparkle,
                                    EffectID::kGrowthRing};
    constexpr int eat = SfxID::kEat, eatGhost = SfxID::kEatGhost;
    // ghost food makes a part of every item; normal food of every third of the shared count
    const std::vector<Step> steps = {
        {true, 1, 6, grown, eatGhost}, {false, 2, 6, eaten, eat}, {false, 3, 7, grown, eat},
        {false, 4, 7, eaten, eat},     {false, 5, 7, eaten, eat}, {false, 6, 8, grown, eat},
        {true, 7, 9, grown, eatGhost}, {false, 8, 9, eaten, eat}, {false, 9, 10, grown, eat},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        // Effects are read from the objects in the scene and pile up over the steps, so the
        // earlier ones are counted here and cut off below. The sound log can simply be cleared.
        const std::size_t effectsBefore = Effects().size();
        SfxPlayer::requestLog.clear();
        FoodController* food = PlaceFood({}, s.ghost);
        Touch();
        EXPECT_EQ(p->currentFoodToBodypartCounter, s.counter);
        EXPECT_FALSE(food->collider()->enabled());  // eaten: no one else can eat it
        EXPECT_EQ(p->GetBodypartsCount(), s.parts);

        std::vector<int> ids = EffectIDs();
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(effectsBefore));
        EXPECT_EQ(ids, s.effects);
        EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{s.sound, 1.0f}}));
    }
}

struct FatalCase {
    const char* tag;
    int ownerPrize;  // parts the owner of the touched body gains; -1: no owner
};

// GoogleTest finds this by argument type and prints the tag in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const FatalCase& c, std::ostream* os) {
    *os << c.tag;
}

class FatalContactTest : public PlayerContactTest, public testing::WithParamInterface<FatalCase> {};

TEST_P(FatalContactTest, KillsThePlayerAndPaysTheOwnerOfTheBody) {
    const FatalCase c = GetParam();
    PlayerController* p = StillPlayer(12);  // 12 parts: a prize of 1
    // Added to the 10 already saved, this must give the 14 expected after death.
    p->currentFoodToBodypartCounter = 4;
    PreferenceStore::Instance().SetInt("CollectedFood", 10);
    const std::string tag = c.tag;
    Snake* owner = nullptr;
    // The still bot's parts start one unit right of its own position, so they lie at x -0.5, 0.5
    // and 1.5. Two of them are equally near the player's head, yet the owner must be paid a single
    // prize: 3 + 1 parts.
    if (tag == "BotBody") owner = SpawnStillBot("Bot-1", {-1.5f, 0.0f, 0.0f}, 3);
    if (tag == "PlayerBody") owner = SpawnStillBot("Other", {-1.5f, 0.0f, 0.0f}, 3, "PlayerBody");
    // No parts, so that only the head can be touched.
    if (tag == "BotHead") SpawnStillBot("Bot-1", {0.3f, 0.0f, 0.0f}, 0);
    if (tag == "PlayerHead" || tag == "Border") TaggedBall(tag, {0.3f, 0.0f, 0.0f});
    // The references outlive the objects and can be asked whether these are still alive; p must
    // not be used once the player has died.
    const Engine::ObjectRef player = p->gameObject().Ref();
    const Engine::ObjectRef holder = p->bodyPartsHolder;

    Touch();
    EXPECT_FALSE(player.Alive());
    EXPECT_FALSE(holder.Alive());
    EXPECT_EQ(CountLog("Player is dead & game is over"), 1);
    // the food eaten in this match goes to the statistics; kills are the bots' to count
    EXPECT_EQ(PreferenceStore::Instance().GetInt("CollectedFood"), 14);
    EXPECT_FALSE(PreferenceStore::Instance().HasKey("TotalKills"));
    // Exactly one effect, at the head's position. A second death or an eating effect would make
    // the lists differ.
    EXPECT_EQ(Effects(), (std::vector<Effect>{{2, {0.0f, 0.0f}}}));
    // Without an owner the prize of -1 is never read.
    if (owner) {
        EXPECT_EQ(owner->GetBodypartsCount(), 3 + c.ownerPrize);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, FatalContactTest,
                         testing::Values(FatalCase{"BotBody", 1}, FatalCase{"PlayerBody", 1},
                                         FatalCase{"BotHead", -1}, FatalCase{"PlayerHead", -1},
                                         FatalCase{"Border", -1}),
                         [](const testing::TestParamInfo<FatalCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names; the tags fit as they are.
                             return std::string(info.param.tag);
                         });

TEST_F(PlayerContactTest, ThePlayersDeathEndsTheMatch) {
    PlayerController* p = StillPlayer(40);
    Snake* bot = SpawnStillBot("Bot-1", {-1.5f, 0.0f, 0.0f}, 3);
    // Only this test adds the controller, which has to be in the scene for the finished flag to be
    // set by the death.
    Engine::Scene::Current().CreateObject("GameController")->AddComponent<GameController>();
    ASSERT_FALSE(GameController::state.isGameFinished);
    const Engine::ObjectRef player = p->gameObject().Ref();
    Touch();
    EXPECT_FALSE(player.Alive());
    EXPECT_TRUE(GameController::state.isGameFinished);
    // By now the whole prize of 40 / 10 = 4 parts must have arrived, although the match is over.
    RunFrames(5);
    EXPECT_EQ(bot->GetBodypartsCount(), 3 + 4);
}

TEST_F(PlayerContactTest, ItsOwnBodyAndItsOwnHeadDoNothing) {
    // The parts grow out of the head's position, so the head overlaps them all the time.
    PlayerController* p = StillPlayer(8);
    // Puts a part 0.2 from the head, so the overlap is certain and does not depend on how the body
    // happens to lie.
    p->SetPartPosition(0, {0.2f, 0.0f, 0.0f});
    RunFrames(30);
    EXPECT_TRUE(p->gameObject().Ref().Alive());
    // Also catches a destruction that has been asked for but not yet carried out.
    EXPECT_FALSE(p->gameObject().IsBeingDestroyed());
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(CountLog("Player is dead & game is over"), 0);
}

// The multiplier changes the parts gained per completed portion, not the counting: two normal
// items still add nothing, the third takes 5 to 7, and a ghost item takes 7 to 9.
TEST_F(PlayerContactTest, TheScoreMultiplierDoublesWhatAPortionAdds) {
    auto* boosters =
        Engine::Scene::Current().CreateObject("Boosters")->AddComponent<BoostersController>();
    boosters->ActivateBoosterIngame(BoosterTypes::ScoreMultiplier);
    PlayerController* p = StillPlayer(5);
    struct Step {
        bool ghost;
        int parts;
    };
    for (const Step s : {Step{false, 5}, Step{false, 5}, Step{false, 7}, Step{true, 9}}) {
        PlaceFood({}, s.ghost);
        Touch();
        // Gives the second part of a doubled portion time to appear before counting.
        RunFrames(2);
        EXPECT_EQ(p->GetBodypartsCount(), s.parts);
    }
}

TEST_F(PlayerContactTest, APickupSwitchesItsBoosterOnAndMovesAway) {
    Engine::Scene::Current().CreateObject("Boosters")->AddComponent<BoostersController>();
    PlayerController* p = StillPlayer(5);
    Engine::GameObject* pickup = Engine::Scene::Current().CreateObject("Pickup");
    pickup->tag = "IngameBooster";
    pickup->transform.localPosition = {0.2f, 0.0f, 0.0f};
    auto* trigger = pickup->AddComponent<Engine::Collider>();
    auto* booster = pickup->AddComponent<IngameBoosterController>();
    booster->boosterID = BoosterTypes::ExtraSpeed;
    booster->vfxID = EffectID::kPickupExtraSpeed;

    // Called by hand with no frame in between, so everything checked below has to happen inside
    // the handler itself.
    p->OnTriggerEnter(*trigger);
    EXPECT_TRUE(BoostersController::isExtraSpeedBoosterEnabled);
    EXPECT_FLOAT_EQ(BoostersController::GetExtraSpeed(), 1.5f);
    EXPECT_EQ(EffectIDs(), (std::vector<int>{EffectID::kPickupFlash, EffectID::kPickupExtraSpeed}));
    EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{SfxID::kEat, 1.0f}}));
    EXPECT_FALSE(trigger->enabled());  // hidden until it comes back elsewhere
    EXPECT_NE(pickup->transform.position().XY(), (Engine::Vec2{0.2f, 0.0f}));
    // A pickup makes the sound of normal food but must not count toward the next part.
    EXPECT_EQ(p->currentFoodToBodypartCounter, 0);
    EXPECT_TRUE(p->gameObject().Ref().Alive());
}

TEST_F(PlayerContactTest, TheMagnetHandsFoodToTheSameRules) {
    PlayerController* p = StillPlayer(5);
    // Four units away, out of the head's reach, so only the magnet call below can eat it.
    FoodController* food = PlaceFood({4.0f, 0.0f, 0.0f}, true);
    p->OnMagnetTriggerEnter(*food->collider());
    EXPECT_EQ(p->currentFoodToBodypartCounter, 1);
    // No frame has run since the call: the first part of a portion is added at once, not on a
    // later frame.
    EXPECT_EQ(p->GetBodypartsCount(), 6);
    EXPECT_FALSE(food->collider()->enabled());
    EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{SfxID::kEatGhost, 1.0f}}));
}

}  // namespace
}  // namespace Coilrush::Testing
