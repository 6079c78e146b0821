#include "game/match/GameController.h"

#include <string>
#include <vector>

#include "game/bots/BotSpawner.h"
#include "game/common/SceneRefs.h"
#include "game/food/FoodSpawner.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/FBParticleManager.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/DevMode.h"
#include "game/shell/SfxPlayer.h"
#include "game/snakes/Snake.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

constexpr int kWarningSfx = 15;   // a clock warning
constexpr int kMatchEndSfx = 16;  // time is up, or the last enemy is gone
constexpr float kSlowMotionScale = 0.1f;
constexpr float kClockEndDelay = 0.3f;  // seconds of game time: about 3 s in slow motion

void PlaySfx(int id) {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(id, 1.0f);
}

bool MatchIsRunning() {
    return GameController::isGameStarted && !GameController::isGameFinished;
}

}  // namespace

bool IsKnownGameMode(int modeID) {
    return modeID >= kTimedMode && modeID <= kEliminationMode;
}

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
    FindMissingReferences();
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
    prefs.AddInt("GamesPlayed", 1);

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

void GameController::FindMissingReferences() {
    // The controller is created first, so the touch controls do not exist when the scene sets
    // its references; they do by the time the finished scene wakes.
    if (!joystickController)
        if (Engine::GameObject* joystick = Engine::Scene::Current().Find("Joystick"))
            joystickController = joystick->Ref();
}

void GameController::ShowGroups(bool elimination) {
    SetShown(eliminationGroup, elimination);
    SetShown(scoreGroup, !elimination);
}

// ---- snakes and the arena ----

int GameController::GetInitialBodyparts() {
    return initialBodyParts + minimumSnakeBodyparts;
}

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

Engine::GameObject* GameController::GetMainPlayer() {
    return mainPlayerObject.Get();
}

// ---- running side of the match ----

void GameController::Start() {
    InvokeRepeating("UpdateMinimumBodyparts", &GameController::UpdateMinimumBodyparts, 1.0f, 1.0f);
    isGameStarted = true;
}

void GameController::Update() {
    UpdateIngameScore();
    UpdateRemainingEnemiesCount();
    HandleGameTimer();
    RunDevKeys();
}

void GameController::StartTheGame() {
    isGameStarted = true;
    SetShown(joystickController, true);
}

void GameController::HandleGameTimer() {
    switch (gameModeID) {
        case kTimedMode:
        case kBigStartMode:
        case kLimitedFoodMode:
            RunNormalGameTimer();
            break;
        case kEndlessMode:
        case kEliminationMode:
            RunInfinityGameTimer();
            break;
        default:
            break;  // no clock: only the player's death ends such a match
    }
}

void GameController::RunNormalGameTimer() {
    if (!MatchIsRunning()) return;
    remainingGameTime -= Engine::Time::deltaTime;

    const int warning = CountdownWarningToSet(remainingGameTime, timerWarningFlags);
    if (warning != kNoWarning) {
        timerWarningFlags[warning] = true;
        PlaySfx(kWarningSfx);
    }

    if (remainingGameTime <= 0.0f) {
        // the clock keeps showing its last value above zero
        FinishInSlowMotion();
        return;
    }
    const ClockReading clock = ClockFromSeconds(remainingGameTime);
    minutes = clock.minutes;
    seconds = clock.seconds;
    SetText(ingameTimerUI, ClockText(clock));
}

void GameController::RunInfinityGameTimer() {
    if (!MatchIsRunning()) return;
    timeSpentInGame += Engine::Time::deltaTime;

    const int warning = ElapsedWarningToSet(timeSpentInGame, timerWarningFlags);
    if (warning != kNoWarning) {
        timerWarningFlags[warning] = true;
        PlaySfx(kWarningSfx);
    }

    const ClockReading clock = ClockFromSeconds(timeSpentInGame);
    minutes = clock.minutes;
    seconds = clock.seconds;
    SetText(ingameTimerUI, ClockText(clock));
}

