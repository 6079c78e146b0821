#include "game/match/GameoverPanel.h"

#include <string>

#include "game/bots/BotSpawner.h"
#include "game/common/SceneRefs.h"
#include "game/match/GameController.h"
#include "game/match/IngameLeaderboardManager.h"
#include "platform/time/Time.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

constexpr float kNewBestDelay = 1.5f;  // seconds after the panel appears

bool IsCountdownMode(int modeID) {
    return modeID == kTimedMode || modeID == kBigStartMode || modeID == kLimitedFoodMode;
}

}  // namespace

void GameoverPanel::ResetStatics() {
    instance.Reset();
}

const char* GameoverTitle(bool timeRanOut, bool playerAlive) {
    if (timeRanOut) return "Time's Up";
    // Alive at the end of a match that no clock ended: every enemy is gone.
    if (playerAlive) return "Last Snake Standing";
    return "Game Over";
}

int PlayerRankForPanel() {
    if (IngameLeaderboardManager* board = IngameLeaderboardManager::instance.Get())
        return board->GetPlayerRank();
    return 0;
}

void GameoverPanel::Awake() {
    instance = this;
    SetShown(newBestUI, false);
    SetShown(normalScoreGroup, true);
    SetShown(battleRoyaleGroup, false);
    if (Engine::UIAnimator* anim = cardAnimator.Get()) anim->Play("GameoverPanelIn");
}

void GameoverPanel::Start() {
    UpdatePanelData();
}

void GameoverPanel::UpdatePanelData() {
    using GC = GameController;
    if (GC::state.gameModeID == kEliminationMode) {
        SetShown(normalScoreGroup, false);
        SetShown(battleRoyaleGroup, true);
        const BotSpawner* spawner = BotSpawner::instance.Get();
        const int botsAlive = spawner ? spawner->GetAvailableBotsCount() : 0;
        SetText(battleRoyaleRankUI, std::to_string(botsAlive + 1));
    }
    const int rank = PlayerRankForPanel();
    SetText(rankUI, std::to_string(rank));
    SetText(scoreUI, std::to_string(GC::state.playerScore));

    const bool timeRanOut =
        IsCountdownMode(GC::state.gameModeID) && GC::state.remainingGameTime <= 0.0f;
    SetText(titleUI, GameoverTitle(timeRanOut, GC::GetMainPlayer() != nullptr));
}

Engine::Routine GameoverPanel::DisplayMewBestDelayedCo() {
    co_await Engine::WaitForSeconds(kNewBestDelay);
    SetShown(newBestUI, true);
}

}  // namespace Coilrush
