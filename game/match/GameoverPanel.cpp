/*
 * Settles the result of a match on the end card and pays its rewards. Awake puts the groups into
 * their starting visibility, then Start runs UpdatePanelData, which reads the match state from
 * GameController and DeathStats and fixes one rank through PlayerRankForPanel. That rank feeds the
 * texts, the stored match, the coins, the experience and the win test, so they agree with each
 * other. Free functions turn a MatchEnd into the heading and the cause line without touching the
 * scene. Two coroutines then reveal the coin count and the badge over time, and saving does not
 * wait for them.
 */
#include "game/match/GameoverPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/bots/BotSpawner.h"
#include "game/common/DeathStats.h"
#include "game/common/SceneRefs.h"
#include "game/common/Translate.h"
#include "game/match/GameController.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/match/RewardRules.h"
#include "game/presentation/MatchFeedback.h"
#include "game/progression/MatchRecords.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/XpManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

constexpr float kNewBestDelay = 1.5f;    // seconds after the panel appears
constexpr float kCountUpDelay = 0.35f;   // seconds: the card has nearly popped in by then
constexpr float kCountUpSeconds = 1.2f;  // the coins' count-up
constexpr float kBurstSeconds = 0.55f;   // confetti flying out of the title
constexpr float kFallSeconds = 1.4f;     // and drifting down, fading
// Celebrate scales this by 0.6, 0.8 or 1.0, giving reaches of 114, 152 and 190, and stretches the
// horizontal part by a further 1.4.
constexpr float kBurstReach = 190.0f;    // layout units from the title
constexpr float kFallDistance = 260.0f;  // layout units

// Decides whether a remaining time of zero counts as the clock ending the match; in other modes
// UpdatePanelData ignores that value.
bool IsCountdownMode(int modeID) {
    return modeID == kTimedMode || modeID == kBigStartMode || modeID == kLimitedFoodMode;
}

}  // namespace

void GameoverPanel::ResetStatics() {
    instance.Reset();
}

bool IsWin(const MatchEnd& end) {
    return end.rank == 1 && end.playerAlive;
}

// The order of the tests matters. A living leader when the clock stops gets "You Win!", while a
// living player ranked 4 gets "Time's Up"; testing playerAlive before timeRanOut would call that
// player the last snake standing.
const char* GameoverTitle(const MatchEnd& end) {
    if (IsWin(end)) return "You Win!";
    if (end.timeRanOut) return "Time's Up";
    // Alive at the end of a match that no clock ended: every enemy is gone.
    if (end.playerAlive) return "Last Snake Standing";
    return "Game Over";
}

// Follows the same order as GameoverTitle, so deathCause is looked at only for a dead player whose
// match the clock did not end. Without a killer name the shorter wording is used and the length is
// dropped as well.
std::string GameoverCause(const MatchEnd& end) {
    if (end.timeRanOut) return "The clock ran out";
    if (end.playerAlive) return "Every rival is out";
    const std::string length = std::to_string(end.killerLength);
    switch (end.deathCause) {
        case DeathStats::kBorder:
            return "Hit the wall";
        case DeathStats::kBotBody:
            return end.killerName.empty()
                       ? "Hit a snake"
                       : TrFormat("Hit {0} (length {1})", {end.killerName, length});
        case DeathStats::kBotHead:
            return end.killerName.empty()
                       ? "Head-on with a snake"
                       : TrFormat("Head-on with {0} (length {1})", {end.killerName, length});
        default:
            return "";
    }
}

// Cubic ease-out, rounded down. For a prize of 50 at 0.3 s of 1.2 s, t is 0.25, eased is 1 -
// 0.75^3 = 0.578, and 28 is shown.
int CountUpValue(int prize, float elapsed, float duration) {
    // Returning the exact prize once the duration is reached is what lets CountUpPrizeCoinsCo
    // finish, as rounding down could otherwise stop short. It also keeps a zero duration away from
    // the division, and a negative prize shows as 0.
    if (prize <= 0 || !(elapsed < duration) || duration <= 0.0f) return std::max(prize, 0);
    const float t = std::max(elapsed, 0.0f) / duration;
    const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // fast, then slowing
    const int shown = static_cast<int>(std::floor(static_cast<float>(prize) * eased));
    return std::clamp(shown, 0, prize);
}

