#pragma once
// The live leaderboard: once a second it ranks every snake of the arena by its body-part count,
// writes the first ten into the on-screen rows (the player's row in green, and the player in the
// last row when outside the first ten) and tells the listeners, the crown among them. The
// ranking also answers the player's rank for the game-over panel and the leader's size.
#include <string>
#include <vector>

#include "game/common/Notification.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Vec.h"

namespace Coilrush {

class Snake;

class IngameLeaderboardManager : public Engine::Component {
  public:
    // One snake's place in a refresh.
    class LeaderboardItemData {
      public:
        int score = 0;  // body parts at the refresh
        Engine::Handle<Snake> snake;

        LeaderboardItemData(int newScore, Snake* newSnake);
        // lid's score minus this one's, or 1 when lid is none: sorting by it puts larger
        // scores first.
        int CompareTo(const LeaderboardItemData* lid) const;
    };

    static inline Engine::Handle<IngameLeaderboardManager> instance;
    static inline int maxItemsInUiList = 10;  // rows
    // The player's rank at the last FreezePlayerRank call, kept for the life of the process:
    // the game-over panel reads the rank frozen at the player's death.
    static inline int playerRank = 0;
    // Raised after each complete refresh.
    static inline Notification OnLeaderboardUpdated;

    // ---- scene-set ----
    Engine::ObjectRef listItemsParent;      // the rows' container
    Engine::Template listItemPrefab;        // one row, carrying a ListItem
    std::vector<Engine::Color> tierColors;  // rows 1, 2 and 3
    Engine::Color defaultColor = Engine::Color::White();

    // ---- state ----
    std::vector<Engine::Handle<Snake>> snakes;             // found by the last refresh
    std::vector<int> snakeBodyCounts;                      // their body parts, in the same order
    std::vector<LeaderboardItemData> leaderboardItemData;  // first = leader
    std::vector<Engine::ObjectRef> UIListItems;            // the rows, top row first

    // Back to the values the process started with (tests).
    static void ResetStatics();

    // ---- lifecycle ----
    void Awake() override;
    // Makes the rows and schedules the refresh.
    void Start() override;
    // The development key I refreshes at once, in every build.
    void Update() override;

    // ---- refresh ----
    virtual void UpdateLeaderboard();  // scheduled by name
    void UpdateLeaderboardData();
    void ResetArrays();

    // ---- queries ----
    // The leader's object; null when the ranking is empty or the leader is gone.
    Engine::GameObject* GetTopPlayer() const;
    // 1 + the index of the last entry holding s, or -1.
    int GetRankByObject(const Snake* s) const;
    // Stores the player's rank as it stands in playerRank while the player's snake exists
    // (the death path and the game-over panel call it); returns playerRank.
    int FreezePlayerRank();
    // The player's rank: the current one while the player's snake exists, else the one frozen
    // last. Changes nothing.
    int GetPlayerRank() const;

  private:
    std::vector<Snake*> found_;  // scratch of the registry's answer, reused
};

// The text colour of row k (0 = top) for a snake that is not the player's.
Engine::Color LeaderboardRowColor(int k, const std::vector<Engine::Color>& tierColors,
                                  Engine::Color defaultColor);

}  // namespace Coilrush
