/*
 * Ranks the arena's snakes on a repeating schedule and mirrors the top of that ranking into a
 * fixed set of rows. Start creates the rows and schedules the refresh; each refresh rebuilds the
 * arrays from SnakeRegistry, sorts them, and writes the rows if there are enough snakes to fill
 * them. The rank queries read the last ranking built, so their answers can lag behind the arena
 * until the next refresh. The player's rank is also held in a static, which keeps it readable
 * after the snake is gone.
 */
#include "game/match/IngameLeaderboardManager.h"

#include <algorithm>
#include <string>

#include "game/common/DevKeys.h"
#include "game/match/GameController.h"
#include "game/match/ListItem.h"
#include "game/snakes/Snake.h"
#include "game/snakes/SnakeRegistry.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kFirstRefresh = 0.5f;  // seconds after the first frame
constexpr float kRefreshRate = 1.0f;   // seconds between refreshes
// Matters mostly to the refresh key, as the scheduled refreshes begin later than this.
constexpr float kSettleTime = 0.25f;   // seconds after the scene load before any refresh
constexpr Engine::Color kPlayerColor = Engine::Color::Green();
constexpr int kTierCount = 3;

// k must be below rows.size(), as the index is not checked. Null means that the row object is gone
// or carries no ListItem.
ListItem* RowAt(const std::vector<Engine::ObjectRef>& rows, std::size_t k) {
    Engine::GameObject* row = rows[k].Get();
    return row ? row->GetComponent<ListItem>() : nullptr;
}

// Matches "Player" anywhere in the tag, so longer tags containing it count too.
bool IsPlayers(const Snake& s) {
    return s.gameObject().tag.find("Player") != std::string::npos;
}

}  // namespace

// With two tier colours, rows 0 and 1 take them and row 2 falls back to the default, as does any k
// outside 0 to 2.
Engine::Color LeaderboardRowColor(int k, const std::vector<Engine::Color>& tierColors,
                                  Engine::Color defaultColor) {
    if (k >= 0 && k < kTierCount && k < static_cast<int>(tierColors.size())) return tierColors[k];
    return defaultColor;
}

// ---- LeaderboardItemData ----

IngameLeaderboardManager::LeaderboardItemData::LeaderboardItemData(int newScore, Snake* newSnake)
    : score(newScore), snake(newSnake) {}

int IngameLeaderboardManager::LeaderboardItemData::CompareTo(const LeaderboardItemData* lid) const {
    if (!lid) return 1;
    // With 40 here and 25 in lid the result is -15, so the 40 sorts first. Equal scores give 0,
    // which keeps the "less than zero" test a valid ordering for std::sort.
    return lid->score - score;
}

// ---- statics ----

void IngameLeaderboardManager::ResetStatics() {
    instance.Reset();
    maxItemsInUiList = 10;
    playerRank = 0;
    OnLeaderboardUpdated.Clear();
}

// ---- lifecycle ----

void IngameLeaderboardManager::Awake() {
    instance = this;
    UIListItems.clear();
    ResetArrays();
}

void IngameLeaderboardManager::Start() {
    if (static_cast<int>(tierColors.size()) < kTierCount)
        Engine::Log::Warning("leaderboard: " + std::to_string(tierColors.size()) +
                             " tier colours, the top rows without one use the default colour");
    Engine::GameObject* parent = listItemsParent.Get();
    if (!listItemPrefab || !parent) {
        // Without rows every refresh stops at its first check: nothing is ranked or shown.
        Engine::Log::Warning("leaderboard: no row template or row container, no rows made");
    } else {
        for (int i = 0; i < maxItemsInUiList; ++i) {
            Engine::GameObject* row =
                Engine::Instantiate(listItemPrefab, {}, 0.0f, &parent->transform);
            // Stopping early leaves fewer rows than maxItemsInUiList, and the row check in
            // UpdateLeaderboardData then ends every refresh.
            if (!row) break;
            row->name = "ListItem-" + std::to_string(i);
            UIListItems.push_back(row->Ref());
        }
    }
    InvokeRepeating("UpdateLeaderboard", &IngameLeaderboardManager::UpdateLeaderboard,
                    kFirstRefresh, kRefreshRate);
}

void IngameLeaderboardManager::Update() {
    if (DevKeyPressed(DevAction::RefreshLeaderboard)) UpdateLeaderboardData();
}

// ---- refresh ----

void IngameLeaderboardManager::UpdateLeaderboard() {
    UpdateLeaderboardData();
}

// Leaves UIListItems alone, because the rows are made once in Start and reused by each refresh.
void IngameLeaderboardManager::ResetArrays() {
    snakes.clear();
    snakeBodyCounts.clear();
    leaderboardItemData.clear();
}