int PlayerRankForPanel() {
    // A player still alive (the clock ended the match) keeps the rank of this moment.
    IngameLeaderboardManager* board = IngameLeaderboardManager::instance.Get();
    // For a living player this call also overwrites the stored rank; for a dead one it returns the
    // rank stored earlier. The result can be 0 without a leaderboard or -1 for a snake missing
    // from the ranking, so it goes through RewardRank before use.
    const int rank = board ? board->FreezePlayerRank() : 0;
    const BotSpawner* spawner = BotSpawner::instance.Get();
    // The added one stands for the player: with 4 bots alive, snakes is 5.
    const int snakes = (spawner ? spawner->GetAvailableBotsCount() : 0) + 1;
    return RewardRank(rank, snakes);
}

void GameoverPanel::Awake() {
    instance = this;
    SetShown(newBestUI, false);
    SetShown(normalScoreGroup, true);
    SetShown(battleRoyaleGroup, false);
    SetShown(winGroup, false);
    if (Engine::UIAnimator* anim = cardAnimator.Get()) anim->Play("GameoverPanelIn");
}

void GameoverPanel::Start() {
    UpdatePanelData();
}

// Must run once per match, because the coins and the experience are added to the saved totals and
// a second call would pay them again.
void GameoverPanel::UpdatePanelData() {
    using GC = GameController;
    if (GC::state.gameModeID == kEliminationMode) {
        SetShown(normalScoreGroup, false);
        SetShown(battleRoyaleGroup, true);
        const BotSpawner* spawner = BotSpawner::instance.Get();
        const int botsAlive = spawner ? spawner->GetAvailableBotsCount() : 0;
        // Survivors plus the player, so 3 bots alive show as 4. The rank and score texts below are
        // still filled in this mode, inside the group just hidden.
        SetText(battleRoyaleRankUI, std::to_string(botsAlive + 1));
    }
    const int rank = PlayerRankForPanel();
    const int score = GC::state.playerScore;
    SetText(rankUI, std::to_string(rank));
    SetText(scoreUI, std::to_string(score));

    PreferenceStore& prefs = PreferenceStore::Instance();
    // Feeds the log line alone; the badge depends on what StoreMatch returns.
    const int best = prefs.GetInt(PrefKeys::kSavedBestScore, 0);
    Engine::Log::Info("CurrentScore/SavedBestScore: " + std::to_string(score) + "/" +
                      std::to_string(best));
    // the badge is the mode's own: a big Big-start score hides no record of another mode
    if (StoreMatch(prefs, {GC::state.gameModeID, score, rank, GC::state.playerKills,
                           GC::state.playerLongest}))
        StartCoroutine(DisplayMewBestDelayedCo());

    const int coins = PrizeCoins(score, rank);
    // Set before the coroutine starts, since the count-up reads its target from this field. The
    // full amount is saved just below, whatever number the card has reached.
    prizeCoins = coins;
    StartCoroutine(CountUpPrizeCoinsCo());
    const int oldCoins = prefs.GetInt(PrefKeys::kPlayerCoins, 0);
    prefs.AddInt(PrefKeys::kPlayerCoins, coins);
    Engine::Log::Info("Prize coin saved! ===> " + std::to_string(oldCoins) + " + " +
                      std::to_string(coins));

    const int earned = MatchExperience(rank, XpManager::baseXpReward);
    const int totalXP = prefs.AddInt(PrefKeys::kPlayerCurrentXP, earned);
    // append, not literal + temporary: GCC 12 warns falsely on that (-Wrestrict)
    SetText(xpRewardUI, std::string("+").append(std::to_string(earned)));
    // Compares the level after the reward with the level before it. With 30 earned and a total of
    // 120, the levels at 120 and 90 are compared; crossing several levels at once announces just
    // the highest.
    if (const int level = XpManager::GetLevelByXP(totalXP);
        level > XpManager::GetLevelByXP(totalXP - earned))
        MatchFeedback::LevelUp(level);

    const int nextXP = XpManager::GetNextLevelXP(totalXP);
    SetText(currentLevelUI, std::to_string(XpManager::GetLevelByXP(totalXP)));
    SetText(xpUI, std::to_string(totalXP) + "/" + std::to_string(nextXP));
    if (Engine::UIImage* bar = xpBarUI.Get()) bar->fillAmount = XpBarFill(totalXP, nextXP);

    MatchEnd end;
    // Together with playerAlive this selects the wording, so both must be set before the title and
    // cause are built.
    end.timeRanOut = IsCountdownMode(GC::state.gameModeID) && GC::state.remainingGameTime <= 0.0f;
    end.playerAlive = GC::GetMainPlayer() != nullptr;
    end.rank = rank;
    end.deathCause = DeathStats::playerDeathCause;
    end.killerName = DeathStats::playerKillerName;
    end.killerLength = DeathStats::playerKillerLength;
    won = IsWin(end);
    SetText(titleUI, GameoverTitle(end));
    if (Engine::UIText* title = titleUI.Get()) title->color = won ? winTitleColor : titleColor;
    SetText(causeUI, GameoverCause(end));
    if (Engine::UIText* cause = causeUI.Get()) cause->color = won ? winCauseColor : causeColor;
    if (won) Celebrate();
}

