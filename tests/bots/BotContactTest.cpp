/*
 * Puts food, body parts, heads and a border on a bot's head and checks what follows: growth,
 * death, the prize for the owner of what was hit, the kill counts, the effects and the sounds. The
 * fixture starts with one grown bot of 25 parts at the origin; a test then moves the other object
 * into its head trigger and runs a few frames for the contact to be handled. A death destroys the
 * bot's object, so references taken beforehand are asked whether it lives, not the pointer. Prizes
 * are paid one part per frame, so they are counted after extra frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/bots/BotController.h"
#include "game/food/FoodController.h"
#include "game/match/GameController.h"
#include "game/presentation/FBParticleManager.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/SfxPlayer.h"
#include "game/snakes/PlayerController.h"
#include "tests/bots/BotTestScene.h"

namespace Coilrush {
namespace {

using Engine::Vec3;

constexpr Vec3 kTouch{0.3f, 0.0f, 0.0f};  // within the bot's head trigger at the origin

class BotContactTest : public Testing::BotScene {
  protected:
    void SetUp() override {
        BotScene::SetUp();
        bot_ = GrownBot("Bot-1", {});
        // The prize depends on this size: with 25 parts the bot is worth 2 to the owner of the
        // body it hits.
        SetSize(*bot_, 25);
        // Has to be taken while the bot lives. After a deadly contact bot_ must not be used, and
        // this reference is what still answers.
        botRef_ = bot_->gameObject().Ref();
    }
    bool BotAlive() const { return botRef_.Alive(); }
    // A missing entry reads as 0. Tests compare exact totals, so they rely on the store holding no
    // kills when a test starts.
    static int TotalKills() { return PreferenceStore::Instance().GetInt("TotalKills", 0); }

    BotController* bot_ = nullptr;
    Engine::ObjectRef botRef_;
};

// ---- eating ----

TEST_F(BotContactTest, EatsBothKindsOfFoodOnOneCounterWithoutEffects) {
    struct Step {
        bool ghost;
        int partsGained;  // since the first item
    };
    // With 3 normal items or 1 ghost item per part: the ghost item completes the count of 3.
    const Step steps[] = {{false, 0}, {false, 0}, {true, 1}, {false, 1}, {false, 1}, {false, 2}};
    const int start = bot_->GetBodypartsCount();
    int eaten = 0;
    // The counter runs from 1 to 6 and parts fall due at 3 and 6. The ghost item is third, so it
    // completes the three and is a ghost at once, yet it brings one part, not two.
    for (const Step& s : steps) {
        SCOPED_TRACE(eaten);
        FoodController* food = PlaceFood(bot_->transform().position(), s.ghost);
        RunFrames(3);
        ++eaten;
        EXPECT_TRUE(food->IsMoving());  // flying into the bot's head
        // The counter is not set back when a part is gained. It goes on counting items.
        EXPECT_EQ(bot_->currentFoodToBodypartCounter, eaten);
        EXPECT_EQ(bot_->GetBodypartsCount(), start + s.partsGained);
    }
    EXPECT_TRUE(BotAlive());
    EXPECT_TRUE(EffectIDs().empty());
    EXPECT_TRUE(SfxPlayer::requestLog.empty());
}

// ---- deadly contacts ----

enum class Touch { PlayersBody, PlayersHead, OtherBotsBody, OtherBotsHead, Border };

struct DeadlyCase {
    const char* name;
    Touch touch;
    // Not looked at when the player dies, since there is no body left to count.
    int playerGains;  // body parts
    int otherGains;   // body parts of the other bot
    // Checked against three counts: the stored total, the match's own count and the number of kill
    // sounds.
    int totalKills;
    bool playerDies;
    std::vector<int> effects;
};

void PrintTo(const DeadlyCase& c, std::ostream* os) {
    *os << c.name;
}

class BotDeadlyContactTest : public BotContactTest,
                             public testing::WithParamInterface<DeadlyCase> {};

TEST_P(BotDeadlyContactTest, KillsTheBotAndPaysTheOwnerOfWhatItHit) {
    const DeadlyCase& c = GetParam();
    // The player and the other snake start 30 units away on either side, so neither touches the
    // bot before the chosen contact is set up.
    PlayerController* player = SpawnPlayer({-30.0f, 0.0f, 0.0f});
    Snake* other = Testing::AddBareSnake("Other", {30.0f, 0.0f, 0.0f});
    other->CreateSnake(other->gameObject(), false);
    // Lets the bodies finish growing before their sizes are stored below. Parts still arriving
    // later would be mistaken for a prize.
    RunFrames(30);
    const Engine::ObjectRef playerRef = player->gameObject().Ref();
    const int playerParts = player->GetBodypartsCount();
    const int otherParts = other->GetBodypartsCount();
    const Engine::ObjectRef markerRef = bot_->myTargetInScene;  // bot_ is gone after its death
    switch (c.touch) {
        case Touch::PlayersBody:
            LoosePart(*player, "PlayerBody", kTouch);
            break;
        case Touch::PlayersHead:
            // The whole head is moved onto the bot, while the body cases place a loose part and
            // leave its owner's head far off.
            player->transform().SetPosition(kTouch);
            break;
        case Touch::OtherBotsBody:
            LoosePart(*other, "BotBody", kTouch);
            break;
        case Touch::OtherBotsHead:
            other->transform().SetPosition(kTouch);
            break;
        case Touch::Border:
            AddObstacle(kTouch, "Border");
            break;
    }
    RunFrames(3);
    EXPECT_FALSE(BotAlive());
    EXPECT_FALSE(markerRef.Alive()) << "the marker goes with its bot";
    EXPECT_EQ(TotalKills(), c.totalKills);
    EXPECT_EQ(MatchData::state.playerKills, c.totalKills) << "the match's own count";
    // a kill for the player is cheered with its own sound; no other death is
    const auto kills = std::count_if(SfxPlayer::requestLog.begin(), SfxPlayer::requestLog.end(),
                                     [](const auto& r) { return r.first == SfxID::kKill; });
    EXPECT_EQ(kills, c.totalKills);
    EXPECT_EQ(EffectIDs(), c.effects);
    // The place is checked just for this case, where both effects must appear at the touched part.
    // Depth is left out of the comparison.
    if (c.touch == Touch::PlayersBody) {
        for (const Testing::Effect& e : Effects()) EXPECT_EQ(e.at, kTouch.XY());
    }
    EXPECT_EQ(playerRef.Alive(), !c.playerDies);
    // The bare snake lives on even when its head was hit. Two full bots meeting head-on both die,
    // which has its own test below.
    EXPECT_TRUE(other->gameObject().Ref().Alive());

    RunFrames(10);  // prizes grow one part per frame
    // A destroyed player must not be read, so its part count is skipped when it died.
    if (!c.playerDies) {
        EXPECT_EQ(player->GetBodypartsCount(), playerParts + c.playerGains);
    }
    EXPECT_EQ(other->GetBodypartsCount(), otherParts + c.otherGains);
}

// A 25-part bot is worth 2 parts to whoever it ran into.
INSTANTIATE_TEST_SUITE_P(
    Contacts, BotDeadlyContactTest,
    testing::Values(
        DeadlyCase{"players_body",
                   Touch::PlayersBody,
                   2,
                   0,
                   1,
                   false,
                   {EffectID::kHitBurst, EffectID::kHitRing}},
        // head-on with the player: both die, nobody is paid
        DeadlyCase{"players_head", Touch::PlayersHead, 0, 0, 0, true, {EffectID::kDeathExplosion}},
        DeadlyCase{"other_bots_body", Touch::OtherBotsBody, 0, 2, 0, false, {}},
        DeadlyCase{"other_bots_head", Touch::OtherBotsHead, 0, 0, 0, false, {}},
        DeadlyCase{"border", Touch::Border, 0, 0, 0, false, {}}),
    [](const testing::TestParamInfo<DeadlyCase>& info) { return std::string(info.param.name); });

TEST_F(BotContactTest, TwoBotsHeadOnBothDie) {
    BotController* other = GrownBot("Bot-2", {20.0f, 0.0f, 0.0f});
    const Engine::ObjectRef otherRef = other->gameObject().Ref();
    // The second bot is built 20 units away and moved in afterwards, so its growth cannot cause
    // the contact.
    other->transform().SetPosition(kTouch);
    RunFrames(3);
    EXPECT_FALSE(BotAlive());
    EXPECT_FALSE(otherRef.Alive());
    // The player had no share in these deaths, so no kill is counted.
    EXPECT_EQ(TotalKills(), 0);
}

TEST_F(BotContactTest, TwoBareHeadsHeadOnBothDie) {
    BotController* other = GrownBot("Bot-2", {20.0f, 0.0f, 0.0f});
    SetSize(*bot_, 0);  // heads only: no body part can decide it
    SetSize(*other, 0);
    // Gives the removed parts time to go before the heads meet.
    RunFrames(2);
    const Engine::ObjectRef otherRef = other->gameObject().Ref();
    other->transform().SetPosition(kTouch);
    RunFrames(3);
    EXPECT_FALSE(BotAlive());
    EXPECT_FALSE(otherRef.Alive());
}

TEST_F(BotContactTest, ABotNeverDiesOnItsOwnBody) {
    // Its coil has lain on its head since it was built; now one part arrives anew.
    bot_->SetPartPosition(bot_->GetBodypartsCount() - 1, {5.0f, 0.0f, 0.0f});
    RunFrames(3);
    EXPECT_TRUE(BotAlive());
    // The bot is not shortened either: the part that was moved, index 24 of 25, still belongs to
    // it.
    EXPECT_EQ(bot_->GetBodypartsCount(), 25);
}

}  // namespace
}  // namespace Coilrush
