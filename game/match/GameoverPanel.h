#pragma once
// The end-of-match panel. It stays hidden through the match; the game-over sequence shows it,
// and it fills itself before its first frame: the title (how the match ended), the player's
// rank and score, or in the Elimination mode the placing among the survivors, and the rewards,
// which it saves once per match: a new best score (its badge pops up 1.5 s later), the prize
// coins and the experience points with the level they lead to.
#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"

namespace Engine {
class UIText;
class UIImage;
class UIAnimator;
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
    // presentation: the heading, the points just earned ("+50") and the card that pops in
    Engine::Handle<Engine::UIText> titleUI;
    Engine::Handle<Engine::UIText> xpRewardUI;
    Engine::Handle<Engine::UIAnimator> cardAnimator;

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;  // UpdatePanelData

    // Fills the panel; runs once per match, when the panel is first shown.
    void UpdatePanelData();
    Engine::Routine DisplayMewBestDelayedCo();
};

// The heading of the panel for how the match ended.
const char* GameoverTitle(bool timeRanOut, bool playerAlive);

// The player's rank for the panel and its rewards: the leaderboard's, frozen at the player's
// death (or now, when the clock ended the match); last place (one more than the bots alive)
// when the player was never ranked.
int PlayerRankForPanel();

}  // namespace Coilrush