void IngameLeaderboardManager::UpdateLeaderboardData() {
    // Both early returns come before ResetArrays, so a refused refresh keeps the previous ranking.
    if (Engine::Time::TimeSinceLevelLoad() < kSettleTime) return;
    if (static_cast<int>(UIListItems.size()) < maxItemsInUiList) return;
    ResetArrays();

    // Creation order, so a given arena always sorts the same way.
    SnakeRegistry::Live(found_);
    for (Snake* s : found_) {
        snakes.emplace_back(s);
        snakeBodyCounts.push_back(s->GetBodypartsCount());
    }
    for (Snake* s : found_) leaderboardItemData.emplace_back(s->GetBodypartsCount(), s);
    // Equal scores come in whatever order the sort leaves them.
    std::sort(leaderboardItemData.begin(), leaderboardItemData.end(),
              [](const LeaderboardItemData& a, const LeaderboardItemData& b) {
                  return a.CompareTo(&b) < 0;
              });

    // With fewer snakes than rows the rows keep what they showed; the ranking is renewed.
    if (UIListItems.size() > leaderboardItemData.size()) return;
    // Here the ranking has at least as many entries as there are rows, so k is valid in both
    // lists. With 10 rows and 7 snakes this point is not reached, and listeners are not told
    // either.
    for (std::size_t k = 0; k < UIListItems.size(); ++k) {
        const Snake* s = leaderboardItemData[k].snake.Get();
        ListItem* row = RowAt(UIListItems, k);
        // A skipped row goes on showing its earlier content.
        if (!s || !row) continue;
        const int rowIndex = static_cast<int>(k);
        const Engine::Color color =
            IsPlayers(*s) ? kPlayerColor : LeaderboardRowColor(rowIndex, tierColors, defaultColor);
        row->BuildListItemInstance(rowIndex + 1, s->GetNickname(), s->GetBodypartsCount(), color);
        row->MarkAsPlayer(IsPlayers(*s));
    }

    // A player outside the first ten still sees themself, in the last row.
    const std::size_t last = static_cast<std::size_t>(maxItemsInUiList - 1);
    // In range because the checks above ensure at least maxItemsInUiList rows and as many entries;
    // that setting must be 1 or more for last to be a valid index.
    const Snake* tenth = leaderboardItemData[last].snake.Get();
    Engine::GameObject* playerObject = GameController::GetMainPlayer();
    const Snake* player = playerObject ? playerObject->GetComponent<Snake>() : nullptr;
    // Compares the match score, not the player's entry in the ranking. If the tenth snake has 30
    // parts and the score is 22, the row is replaced; at 30 each it stays.
    if (!GameController::state.isGameFinished && tenth && player &&
        GameController::state.playerScore < tenth->GetBodypartsCount())
        if (ListItem* row = RowAt(UIListItems, last)) {
            // The place number written is the row's own, so a player ranked 14th still appears as
            // number 10.
            row->BuildListItemInstance(maxItemsInUiList, player->GetNickname(),
                                       player->GetBodypartsCount(), kPlayerColor);
            row->MarkAsPlayer(true);
        }

    // Raised last, so listeners find the ranking and the rows already renewed.
    OnLeaderboardUpdated.Raise();
}

// ---- queries ----

Engine::GameObject* IngameLeaderboardManager::GetTopPlayer() const {
    if (leaderboardItemData.empty()) return nullptr;
    return leaderboardItemData.front().snake.Object().Get();
}

int IngameLeaderboardManager::GetRankByObject(const Snake* s) const {
    if (!s) return -1;
    const Engine::ObjectRef wanted = s->objectRef();
    // Tests i before lowering it, so the unsigned index runs from size - 1 down to 0 and an empty
    // ranking skips the loop. A match at index 2 returns 3.
    for (std::size_t i = leaderboardItemData.size(); i-- > 0;)
        if (leaderboardItemData[i].snake.Object() == wanted) return static_cast<int>(i) + 1;
    return -1;
}

// Has to be called while GetMainPlayer still returns the player to capture a new rank; afterwards
// it stores the old value back. A player not yet in the ranking is stored as -1.
int IngameLeaderboardManager::FreezePlayerRank() {
    playerRank = GetPlayerRank();
    return playerRank;
}

int IngameLeaderboardManager::GetPlayerRank() const {
    // A living player missing from the ranking gets -1 here, not the frozen rank.
    if (const Engine::GameObject* player = GameController::GetMainPlayer())
        return GetRankByObject(player->GetComponent<Snake>());
    return playerRank;
}

}  // namespace Coilrush
