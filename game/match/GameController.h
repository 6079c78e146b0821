#pragma once
// The arena's match controller. It keeps the match-wide settings every arena component reads
// directly, resets the per-match values and applies the chosen game mode when the arena is
// created, and answers a few questions about snakes and the arena. The running side of the
// match (clocks, score, end of match) lives in the same class, in its own section below.
#include "game/common/MatchData.h"
#include "game/match/MatchRules.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vec.h"
#include "platform/time/Routine.h"

namespace Engine {
class UIText;
}

namespace Coilrush {

class GameController : public Engine::Component, public MatchData {
  public:
    static inline Engine::Handle<GameController> instance;

    // Back to a process that never built an arena (tests); snakes still die the match's way.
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
    // The end of the match by the clock or the last enemy: a fanfare, fireworks on the
    // player, slow motion, then the game-over sequence.
    void FinishInSlowMotion();
    void RunDevKeys();

    int minutes = 0;
    int seconds = 0;
    bool gameoverBegun_ = false;
};

}  // namespace Coilrush