void GameController::UpdateIngameScore() {
    if (!MatchIsRunning()) return;
    Engine::GameObject* player = GetMainPlayer();
    const Snake* snake = player ? player->GetComponent<Snake>() : nullptr;
    if (!snake) return;  // no player snake yet: the score keeps its last value
    playerScore = snake->GetBodypartsCount();
    SetText(ingameScoreUI, std::to_string(playerScore));
}

void GameController::UpdateRemainingEnemiesCount() {
    if (gameModeID != kEliminationMode || !MatchIsRunning()) return;
    const BotSpawner* spawner = BotSpawner::instance.Get();
    if (!spawner) return;
    remainingEnemiesCount = spawner->GetAvailableBotsCount();
    SetText(remainingEnemiesUI, std::to_string(remainingEnemiesCount));
    if (IsEliminationOver(remainingEnemiesCount, Engine::Time::TimeSinceLevelLoad()))
        FinishInSlowMotion();
}

void GameController::UpdateMinimumBodyparts() {
    const IngameLeaderboardManager* board = IngameLeaderboardManager::instance.Get();
    if (!board || board->leaderboardItemData.empty()) return;
    minimumSnakeBodyparts = MinimumBodypartsForLeader(board->leaderboardItemData.front().score);
}

void GameController::FinishInSlowMotion() {
    PlaySfx(kMatchEndSfx);
    if (FBParticleManager* fx = FBParticleManager::instance.Get())
        if (Engine::GameObject* player = GetMainPlayer())
            fx->CreateParticle(EffectID::kMatchEndFireworks, player->transform.position(), false,
                               nullptr, 0.0f, 0.0f, 0.0f, 1.0f);
    isGameFinished = true;
    Engine::Time::timeScale = kSlowMotionScale;
    Gameover(kClockEndDelay);
}

void GameController::Gameover(float delay) {
    isGameFinished = true;
    // Counting the play time and fading out again would spoil the saved totals and the view.
    if (gameoverBegun_) return;
    gameoverBegun_ = true;
    SetShown(joystickController, false);
    auto& prefs = PreferenceStore::Instance();
    const int playedSeconds = static_cast<int>(Engine::Time::TimeSinceLevelLoad());
    prefs.AddInt("TotalPlayTime", playedSeconds);
    StartCoroutine(DisplayGameoverSequenceCo(delay));
}

Engine::Routine GameController::DisplayGameoverSequenceCo(float delay) {
    if (CameraController* cam = CameraController::instance.Get()) cam->Fadeout(delay);
    co_await Engine::WaitForSeconds(delay);
    Engine::Time::timeScale = 1.0f;
    SetShown(gameoverPanel, true);
}

void GameController::Restart() {
    Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneName());
}

void GameController::LoadMenu() {
    Engine::SceneManager::LoadScene("Menu");
}

void GameController::EnableSpeedBoostViaUI() {
    speedBoostButtonIsPressed = true;
}

void GameController::DisableSpeedBoostViaUI() {
    speedBoostButtonIsPressed = false;
}

void GameController::RunDevKeys() {
    using Engine::Input;
    using Engine::Key;
    if (DevMode::enabled) {
        if (Input::GetKeyDown(Key::R)) Restart();
        if (Input::GetKeyDown(Key::D)) {
            // Die removes objects at the end of the frame, so collect the bots first.
            std::vector<Snake*> bots;
            for (Engine::GameObject* go : Engine::Scene::Current().Objects())
                if (go->CompareTag("BotHead") && !go->IsBeingDestroyed() && go->activeInHierarchy())
                    if (Snake* bot = go->GetComponent<Snake>()) bots.push_back(bot);
            for (Snake* bot : bots) bot->Die();
        }
    }
    if (Input::GetKeyDown(Key::Alpha9))
        if (Engine::GameObject* canvas = mainCanvas.Get()) canvas->SetActive(!canvas->activeSelf());
}

}  // namespace Coilrush
