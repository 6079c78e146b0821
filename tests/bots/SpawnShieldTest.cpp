// The player's spawn shield as the snakes and bots meet it: contacts with another snake hurt
// nobody while it holds, bots turn away from it, and the spawner keeps the player's
// surroundings clear of new bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/bots/BotController.h"
#include "game/bots/BotSpawner.h"
#include "game/match/GameController.h"
#include "game/progression/PreferenceStore.h"
#include "game/snakes/PlayerController.h"
#include "game/snakes/SpawnShield.h"
#include "platform/math/MathUtil.h"
#include "tests/bots/BotTestScene.h"

namespace Coilrush {
namespace {

using Engine::Vec3;

constexpr Vec3 kTouch{0.3f, 0.0f, 0.0f};  // within the bot's head trigger at the origin

enum class Touch { BotIntoPlayersBody, BotIntoPlayersHead, PlayerIntoBotsBody, PlayerIntoBotsHead };

struct ShieldCase {
    const char* name;
    Touch touch;
    bool shielded;
    bool botDies;
    bool playerDies;
    int totalKills;
};

void PrintTo(const ShieldCase& c, std::ostream* os) {
    *os << c.name;
}

class ShieldContactTest : public Testing::BotScene,
                          public testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldContactTest, WhileTheShieldHoldsTouchingAnotherSnakeHurtsNobody) {
    const ShieldCase& c = GetParam();
    BotController* bot = GrownBot("Bot-1", {});
    SetSize(*bot, 25);
    PlayerController* player = SpawnPlayer({-30.0f, 0.0f, 0.0f});
    // The match has not started, so the shield's time stands still.
    if (c.shielded) player->gameObject().AddComponent<SpawnShield>();
    RunFrames(30);
    const Engine::ObjectRef botRef = bot->gameObject().Ref();
    const Engine::ObjectRef playerRef = player->gameObject().Ref();
    const int botParts = bot->GetBodypartsCount();
    const int playerParts = player->GetBodypartsCount();
    switch (c.touch) {
        case Touch::BotIntoPlayersBody:
            LoosePart(*player, "PlayerBody", kTouch);
            break;
        case Touch::BotIntoPlayersHead:
        case Touch::PlayerIntoBotsHead:
            player->transform().SetPosition(kTouch);
            break;
        case Touch::PlayerIntoBotsBody:
            player->transform().SetPosition({6.0f, 0.0f, 0.0f});
            LoosePart(*bot, "BotBody", {6.3f, 0.0f, 0.0f});
            break;
    }
    RunFrames(3);
    EXPECT_EQ(botRef.Alive(), !c.botDies);
    EXPECT_EQ(playerRef.Alive(), !c.playerDies);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("TotalKills", 0), c.totalKills);
    RunFrames(10);  // a prize would have grown by now
    if (!c.botDies) {
        EXPECT_EQ(bot->GetBodypartsCount(), botParts + (c.playerDies ? 1 : 0));
    }
    if (!c.playerDies) {
        EXPECT_EQ(player->GetBodypartsCount(), playerParts + (c.botDies ? 2 : 0));
    }
}

// The same contacts without a shield are deadly, so each row really is a contact.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ShieldContactTest,
    testing::Values(
        ShieldCase{"shielded_bot_into_body", Touch::BotIntoPlayersBody, true, false, false, 0},
        ShieldCase{"shielded_bot_into_head", Touch::BotIntoPlayersHead, true, false, false, 0},
        ShieldCase{"shielded_player_into_body", Touch::PlayerIntoBotsBody, true, false, false, 0},
        ShieldCase{"shielded_player_into_head", Touch::PlayerIntoBotsHead, true, false, false, 0},
        ShieldCase{"bare_bot_into_body", Touch::BotIntoPlayersBody, false, true, false, 1},
        ShieldCase{"bare_bot_into_head", Touch::BotIntoPlayersHead, false, true, true, 0},
        ShieldCase{"bare_player_into_body", Touch::PlayerIntoBotsBody, false, false, true, 0},
        ShieldCase{"bare_player_into_head", Touch::PlayerIntoBotsHead, false, true, true, 0}),
    [](const testing::TestParamInfo<ShieldCase>& info) { return std::string(info.param.name); });

class ShieldSteeringTest : public Testing::BotScene {
  protected:
    // A still stand-in for the player's head at the origin, heading +x, with or without a
    // shield. It lies on no snake layer, so no bot's ray sees it: only the shield rule can turn
    // a bot away.
    static Engine::GameObject* StandInPlayer(bool shielded) {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject("Player");
        go->tag = "PlayerHead";
        if (shielded) go->AddComponent<SpawnShield>()->length = 60.0f;
        GameController::SetMainPlayer(go);
        return go;
    }
};

TEST_F(ShieldSteeringTest, ABotHeadingThroughAShieldedSnakeTurnsAwayAndStaysAway) {
    struct Case {
        const char* name;
        bool shielded;
        Vec3 botAt;
        float heading;  // degrees
        float nearestAtLeast, nearestBelow;
    };
    // From ahead of the head, from behind it and across the lane ahead of it.
    const Case cases[] = {
        {"shielded, head-on", true, {16.0f, 0.5f, 0.0f}, 180.0f, 8.0f, 1000.0f},
        {"shielded, from behind", true, {-16.0f, -0.5f, 0.0f}, 0.0f, 8.0f, 1000.0f},
        {"shielded, across the lane", true, {10.0f, -16.0f, 0.0f}, 90.0f, 8.0f, 1000.0f},
        {"bare, head-on", false, {16.0f, 0.5f, 0.0f}, 180.0f, 0.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Engine::GameObject* player = StandInPlayer(c.shielded);
        BotController* bot = GrownBot("Bot-1", c.botAt, c.heading);
        SetSize(*bot, 10);
        bot->transform().SetPosition(c.botAt);
        bot->transform().SetRotationZ(c.heading);
        bot->botCanSearchForNewTarget = false;  // it keeps the target given here
        bot->botCanUseSpeedBoost = false;
        const float a = c.heading * Engine::kDeg2Rad;
        bot->botTargetPoint = c.botAt + Vec3{std::cos(a), std::sin(a), 0.0f} * 60.0f;
        GameController::state.isGameStarted = true;
        float nearest = 1e9f;
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            nearest = std::min(nearest, Engine::Distance(bot->transform().position(),
                                                         player->transform.position()));
        }
        EXPECT_GE(nearest, c.nearestAtLeast);
        EXPECT_LT(nearest, c.nearestBelow);
    }
}

TEST_F(ShieldSteeringTest, NoBotIsPlacedNearThePlayer) {
    StandInPlayer(false);      // shield or not: nothing lands on the player
    constexpr int kBots = 40;  // of the 64 points, those around the player stay empty
    GameController::state.initialSnakeCount = kBots;
    FreezeProbes(true);  // every point reads free until a bot takes it
    for (int frame = 0; frame < 600 && spawner_->GetAvailableBotsCount() < kBots; ++frame)
        RunFrames(1);
    ASSERT_EQ(spawner_->GetAvailableBotsCount(), kBots);
    for (const Engine::ObjectRef& ref : spawner_->availableBotsInGame) {
        const Engine::GameObject* bot = ref.Get();
        ASSERT_NE(bot, nullptr);
        EXPECT_GE(bot->transform.position().Length(), kPlayerSpawnClearance) << bot->name;
    }
}

}  // namespace
}  // namespace Coilrush
