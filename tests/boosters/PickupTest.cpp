/*
 * Runs the arena's booster pickups and the magnet circle through real frames and checks the
 * outcome in the log, the effect list, the sound log and the body part counts. A test builds the
 * player and the boosters, lets the clock run or moves a pickup or a food item by hand, then reads
 * what changed. The effect list keeps growing during a test, so its length is noted beforehand and
 * the entries up to there are dropped later. The magnet tests build on the pickup fixture and
 * compare whole meals: what the head ate against what the circle ate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/boosters/MagnetCollisionController.h"
#include "game/bots/BotController.h"
#include "game/bots/BotSpawner.h"
#include "game/presentation/NicknameGenerator.h"
#include "tests/boosters/BoosterTestScene.h"

namespace Coilrush::Testing {
namespace {

using B = BoostersController;
using Engine::Vec3;
constexpr int kMagnet = 1, kScoreMultiplier = 2, kExtraSpeed = 3;

// The bounds count as inside, and z is not looked at.
bool InField(Vec3 p) {
    return p.x >= GameController::settings.minimumFieldX &&
           p.x <= GameController::settings.maximumFieldX &&
           p.y >= GameController::settings.minimumFieldY &&
           p.y <= GameController::settings.maximumFieldY;
}

// Asks for three signs at once, so a pickup that still shows its body or its minimap icon does not
// pass. The opposite of this is not "shown": tests for a visible pickup check the three parts one
// by one.
bool Hidden(const IngameBoosterController& p) {
    return !p.IsAvailable() && !p.bodyParent.Get()->activeSelf() &&
           !p.minimapIcon.Get()->activeSelf();
}

class PickupTest : public BoosterScene {
  protected:
    // Gives the first match in the order of Pickups(), or null without one. Callers use the result
    // unchecked, so they rely on the arena holding that booster.
    static IngameBoosterController* FirstOf(int boosterID) {
        for (IngameBoosterController* p : Pickups())
            if (p->ID() == boosterID) return p;
        return nullptr;
    }

    // Counts log lines that begin with the activation text, whichever booster they name. It covers
    // the log since it was last cleared, so a test that wants a shorter span has to clear it
    // first.
    static int Activations() {
        int n = 0;
        for (const auto& line : Engine::Log::Lines())
            if (line.text.rfind("Booster [#", 0) == 0) ++n;
        return n;
    }

    // A bot of the arena's own template, grown, standing still (the match has not started).
    BotController* SpawnBot(Vec3 at) {
        Engine::Scene& scene = Engine::Scene::Current();
        scene.BeginBuild();
        // The spawner's template list is read below, so the content has to be built before the bot
        // is instantiated.
        BuildBotContent();
        scene.EndBuild();
        Engine::GameObject* go =
            Engine::Instantiate(BotSpawner::instance->availableBotsPrefab.at(0), at);
        RunFrames(100);
        return go->GetComponent<BotController>();
    }
};

TEST_F(PickupTest, ArenaHoldsTwoHiddenPickupsOfEachBoosterThatShowUpAfterFiveSeconds) {
    BuildPlayerAndBoosters();
    const std::vector<IngameBoosterController*> pickups = Pickups();
    ASSERT_EQ(pickups.size(), 8u);
    // The booster ID doubles as the index, so IDs have to lie in 0 to 3. Eight pickups over four
    // IDs give two apiece.
    std::array<int, 4> perBooster{};
    for (IngameBoosterController* p : pickups) {
        ++perBooster[static_cast<std::size_t>(p->ID())];
        EXPECT_EQ(p->gameObject().tag, "IngameBooster");
        EXPECT_NE(p->vfxID, -1);
        EXPECT_TRUE(Hidden(*p));
        EXPECT_TRUE(InField(p->transform().position()));
    }
    EXPECT_EQ(perBooster, (std::array<int, 4>{2, 2, 2, 2}));

    // One lies under the player's head from the start: it cannot be taken before 5 s.
    IngameBoosterController* waiting = FirstOf(kScoreMultiplier);
    waiting->transform().SetPosition({});
    // 4.8 s here and 0.4 s below put the two checks at 4.8 s and 5.2 s, 0.2 s on either side of
    // the five-second wait, so the rounding of a frame cannot tip the result.
    RunSeconds(4.8f);
    EXPECT_FALSE(Running(kScoreMultiplier));
    EXPECT_EQ(Activations(), 0);
    EXPECT_TRUE(Hidden(*waiting));

    RunSeconds(0.4f);
    EXPECT_TRUE(Running(kScoreMultiplier));
    EXPECT_TRUE(Hidden(*waiting));  // taken the moment it showed, and gone elsewhere
    EXPECT_NE(waiting->transform().position(), Vec3{});
    for (IngameBoosterController* p : pickups) {
        // The one under the head was taken and is hidden again, so the other seven are the ones
        // that must be visible.
        if (p == waiting) continue;
        EXPECT_TRUE(p->IsAvailable());
        EXPECT_TRUE(p->bodyParent.Get()->activeSelf());
        EXPECT_TRUE(p->minimapIcon.Get()->activeSelf());
    }
}

TEST_F(PickupTest, CollectedPickupHidesMovesAndComesBackFiveSecondsLater) {
    PlayerController* player = BuildPlayerAndBoosters();
    RunSeconds(20.0f);
    IngameBoosterController* p = FirstOf(kExtraSpeed);
    ASSERT_TRUE(p->IsAvailable());

    SfxPlayer::requestLog.clear();
    // Unlike the sound log, the effect list is not cleared. With its old length cut off the front,
    // what remains is what this pickup showed, in order: the flash, then the pickup's own effect.
    const std::size_t effectsBefore = Effects().size();
    ASSERT_EQ(CollectPickup(kExtraSpeed), p);
    EXPECT_TRUE(Running(kExtraSpeed));
    EXPECT_EQ(CountLog("Booster [#3] is activated ==> ExtraSpeed"), 1);
    EXPECT_EQ(B::GetBoosterAmount(kExtraSpeed), 3);  // pickups never touch the stock
    std::vector<int> ids = EffectIDs();
    ids.erase(ids.begin(), ids.begin() + static_cast<long>(effectsBefore));
    EXPECT_EQ(ids, (std::vector<int>{EffectID::kPickupFlash, p->vfxID}));
    EXPECT_EQ(SfxPlayer::requestLog, (SoundLog{{SfxID::kEat, 1.0f}}));

    EXPECT_TRUE(Hidden(*p));
    const Vec3 moved = p->transform().position();
    EXPECT_TRUE(InField(moved));
    // Must be read before the player is moved onto the new spot below.
    EXPECT_GT(Distance(moved, player->transform().position()), 1.0f);

    // The player waits on its new spot: nothing until the cooldown is over.
    player->transform().SetPosition(moved);
    RunSeconds(4.8f);
    EXPECT_TRUE(Hidden(*p));
    // The log is not cleared in this test, so 1 is the collection above and nothing else, and 2
    // below adds the one after the cooldown.
    EXPECT_EQ(Activations(), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(Activations(), 2);
    EXPECT_NE(p->transform().position(), moved);
}

TEST_F(PickupTest, PickupWithoutItsOwnEffectShowsARandomOne) {
    BuildPlayerAndBoosters();
    // -1 stands for "no effect of its own" and has to be set before the pickups are collected.
    for (IngameBoosterController* p : Pickups()) p->vfxID = -1;
    RunSeconds(5.2f);
    std::set<int> shown;
    for (IngameBoosterController* p : Pickups()) {
        // Read anew for each pickup, because the list still holds the effects of the ones before
        // it.
        const std::size_t before = Effects().size();
        ASSERT_EQ(CollectPickup(p->ID()), p);
        std::vector<int> ids = EffectIDs();
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(before));
        // Stops the test on a wrong count, since both entries are read by index next.
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_EQ(ids[0], EffectID::kPickupFlash);
        EXPECT_GE(ids[1], 0);
        EXPECT_LT(ids[1], EffectID::kCount);
        shown.insert(ids[1]);
    }
    // Asks for two different effects, not more, to keep chance out of it: with twelve equally
    // likely effects, eight equal draws come up once in 12^7, about 36 million runs.
    EXPECT_GE(shown.size(), 2u);  // eight draws from twelve effects
}

TEST_F(PickupTest, BotsAndTheMagnetPassThroughPickups) {
    PlayerController* player = BuildPlayerAndBoosters();
    BotController* bot = SpawnBot({30.0f, 30.0f, 0.0f});
    ASSERT_NE(bot, nullptr);
    RunSeconds(5.2f);

    IngameBoosterController* underBot = FirstOf(kScoreMultiplier);
    const Vec3 botHead = bot->transform().position();
    // Placed after the wait, so the pickup is already available while it lies on the bot's head.
    // The exact position check below then shows that it was neither taken nor sent elsewhere.
    underBot->transform().SetPosition(botHead);
    // The player's magnet runs, with a pickup inside its circle but off the head.
    boosters->ActivateBoosterIngame(kMagnet);
    IngameBoosterController* nearPlayer = FirstOf(kExtraSpeed);
    nearPlayer->transform().SetPosition(player->transform().position() + Vec3{3.0f, 0.0f, 0.0f});
    // Cleared after the magnet was switched on by hand, so Activations() covers just the five
    // frames that follow.
    Engine::Log::Clear();
    RunFrames(5);

    EXPECT_TRUE(underBot->IsAvailable());
    EXPECT_EQ(underBot->transform().position(), botHead);
    EXPECT_TRUE(nearPlayer->IsAvailable());
    EXPECT_FALSE(Running(kScoreMultiplier));
    EXPECT_FALSE(Running(kExtraSpeed));
    EXPECT_EQ(Activations(), 0);
}

// ---- the magnet ----

// What the player made of a meal: its food counter, the parts it gained, the effects and the
// sounds on the way.
struct Meal {
    int counter = 0;
    int partsGained = 0;
    std::vector<int> effects;
    SoundLog sounds;
    // Compares the four fields, with effects and sounds in order, so two equal meals also looked
    // and sounded alike.
    bool operator==(const Meal&) const = default;
};

// GoogleTest picks this up to print a meal when a comparison fails. Sounds appear as a number
// only.
void PrintTo(const Meal& m, std::ostream* os) {
    *os << "{counter " << m.counter << ", +" << m.partsGained << " parts, effects";
    for (int e : m.effects) *os << " " << e;
    *os << ", " << m.sounds.size() << " sounds}";
}

// Measures meals as a difference: Watch() or ServeMeal() sets the baseline, Digest() runs the
// frames and reports what came on top. Digest() without a baseline before it would report against
// an older one.
class MagnetTest : public PickupTest {
  protected:
    // Three normal items and a ghost item, placed at offset from the player's head; the
    // meal counts from here.
    void ServeMeal(const PlayerController& player, Vec3 offset) {
        // The baseline comes first, so nothing the new food sets off is missed.
        Watch(player);
        for (int i = 0; i < 4; ++i) PlaceFood(player.transform().position() + offset, i == 3);
    }
    // Counts from here on, without new food.
    void Watch(const PlayerController& player) {
        effectsBefore_ = Effects().size();
        partsBefore_ = player.GetBodypartsCount();
        SfxPlayer::requestLog.clear();
    }
    // Parts, effects and sounds are counted from the baseline, but the food counter is the
    // player's raw value. A test that compares counters of two meals has to set it back to 0 in
    // between.
    Meal Digest(const PlayerController& player) {
        RunFrames(10);  // contacts, then the growth of one part a frame
        std::vector<int> ids = EffectIDs();
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(effectsBefore_));
        return {player.currentFoodToBodypartCounter, player.GetBodypartsCount() - partsBefore_, ids,
                SfxPlayer::requestLog};
    }

  private:
    std::size_t effectsBefore_ = 0;
    int partsBefore_ = 0;
};

TEST_F(MagnetTest, CircleEatsFoodWithinReachExactlyAsTheHeadWould) {
    PlayerController* player = BuildPlayerAndBoosters();
    ServeMeal(*player, {});
    const Meal byHead = Digest(*player);
    EXPECT_EQ(byHead.counter, 4);
    EXPECT_EQ(byHead.partsGained, 2);  // one for the third normal item, one for the ghost

    // Within the circle's reach but off the head: nothing while the circle is hidden...
    player->currentFoodToBodypartCounter = 0;
    // The counter was just set to 0, so the third normal item falls on 3 again and this food can
    // earn the same parts as the meal eaten by the head.
    ServeMeal(*player, {3.5f, 0.0f, 0.0f});
    const Meal waiting = Digest(*player);
    EXPECT_EQ(waiting.counter, 0);
    EXPECT_EQ(waiting.partsGained, 0);

    // ...and, the moment the magnet runs, the same meal as by the head.
    Watch(*player);
    // The four items served above still lie there uneaten, which is why the baseline was renewed
    // without serving more: eight items could not match the head's four.
    boosters->ActivateBoosterIngame(kMagnet);
    EXPECT_EQ(Digest(*player), byHead);
}

TEST_F(MagnetTest, ScoreMultiplierDoublesWhatTheMagnetEats) {
    PlayerController* player = BuildPlayerAndBoosters();
    boosters->ActivateBoosterIngame(kMagnet);
    boosters->ActivateBoosterIngame(kScoreMultiplier);
    ServeMeal(*player, {-3.5f, 0.0f, 0.0f});
    const Meal m = Digest(*player);
    EXPECT_EQ(m.counter, 4);
    // The counter still goes up by one per item, to 4, while the two parts this meal earns without
    // the multiplier become four.
    EXPECT_EQ(m.partsGained, 4);
}

TEST_F(MagnetTest, CircleStopsEatingWhenTheBoosterEnds) {
    PlayerController* player = BuildPlayerAndBoosters();
    boosters->ActivateBoosterIngame(kMagnet);
    // Lets the magnet run out. The check below stops the test if it has not, since food eaten by a
    // running magnet would say nothing about its end.
    RunSeconds(10.2f);
    ASSERT_FALSE(Running(kMagnet));
    ServeMeal(*player, {0.0f, 3.5f, 0.0f});
    EXPECT_EQ(Digest(*player).counter, 0);
}

TEST_F(MagnetTest, ABotsCircleEatsNothing) {
    BuildPlayerAndBoosters();
    BotController* bot = SpawnBot({30.0f, 30.0f, 0.0f});
    ASSERT_NE(bot, nullptr);
    ASSERT_NE(MagnetCollisionController::AttachTo(*bot), nullptr);
    // The bot gets a circle and has it switched on, so an uneaten item cannot be put down to a
    // missing or hidden circle. The offset of 3.5 is one at which the player's circle does eat.
    bot->EnableMagnetCircle(true);
    const int counter = bot->currentFoodToBodypartCounter;
    FoodController* food = PlaceFood(bot->transform().position() + Vec3{3.5f, 0.0f, 0.0f});
    RunFrames(5);
    EXPECT_TRUE(food->collider()->enabled());
    EXPECT_EQ(bot->currentFoodToBodypartCounter, counter);
}

}  // namespace
}  // namespace Coilrush::Testing
