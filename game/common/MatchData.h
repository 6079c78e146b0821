#pragma once
// The match-wide values every arena component reads: the tuning values (`settings`) and the
// live state of the running match (`state`). Plain data that depends on nothing else of the
// game, so snakes, bots, food and the HUD read it without including the match controller.
// GameController owns it: it derives from MatchData, resets the per-match state when an arena
// is built and applies the chosen mode.
//
//   if (MatchData::state.isGameFinished) return;         // anywhere in the arena
//   speed = MatchData::settings.moveSpeedMax;
//   GameController::state.playerScore = 0;               // the same object, through its owner
//   MatchData::Reset();                                  // settings = {}; state = {};
#include "game/common/DeathStats.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vec.h"

namespace Coilrush {

// Game mode numbers as the saved profile and the menu's mode buttons store them.
enum GameMode : int {
    kTimedMode = 0,        // countdown
    kEndlessMode = 1,      // elapsed time, never ends by the clock
    kBigStartMode = 2,     // countdown, long snakes, no food
    kLimitedFoodMode = 3,  // countdown, a food cap
    kEliminationMode = 4,  // elapsed time, no bot respawn, ends when every bot is gone
};

constexpr bool IsKnownGameMode(int modeID) {
    return modeID >= kTimedMode && modeID <= kEliminationMode;
}

// An integer draw a <= r < maxExclusive, as the engine's integer range draws it.
struct IntRange {
    int min = 0;
    int maxExclusive = 0;
    bool operator==(const IntRange&) const = default;
};

// The extra starting size of a bot from one uniform value v in [0, 1]: about one bot in fifty
// (v above 0.98) starts large.
IntRange RandomInitialBodypartRange(float v);

// Tuning values, kept for the life of the process unless a test changes them.
struct MatchSettings {
    float loadingDelay = 0.5f;  // seconds before the intro panel starts to hide

    // area in which random positions are drawn, world units
    float minimumFieldX = -93.0f;
    float minimumFieldY = -93.0f;
    float maximumFieldX = 93.0f;
    float maximumFieldY = 93.0f;

    // movement
    float moveSpeedMax = 8.0f;  // world units per second, a small snake
    float moveSpeedBoostMax = 2.0f;
    float rotationSpeedBoostPenalty = 0.6f;
    float bodypartsFollowDelayNormal = 0.12f;  // seconds
    float bodypartsFollowDelayBoost = 0.08f;   // seconds

    // snakes and their sizes
    int defaultSnakeCount = 25;
    int defaultBodyParts = 5;
    int maxSnakeSizeForScale = 500;

    // food
    int foodIntoBodypart = 3;
    int ghostfoodIntoBodypart = 1;
    int normalFoodScore = 1;
    int ghostFoodScore = 1;

    float totalGameTime = 120.0f;             // seconds of a countdown match
    float maxDistanceToTriggerShake = 20.0f;  // world units
};

// The running match: reset when an arena is built, then set by the mode and the match flow.
struct MatchState {
    int gameModeID = kTimedMode;
    int controlType = 0;  // 0 = touch (on-screen joystick), 1 = mouse
    bool isRunningOnMobilePlatform = false;
    bool isGameStarted = false;
    bool isGameFinished = false;

    int initialSnakeCount = 0;
    int initialBodyParts = 0;
    int minimumSnakeBodyparts = 0;  // leader bonus for snakes created later

    // score, clocks and the player
    int playerScore = 0;
    int playerLongest = 0;           // body parts: the most the player's snake reached this match
    int playerKills = 0;             // snakes that ran into the player's body this match
    float remainingGameTime = 0.0f;  // seconds
    float timeSpentInGame = 0.0f;    // seconds
    Engine::ObjectRef mainPlayerObject;
    bool speedBoostButtonIsPressed = false;
    int remainingEnemiesCount = 0;

    // the mode's rules
    bool canTurnDeadSnakesIntoGhostfood = true;
    bool canSpawnNewFoodFromPickedupFoods = true;
    bool canRespawnDeadBots = true;
};

struct MatchData {
    static inline MatchSettings settings;
    static inline MatchState state;

    // Back to the values the process started with.
    static void Reset() {
        settings = {};
        state = {};
        DeathStats::Reset();
    }

    // ---- snakes and the arena ----
    static int GetInitialBodyparts() {
        return state.initialBodyParts + state.minimumSnakeBodyparts;
    }
    static int GetRandomInitialBodyparts();
    static Engine::Vec3 GetRandomPositionInMap();
    static void SetMainPlayer(Engine::GameObject* go) {
        state.mainPlayerObject = go ? go->Ref() : Engine::ObjectRef{};
    }
    static Engine::GameObject* GetMainPlayer() {  // null while no player snake exists
        return state.mainPlayerObject.Get();
    }
};

}  // namespace Coilrush
