#pragma once
// The arena's match controller. It keeps the match-wide settings every arena component reads
// directly, resets the per-match values and applies the chosen game mode when the arena is
// created, and answers a few questions about snakes and the arena. The running side of the
// match (clocks, score, end of match) lives in the same class, in its own section below.
#include "game/match/MatchRules.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vec.h"
#include "platform/time/Routine.h"

namespace Engine {
class UIText;
}

namespace Coilrush {

// Game mode numbers as the saved profile and the menu's mode buttons store them.
enum GameMode : int {
    kTimedMode = 0,        // countdown
    kEndlessMode = 1,      // elapsed time, never ends by the clock
    kBigStartMode = 2,     // countdown, long snakes, no food
    kLimitedFoodMode = 3,  // countdown, a food cap
    kEliminationMode = 4,  // elapsed time, no bot respawn, ends when every bot is gone
};

bool IsKnownGameMode(int modeID);

// An integer draw a <= r < maxExclusive, as the engine's integer range draws it.
struct IntRange {
    int min = 0;
    int maxExclusive = 0;
    bool operator==(const IntRange&) const = default;
};

// The extra starting size of a bot from one uniform value v in [0, 1]: about one bot in fifty
// (v above 0.98) starts large.
IntRange RandomInitialBodypartRange(float v);

class GameController : public Engine::Component {
  public:
    // ---- match settings: read by every arena component, kept for the life of the process ----
    static inline Engine::Handle<GameController> instance;
    static inline int gameModeID = kTimedMode;
    static inline int controlType = 0;  // 0 = touch (on-screen joystick), 1 = mouse
    static inline bool isRunningOnMobilePlatform = false;
    static inline bool isGameStarted = false;
    static inline bool isGameFinished = false;
    static inline float loadingDelay = 0.5f;  // seconds before the intro panel starts to hide

    // area in which random positions are drawn, world units
    static inline float minimumFieldX = -93.0f;
    static inline float minimumFieldY = -93.0f;
    static inline float maximumFieldX = 93.0f;
    static inline float maximumFieldY = 93.0f;

    // movement
    static inline float moveSpeedMax = 8.0f;  // world units per second, a small snake
    static inline float moveSpeedBoostMax = 2.0f;
    static inline float rotationSpeedBoostPenalty = 0.6f;
    static inline float bodypartsFollowDelayNormal = 0.12f;  // seconds
    static inline float bodypartsFollowDelayBoost = 0.08f;   // seconds

    // snakes and their sizes
    static inline int defaultSnakeCount = 25;
    static inline int initialSnakeCount = 0;
    static inline int defaultBodyParts = 5;
    static inline int initialBodyParts = 0;
    static inline int minimumSnakeBodyparts = 0;  // leader bonus for snakes created later
    static inline int maxSnakeSizeForScale = 500;

    // food
    static inline int foodIntoBodypart = 3;
    static inline int ghostfoodIntoBodypart = 1;
    static inline int normalFoodScore = 1;
    static inline int ghostFoodScore = 1;

    // score, clocks and the player
    static inline int playerScore = 0;
    static inline float totalGameTime = 120.0f;             // seconds of a countdown match
    static inline float remainingGameTime = 0.0f;           // seconds
    static inline float timeSpentInGame = 0.0f;             // seconds
    static inline float maxDistanceToTriggerShake = 20.0f;  // world units
    static inline Engine::ObjectRef mainPlayerObject;
    static inline bool speedBoostButtonIsPressed = false;
    static inline int remainingEnemiesCount = 0;

    // mode rules
    static inline bool canTurnDeadSnakesIntoGhostfood = true;
    static inline bool canSpawnNewFoodFromPickedupFoods = true;
    static inline bool canRespawnDeadBots = true;

    // Back to the values the process started with (tests).
    static void ResetStatics();

    // ---- scene references: optional, tested before use ----
    Engine::ObjectRef mainCanvas;
    Engine::ObjectRef gameoverPanel;
    Engine::ObjectRef joystickController;
    Engine::ObjectRef scoreGroup;
    Engine::ObjectRef eliminationGroup;
    // text widgets of the HUD
    Engine::Handle<Engine::UIText> ingameScoreUI;
    Engine::Handle<Engine::UIText> ingameTimerUI;
    Engine::Handle<Engine::UIText> remainingEnemiesUI;

    // Which clock warnings have sounded in this match.
    TimerWarningFlags timerWarningFlags{};

    // ---- lifecycle ----
    // Resets the per-match values and applies the saved game mode. The scene sets the
    // references above before the controller wakes (inside the scene build).
    void Awake() override;

    // ---- settings and modes ----
    // Applies the overrides of gameModeID; an unknown mode applies nothing.
    void OverrideGameSettings();

    // ---- snakes and the arena ----
    static int GetInitialBodyparts();
    static int GetRandomInitialBodyparts();
    static Engine::Vec3 GetRandomPositionInMap();
    static void SetMainPlayer(Engine::GameObject* go);
    static Engine::GameObject* GetMainPlayer();  // null while no player snake exists

    // ---- running side of the match ----
    // Schedules the leader bonus and marks the match started.
    void Start() override;
    // Score, remaining enemies, the mode's clock, then the development keys.
    void Update() override;
    // Called by the intro loading panel once it has hidden itself: shows the joystick.
    void StartTheGame();

    // clocks
    void HandleGameTimer();
    void RunNormalGameTimer();    // countdown modes: ends the match at zero
    void RunInfinityGameTimer();  // elapsed time: never ends the match

    // HUD values
    void UpdateIngameScore();
    void UpdateRemainingEnemiesCount();  // Elimination only: ends the match when none is left
    void UpdateMinimumBodyparts();       // every second, from the leader's size

    // end of the match
    // Ends the match; the game-over panel shows delay seconds of game time later. A match
    // ends once: later calls (the stopped player touched after the clock ran out) do nothing.
    void Gameover(float delay);
    Engine::Routine DisplayGameoverSequenceCo(float delay);

    // interface buttons
    void Restart();   // a new match in the same mode
    void LoadMenu();  // back to "Menu"
    void EnableSpeedBoostViaUI();
    void DisableSpeedBoostViaUI();

  private:
    void ShowGroups(bool elimination);
    // Scene objects built after the controller (the touch controls) are looked up by name.
    void FindMissingReferences();
    // The end of the match by the clock or the last enemy: a fanfare, fireworks on the
    // player, slow motion, then the game-over sequence.
    void FinishInSlowMotion();
    void RunDevKeys();

    int minutes = 0;
    int seconds = 0;
    bool gameoverBegun_ = false;
};

}  // namespace Coilrush