void GameoverPanel::Celebrate() {
    SetShown(winGroup, true);
    const int n = static_cast<int>(confetti.size());
    // A piece that is gone is skipped but keeps its slot in the fan, so the others do not shift.
    for (int i = 0; i < n; ++i) {
        Engine::UIRect* piece = confetti[i].Get();
        if (!piece) continue;
        // A fan over the title, from low left through the top to low right, at three reaches.
        const float share = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
        // Runs from 200 degrees for the first piece to -20 for the last. A lone piece has share
        // 0.5, which gives 90 degrees, straight up.
        const float angle = (200.0f - 220.0f * share) * 3.14159265f / 180.0f;
        const float reach = kBurstReach * (0.6f + 0.2f * static_cast<float>(i % 3));
        const Engine::Vec2 out{confettiOrigin.x + std::cos(angle) * reach * 1.4f,
                               confettiOrigin.y + std::sin(angle) * reach};
        piece->anchoredPosition = confettiOrigin;
        Engine::GameObject* go = &piece->gameObject();
        Engine::Sequence seq = Engine::Sequence::Create();
        seq.SetTarget(go);
        seq.Append(Engine::TweenAnchoredPosition(*piece, out, kBurstSeconds)
                       .SetEase(Engine::Ease::OutQuad));
        // The fall is measured from the burst's end point: a lone piece rises 114 units, then ends
        // 146 below the origin.
        seq.Append(Engine::TweenAnchoredPositionY(*piece, out.y - kFallDistance, kFallSeconds)
                       .SetEase(Engine::Ease::InQuad));
        if (Engine::UIImage* face = go->GetComponent<Engine::UIImage>()) {
            face->color.a = 1.0f;
            // Joined after the fall was appended, so the fade runs alongside the fall and not the
            // burst. Alpha is put back to 1 first, or a piece that was already transparent would
            // stay unseen.
            seq.Join(Engine::TweenAlpha(*face, 0.0f, kFallSeconds).SetEase(Engine::Ease::InQuad));
        }
    }
}

Engine::Routine GameoverPanel::CountUpPrizeCoinsCo() {
    SetText(prizeCoinUI, "0");
    if (prizeCoins <= 0) co_return;
    co_await Engine::WaitForSeconds(kCountUpDelay);
    float elapsed = 0.0f;
    int shown = 0;
    // Ends when the shown number equals the prize, which CountUpValue guarantees once elapsed
    // reaches kCountUpSeconds. The text is rewritten only on frames where the whole number
    // changes.
    while (shown < prizeCoins) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime;
        const int next = CountUpValue(prizeCoins, elapsed, kCountUpSeconds);
        if (next == shown) continue;
        shown = next;
        SetText(prizeCoinUI, std::to_string(shown));
    }
}

Engine::Routine GameoverPanel::DisplayMewBestDelayedCo() {
    co_await Engine::WaitForSeconds(kNewBestDelay);
    SetShown(newBestUI, true);
    // The score is read after the wait, so the feedback gets the value held in the match state at
    // that moment.
    MatchFeedback::NewBest(GameController::state.playerScore);
}

}  // namespace Coilrush
