#pragma once
// The end-of-match panel. It stays hidden through the match; the game-over sequence shows it,
// and it fills itself before its first frame: the title (a win, or how the match ended), what
// ended it (the snake the player hit and its length, the wall, the clock), the player's rank
// and score, or in the Elimination mode the placing among the survivors, and the rewards,
// which it saves once per match: a new best score (its badge pops up 1.5 s later), the prize
// coins (counted up on the card) and the experience points with the level they lead to. A win
// is celebrated.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vec.h"
#include "platform/time/Routine.h"

namespace Engine {
class UIText;
class UIImage;
class UIAnimator;
class UIRect;
}  // namespace Engine

namespace Coilrush {

class GameoverPanel : public Engine::Component {
  public:
    static inline Engine::Handle<GameoverPanel> instance;
    static void ResetStatics();

    // ---- scene-set ----
    Engine::ObjectRef normalScoreGroup;  // rank and score of the normal modes
    Engine::Handle<Engine::UIText> rankUI;
    Engine::Handle<Engine::UIText> scoreUI;
    Engine::ObjectRef newBestUI;  // the new-best-score badge
    Engine::Handle<Engine::UIText> currentLevelUI;
    Engine::Handle<Engine::UIText> xpUI;
    Engine::Handle<Engine::UIText> prizeCoinUI;
    Engine::Handle<Engine::UIImage> xpBarUI;
    Engine::ObjectRef battleRoyaleGroup;  // the Elimination mode's placing
    Engine::Handle<Engine::UIText> battleRoyaleRankUI;
    // presentation: the heading, what ended the match, the points just earned ("+50") and the
    // card that pops in
    Engine::Handle<Engine::UIText> titleUI;
    Engine::Handle<Engine::UIText> causeUI;
    Engine::Handle<Engine::UIText> xpRewardUI;
    Engine::Handle<Engine::UIAnimator> cardAnimator;
    Engine::Color titleColor = Engine::Color::White();
    Engine::Color winTitleColor = Engine::Color::White();
    Engine::Color causeColor = Engine::Color::White();
    Engine::Color winCauseColor = Engine::Color::White();
    // First place: a glow behind the title and confetti that bursts from it (hidden otherwise)
    Engine::ObjectRef winGroup;
    std::vector<Engine::Handle<Engine::UIRect>> confetti;
    Engine::Vec2 confettiOrigin{};  // layout units in the card, where the pieces burst from

    // What the card shows, kept for the snapshot: the prize at the end of its count-up.
    int prizeCoins = 0;
    bool won = false;

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;  // UpdatePanelData

    // Fills the panel; runs once per match, when the panel is first shown.
    void UpdatePanelData();
    Engine::Routine DisplayMewBestDelayedCo();
    Engine::Routine CountUpPrizeCoinsCo();

  private:
    void Celebrate();
};

// How a match ended, as the card tells it.
struct MatchEnd {
    bool timeRanOut = false;
    bool playerAlive = false;
    int rank = 0;         // the rank the card shows (1: first place)
    int deathCause = -1;  // a DeathStats cause, -1 while the player lives
    std::string killerName;
    int killerLength = 0;
};

// First place at the end of a match the player lived through (the clock ran out, or no rival
// is left) is a win; a snake that died is never the winner, whatever its rank.
bool IsWin(const MatchEnd& end);
// The heading: "You Win!", "Time's Up", "Last Snake Standing" or "Game Over".
const char* GameoverTitle(const MatchEnd& end);
// The line under it, what ended the match: "Hit StarDust (length 57)", "Hit the wall",
// "The clock ran out", "Every rival is out"; empty when nothing is known.
std::string GameoverCause(const MatchEnd& end);

// The prize shown elapsed seconds into its count-up of duration seconds: from 0, quick at first
// and slowing to the end, never past the prize, and the prize itself from duration on.
int CountUpValue(int prize, float elapsed, float duration);

// The player's rank for the panel and its rewards: the leaderboard's, frozen at the player's
// death (or now, when the clock ended the match); last place (one more than the bots alive)
// when the player was never ranked.
int PlayerRankForPanel();

}  // namespace Coilrush
