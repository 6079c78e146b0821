#include "game/match/GameController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/bots/BotSpawner.h"
#include "game/common/DailyArena.h"
#include "game/common/DeathStats.h"
#include "game/common/DevKeys.h"
#include "game/common/SceneRefs.h"
#include "game/common/SceneServices.h"
#include "game/food/FoodSpawner.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/presentation/CameraController.h"
#include "game/progression/MatchRecords.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/snakes/Snake.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

constexpr float kSlowMotionScale = 0.1f;
constexpr float kClockEndDelay = 0.3f;  // seconds of game time: about 3 s in slow motion

void PlaySfx(int id) {
    SceneServices::Get().Sound(id, 1.0f);
}

bool MatchIsRunning() {
    return GameController::state.isGameStarted && !GameController::state.isGameFinished;
}

}  // namespace

// ---- lifecycle ----

void GameController::ResetStatics() {
    instance.Reset();
    MatchData::Reset();
}

void GameController::Awake() {
    // The order matters: the spawners read the snake count and the food count in their first
    // frame, and the mode overrides must have replaced the defaults by then.
    instance = this;
    SetShown(gameoverPanel, false);
    SetShown(joystickController, false);
    state.minimumSnakeBodyparts = 0;
    state.playerLongest = 0;
    state.playerKills = 0;
    Engine::Time::targetFrameRate = 60;
    state.mainPlayerObject = {};
    state.speedBoostButtonIsPressed = false;
    // how the last arena's snakes died: a restart's card must not name the last match's killer
    DeathStats::Reset();
    // a match that timed out was left in slow motion
    Engine::Time::timeScale = 1.0f;
    state.initialBodyParts = settings.defaultBodyParts;
    state.initialSnakeCount = settings.defaultSnakeCount;
    FoodSpawner::maximumFoods = FoodSpawner::defaultAmountOfFoods;
    ShowGroups(false);
    state.isGameStarted = false;
    state.isGameFinished = false;

    auto& prefs = PreferenceStore::Instance();
    // every creation counts, a restart of the scene included
    prefs.AddInt(PrefKeys::kGamesPlayed, 1);

    state.isRunningOnMobilePlatform = Engine::Input::isMobilePlatform;
    state.controlType = state.isRunningOnMobilePlatform ? 0 : 1;

    // The daily arena's mode is the day's, whatever the player last chose.
    state.gameModeID =
        DailyArena::next ? DailyArena::next->mode : prefs.GetInt(PrefKeys::kGameModeID, kTimedMode);
    OverrideGameSettings();
}

// ---- settings and modes ----

void GameController::OverrideGameSettings() {
    switch (state.gameModeID) {
        case kTimedMode:
            state.remainingGameTime = settings.totalGameTime;
            state.canTurnDeadSnakesIntoGhostfood = true;
            state.canSpawnNewFoodFromPickedupFoods = true;
            state.canRespawnDeadBots = true;
            break;
        case kEndlessMode:
            state.timeSpentInGame = 0.0f;
            state.canTurnDeadSnakesIntoGhostfood = true;
            state.canSpawnNewFoodFromPickedupFoods = true;
            state.canRespawnDeadBots = true;
            break;
        case kBigStartMode:
            state.initialBodyParts = 100;
            state.remainingGameTime = settings.totalGameTime;
            FoodSpawner::maximumFoods = 0;
            state.canTurnDeadSnakesIntoGhostfood = false;
            state.canSpawnNewFoodFromPickedupFoods = false;
            state.canRespawnDeadBots = true;
            break;
        case kLimitedFoodMode:
            state.remainingGameTime = settings.totalGameTime;
            FoodSpawner::maximumFoods = 300;
            state.canTurnDeadSnakesIntoGhostfood = false;
            state.canSpawnNewFoodFromPickedupFoods = false;
            state.canRespawnDeadBots = true;
            break;
        case kEliminationMode:
            state.timeSpentInGame = 0.0f;
            state.initialSnakeCount = 80;
            FoodSpawner::maximumFoods = 500;
            state.canTurnDeadSnakesIntoGhostfood = true;
            state.canSpawnNewFoodFromPickedupFoods = false;
            state.canRespawnDeadBots = false;
            ShowGroups(true);
            state.remainingEnemiesCount = state.initialSnakeCount;
            break;
        default:
            // The flags and clocks keep what the previous match left; no clock will run.
            Engine::Log::Warning("match: game mode " + std::to_string(state.gameModeID) +
                                 " unknown, no mode rules applied");
            break;
    }
}

void GameController::ShowGroups(bool elimination) {
    SetShown(eliminationGroup, elimination);
    SetShown(scoreGroup, !elimination);
}

// ---- running side of the match ----

void GameController::Start() {
    InvokeRepeating("UpdateMinimumBodyparts", &GameController::UpdateMinimumBodyparts, 1.0f, 1.0f);
    state.isGameStarted = true;
}

void GameController::Update() {
    UpdateIngameScore();
    UpdateRemainingEnemiesCount();
    HandleGameTimer();
    RunDevKeys();
}

void GameController::StartTheGame() {
    state.isGameStarted = true;
    SetShown(joystickController, true);
}

