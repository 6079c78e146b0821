/*
 * Carries out a snake's death from start to finish, with an extra branch for the player that
 * freezes the rank, banks the food eaten and schedules the game-over panel. Flags in MatchData
 * decide whether a replacement bot is asked for and whether the body turns into food. The steps in
 * between still read the snake's parts and position, so its objects are destroyed last. The
 * spawners, the leaderboard and the match controller are looked up through their instances, and a
 * step is skipped when its own is absent.
 */
#include "game/match/SnakeDeath.h"

#include <algorithm>

#include "game/art/Sounds.h"
#include "game/bots/BotSpawner.h"
#include "game/common/MatchData.h"
#include "game/common/SceneServices.h"
#include "game/food/FoodSpawner.h"
#include "game/match/GameController.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/snakes/ContactRules.h"
#include "game/snakes/Snake.h"
#include "platform/log/Log.h"
#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

// what a death near the player asks for
constexpr float kDeathShakeDuration = 1.2f;  // seconds
constexpr float kDeathShakeMagnitude = 0.25f;
constexpr float kGameoverDelay = 3.0f;  // seconds from the player's death to the game-over panel

void EndTheMatchForThePlayer(const Snake& player) {
    // The rank is taken while the snake still exists: the panel shows this one.
    if (IngameLeaderboardManager* board = IngameLeaderboardManager::instance.Get())
        board->FreezePlayerRank();
    SceneServices::Get().StopLoopedSound();
    // Adds this match's count to the stored total, so running it twice for one death would count
    // the food twice.
    PreferenceStore::Instance().AddInt(PrefKeys::kCollectedFood,
                                       player.currentFoodToBodypartCounter);
    Engine::Log::Info("Player is dead & game is over");
    if (GameController* match = GameController::instance.Get()) match->Gameover(kGameoverDelay);
}

void LeaveGhostFood(const Snake& snake) {
    FoodSpawner* food = FoodSpawner::instance.Get();
    if (!food) return;
    // The smaller of the two counts bounds the loop. Every second part leaves food: 9 parts give
    // five pieces, at indices 0, 2, 4, 6 and 8.
    const int parts = std::min(snake.totalBodyParts, snake.GetBodypartsCount());
    for (int i = 0; i < parts; i += 2) food->QueueGhostFood(snake.PartPosition(i));
}

void ShakeNearThePlayer(const Engine::GameObject& self) {
    const Engine::GameObject* player = MatchData::GetMainPlayer();
    if (!player) return;
    const float d = Engine::Distance(self.transform.position(), player->transform.position());
    // At or beyond this distance a death neither shakes the camera nor makes a sound. The player's
    // own death is at distance zero.
    if (d >= MatchData::settings.maxDistanceToTriggerShake) return;
    SceneServices::Get().CameraShake(kDeathShakeDuration, kDeathShakeMagnitude);
    const float volume = DeathSoundVolume(d, MatchData::settings.maxDistanceToTriggerShake,
                                          Engine::Time::TimeSinceLevelLoad());
    // A negative volume means no sound at all, while the shake has already been asked for.
    if (volume >= 0.0f) SceneServices::Get().Sound(SfxID::kDeath, volume);
}

}  // namespace

void RunSnakeDeath(Snake& snake) {
    Engine::GameObject& self = snake.gameObject();

    // Every death asks for a replacement, the player's included.
    if (MatchData::state.canRespawnDeadBots)
        if (BotSpawner* bots = BotSpawner::instance.Get()) bots->SpawnBotFromDeadSnake(1);
    // The objects last until the end of the frame, so the collider goes off now to keep the dead
    // snake from making further contacts.
    if (auto* trigger = self.GetComponent<Engine::Collider>()) trigger->SetEnabled(false);
    if (self.CompareTag("PlayerHead")) EndTheMatchForThePlayer(snake);
    if (MatchData::state.canTurnDeadSnakesIntoGhostfood) LeaveGhostFood(snake);
    ShakeNearThePlayer(self);
    // Raised before the bot is removed and the objects are destroyed, so listeners run while the
    // snake can still be read.
    Snake::OnUpdateLeaderboard.Raise();
    if (BotSpawner* bots = BotSpawner::instance.Get()) bots->DeleteBot(&self);
    if (Engine::GameObject* holder = snake.bodyPartsHolder.Get()) Engine::Destroy(holder);
    Engine::Destroy(&self);
}

}  // namespace Coilrush
