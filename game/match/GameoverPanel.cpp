#include "game/match/GameoverPanel.h"

#include <string>

#include "game/bots/BotSpawner.h"
#include "game/common/SceneRefs.h"
#include "game/match/GameController.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/match/RewardRules.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/XpManager.h"
#include "platform/log/Log.h"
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
    // A player still alive (the clock ended the match) keeps the rank of this moment.
    IngameLeaderboardManager* board = IngameLeaderboardManager::instance.Get();
    const int rank = board ? board->FreezePlayerRank() : 0;
    const BotSpawner* spawner = BotSpawner::instance.Get();
    const int snakes = (spawner ? spawner->GetAvailableBotsCount() : 0) + 1;
    return RewardRank(rank, snakes);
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
    const int score = GC::state.playerScore;
    SetText(rankUI, std::to_string(rank));
    SetText(scoreUI, std::to_string(score));

    PreferenceStore& prefs = PreferenceStore::Instance();
    const int best = prefs.GetInt(PrefKeys::kSavedBestScore, 0);
    Engine::Log::Info("CurrentScore/SavedBestScore: " + std::to_string(score) + "/" +
                      std::to_string(best));
    if (score > best) {
        prefs.SetInt(PrefKeys::kSavedBestScore, score);
        StartCoroutine(DisplayMewBestDelayedCo());
    }

    const int coins = PrizeCoins(score, rank);
    SetText(prizeCoinUI, std::to_string(coins));
    const int oldCoins = prefs.GetInt(PrefKeys::kPlayerCoins, 0);
    prefs.AddInt(PrefKeys::kPlayerCoins, coins);
    Engine::Log::Info("Prize coin saved! ===> " + std::to_string(oldCoins) + " + " +
                      std::to_string(coins));

    const int earned = MatchExperience(rank, XpManager::baseXpReward);
    const int totalXP = prefs.AddInt(PrefKeys::kPlayerCurrentXP, earned);
    SetText(xpRewardUI, "+" + std::to_string(earned));

    const int nextXP = XpManager::GetNextLevelXP(totalXP);
    SetText(currentLevelUI, std::to_string(XpManager::GetLevelByXP(totalXP)));
    SetText(xpUI, std::to_string(totalXP) + "/" + std::to_string(nextXP));
    if (Engine::UIImage* bar = xpBarUI.Get()) bar->fillAmount = XpBarFill(totalXP, nextXP);

    const bool timeRanOut =
        IsCountdownMode(GC::state.gameModeID) && GC::state.remainingGameTime <= 0.0f;
    SetText(titleUI, GameoverTitle(timeRanOut, GC::GetMainPlayer() != nullptr));
}

Engine::Routine GameoverPanel::DisplayMewBestDelayedCo() {
    co_await Engine::WaitForSeconds(kNewBestDelay);
    SetShown(newBestUI, true);
}

}  // namespace Coilrush
