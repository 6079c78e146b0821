#include "game/match/GameController.h"

#include <string>

#include "game/food/FoodSpawner.h"
#include "game/progression/PreferenceStore.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

void SetShown(Engine::ObjectRef ref, bool shown) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

}  // namespace

bool IsKnownGameMode(int modeID) { return modeID >= kTimedMode && modeID <= kEliminationMode; }

IntRange RandomInitialBodypartRange(float v) {
    if (v > 0.98f) return {30, 80};
    return {1, 12};
}

void GameController::ResetStatics() {
    instance.Reset();
    gameModeID = kTimedMode;
    controlType = 0;
    isRunningOnMobilePlatform = false;
    isGameStarted = false;
    isGameFinished = false;
    loadingDelay = 0.5f;
    minimumFieldX = -93.0f;
    minimumFieldY = -93.0f;
    maximumFieldX = 93.0f;
    maximumFieldY = 93.0f;
    moveSpeedMax = 8.0f;
    moveSpeedBoostMax = 2.0f;
    rotationSpeedBoostPenalty = 0.6f;
    bodypartsFollowDelayNormal = 0.12f;
    bodypartsFollowDelayBoost = 0.08f;
    defaultSnakeCount = 25;
    initialSnakeCount = 0;
    defaultBodyParts = 5;
    initialBodyParts = 0;
    minimumSnakeBodyparts = 0;
    maxSnakeSizeForScale = 500;
    foodIntoBodypart = 3;
    ghostfoodIntoBodypart = 1;
    normalFoodScore = 1;
    ghostFoodScore = 1;
    playerScore = 0;
    totalGameTime = 120.0f;
    remainingGameTime = 0.0f;
    timeSpentInGame = 0.0f;
    maxDistanceToTriggerShake = 20.0f;
    mainPlayerObject = {};
    speedBoostButtonIsPressed = false;
    remainingEnemiesCount = 0;
    canTurnDeadSnakesIntoGhostfood = true;
    canSpawnNewFoodFromPickedupFoods = true;
    canRespawnDeadBots = true;
}

// ---- lifecycle ----

void GameController::Awake() {
    // The order matters: the spawners read the snake count and the food count in their first
    // frame, and the mode overrides must have replaced the defaults by then.
    instance = this;
    SetShown(gameoverPanel, false);
    SetShown(joystickController, false);
    minimumSnakeBodyparts = 0;
    Engine::Time::targetFrameRate = 60;
    mainPlayerObject = {};
    speedBoostButtonIsPressed = false;
    // a match that timed out was left in slow motion
    Engine::Time::timeScale = 1.0f;
    initialBodyParts = defaultBodyParts;
    initialSnakeCount = defaultSnakeCount;
    FoodSpawner::maximumFoods = FoodSpawner::defaultAmountOfFoods;
    ShowGroups(false);
    isGameStarted = false;
    isGameFinished = false;

    auto& prefs = PreferenceStore::Instance();
    // every creation counts, a restart of the scene included
    prefs.SetInt("GamesPlayed", prefs.GetInt("GamesPlayed", 0) + 1);

    isRunningOnMobilePlatform = Engine::Input::isMobilePlatform;
    controlType = isRunningOnMobilePlatform ? 0 : 1;

    gameModeID = prefs.GetInt("GameModeID", kTimedMode);
    OverrideGameSettings();
}

// ---- settings and modes ----

void GameController::OverrideGameSettings() {
    switch (gameModeID) {
        case kTimedMode:
            remainingGameTime = totalGameTime;
            canTurnDeadSnakesIntoGhostfood = true;
            canSpawnNewFoodFromPickedupFoods = true;
            canRespawnDeadBots = true;
            break;
        case kEndlessMode:
            timeSpentInGame = 0.0f;
            canTurnDeadSnakesIntoGhostfood = true;
            canSpawnNewFoodFromPickedupFoods = true;
            canRespawnDeadBots = true;
            break;
        case kBigStartMode:
            initialBodyParts = 100;
            remainingGameTime = totalGameTime;
            FoodSpawner::maximumFoods = 0;
            canTurnDeadSnakesIntoGhostfood = false;
            canSpawnNewFoodFromPickedupFoods = false;
            canRespawnDeadBots = true;
            break;
        case kLimitedFoodMode:
            remainingGameTime = totalGameTime;
            FoodSpawner::maximumFoods = 300;
            canTurnDeadSnakesIntoGhostfood = false;
            canSpawnNewFoodFromPickedupFoods = false;
            canRespawnDeadBots = true;
            break;
        case kEliminationMode:
            timeSpentInGame = 0.0f;
            initialSnakeCount = 80;
            FoodSpawner::maximumFoods = 500;
            canTurnDeadSnakesIntoGhostfood = true;
            canSpawnNewFoodFromPickedupFoods = false;
            canRespawnDeadBots = false;
            ShowGroups(true);
            remainingEnemiesCount = initialSnakeCount;
            break;
        default:
            // The flags and clocks keep what the previous match left; no clock will run.
            Engine::Log::Warning("match: game mode " + std::to_string(gameModeID) +
                                 " unknown, no mode rules applied");
            break;
    }
}

void GameController::ShowGroups(bool elimination) {
    SetShown(eliminationGroup, elimination);
    SetShown(scoreGroup, !elimination);
}

// ---- snakes and the arena ----

int GameController::GetInitialBodyparts() { return initialBodyParts + minimumSnakeBodyparts; }

int GameController::GetRandomInitialBodyparts() {
    const IntRange r = RandomInitialBodypartRange(Engine::Random::Value());
    return Engine::Random::Range(r.min, r.maxExclusive);
}

Engine::Vec3 GameController::GetRandomPositionInMap() {
    const float x = Engine::Random::Range(minimumFieldX, maximumFieldX);
    const float y = Engine::Random::Range(minimumFieldY, maximumFieldY);
    return {x, y, 0.0f};
}

void GameController::SetMainPlayer(Engine::GameObject* go) {
    mainPlayerObject = go ? go->Ref() : Engine::ObjectRef{};
}

Engine::GameObject* GameController::GetMainPlayer() { return mainPlayerObject.Get(); }

}  // namespace Coilrush