void GameController::HandleGameTimer() {
    switch (state.gameModeID) {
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
    state.remainingGameTime -= Engine::Time::deltaTime;

    const int warning = CountdownWarningToSet(state.remainingGameTime, timerWarningFlags);
    if (warning != kNoWarning) {
        timerWarningFlags[warning] = true;
        PlaySfx(SfxID::kTimerWarning);
    }

    if (state.remainingGameTime <= 0.0f) {
        // the clock keeps showing its last value above zero
        FinishInSlowMotion();
        return;
    }
    const ClockReading clock = ClockFromSeconds(state.remainingGameTime);
    minutes = clock.minutes;
    seconds = clock.seconds;
    SetText(ingameTimerUI, ClockText(clock));
}

void GameController::RunInfinityGameTimer() {
    if (!MatchIsRunning()) return;
    state.timeSpentInGame += Engine::Time::deltaTime;

    const int warning = ElapsedWarningToSet(state.timeSpentInGame, timerWarningFlags);
    if (warning != kNoWarning) {
        timerWarningFlags[warning] = true;
        PlaySfx(SfxID::kTimerWarning);
    }

    const ClockReading clock = ClockFromSeconds(state.timeSpentInGame);
    minutes = clock.minutes;
    seconds = clock.seconds;
    SetText(ingameTimerUI, ClockText(clock));
}

void GameController::UpdateIngameScore() {
    if (!MatchIsRunning()) return;
    Engine::GameObject* player = GetMainPlayer();
    const Snake* snake = player ? player->GetComponent<Snake>() : nullptr;
    if (!snake) return;  // no player snake yet: the score keeps its last value
    state.playerScore = snake->GetBodypartsCount();
    state.playerLongest = std::max(state.playerLongest, state.playerScore);
    SetText(ingameScoreUI, std::to_string(state.playerScore));
}

void GameController::UpdateRemainingEnemiesCount() {
    if (state.gameModeID != kEliminationMode || !MatchIsRunning()) return;
    const BotSpawner* spawner = BotSpawner::instance.Get();
    if (!spawner) return;
    state.remainingEnemiesCount = spawner->GetAvailableBotsCount();
    SetText(remainingEnemiesUI, std::to_string(state.remainingEnemiesCount));
    if (IsEliminationOver(state.remainingEnemiesCount, Engine::Time::TimeSinceLevelLoad()))
        FinishInSlowMotion();
}

void GameController::UpdateMinimumBodyparts() {
    const IngameLeaderboardManager* board = IngameLeaderboardManager::instance.Get();
    if (!board || board->leaderboardItemData.empty()) return;
    state.minimumSnakeBodyparts =
        MinimumBodypartsForLeader(board->leaderboardItemData.front().score, state.timeSpentInGame);
}

void GameController::FinishInSlowMotion() {
    PlaySfx(SfxID::kMatchEnd);
    if (Engine::GameObject* player = GetMainPlayer())
        SceneServices::Get().Particle(EffectID::kMatchEndFireworks, player->transform.position());
    state.isGameFinished = true;
    Engine::Time::timeScale = kSlowMotionScale;
    Gameover(kClockEndDelay);
}

void GameController::Gameover(float delay) {
    state.isGameFinished = true;
    // Counting the play time and fading out again would spoil the saved totals and the view.
    if (gameoverBegun_) return;
    gameoverBegun_ = true;
    SetShown(joystickController, false);
    auto& prefs = PreferenceStore::Instance();
    const int playedSeconds = static_cast<int>(Engine::Time::TimeSinceLevelLoad());
    prefs.AddInt(PrefKeys::kTotalPlayTime, playedSeconds);
    AddPlayTime(prefs, Engine::UtcClock::Today(), playedSeconds);
    StartCoroutine(DisplayGameoverSequenceCo(delay));
}

Engine::Routine GameController::DisplayGameoverSequenceCo(float delay) {
    if (CameraController* cam = CameraController::instance.Get()) cam->Fadeout(delay);
    co_await Engine::WaitForSeconds(delay);
    Engine::Time::timeScale = 1.0f;
    // The card stands alone: the clock, the pause button and the boosters would show around
    // and through it, and none of them does anything once the match is over.
    SetShown(mainCanvas, false);
    SetShown(gameoverPanel, true);
}

void GameController::Restart() {
    Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneName());
}

void GameController::LoadMenu() {
    Engine::SceneManager::LoadScene("Menu");
}

void GameController::EnableSpeedBoostViaUI() {
    state.speedBoostButtonIsPressed = true;
}

void GameController::DisableSpeedBoostViaUI() {
    state.speedBoostButtonIsPressed = false;
}

void GameController::RunDevKeys() {
    if (DevKeyPressed(DevAction::RestartMatch)) Restart();
    if (DevKeyPressed(DevAction::KillAllBots)) {
        // Die removes objects at the end of the frame, so collect the bots first.
        std::vector<Snake*> bots;
        for (Engine::GameObject* go : Engine::Scene::Current().Objects())
            if (go->CompareTag("BotHead") && !go->IsBeingDestroyed() && go->activeInHierarchy())
                if (Snake* bot = go->GetComponent<Snake>()) bots.push_back(bot);
        for (Snake* bot : bots) bot->Die();
    }
    if (DevKeyPressed(DevAction::ToggleInterface))
        if (Engine::GameObject* canvas = mainCanvas.Get()) canvas->SetActive(!canvas->activeSelf());
}

}  // namespace Coilrush
