/*
 * Writes the leaderboard part of the run snapshot by reading the live scene, without changing it.
 * The rows come from the board's list of scene objects, the rank from a static field that can be
 * read even without a board, and the crown from a search of the current scene. All three keys are
 * set on each call, so a missing board or crown shows as an empty array or a null, not as an
 * absent key.
 */
#include "game/match/LeaderboardSnapshot.h"

#include "game/match/CrownController.h"
#include "game/match/IngameLeaderboardManager.h"
#include "game/match/ListItem.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIText.h"

namespace Coilrush {

// The ten rows as the player reads them, the player's stored rank and where the crown is.
void AddLeaderboardSnapshot(nlohmann::json& root) {
    nlohmann::json rows = nlohmann::json::array();
    if (const IngameLeaderboardManager* board = IngameLeaderboardManager::instance.Get()) {
        for (const Engine::ObjectRef& ref : board->UIListItems) {
            const Engine::GameObject* go = ref.Get();
            const ListItem* row = go ? go->GetComponent<ListItem>() : nullptr;
            // An entry whose object is gone or carries no ListItem is left out, so the array can
            // be shorter than the board's list.
            if (!row) continue;
            const Engine::UIText* rankText = row->rankUI.Get();
            // The row keeps no colour of its own, so it is read back from the rank text, with
            // white standing in when that widget is missing.
            const Engine::Color c = rankText ? rankText->color : Engine::Color::White();
            rows.push_back({{"rank", row->rank},
                            {"playerName", row->playerName},
                            {"score", row->score},
                            {"color", {c.r, c.g, c.b, c.a}}});
        }
    }
    root["leaderboard"] = std::move(rows);
    root["playerRank"] = IngameLeaderboardManager::playerRank;

    const CrownController* crown = Engine::Scene::Current().FindObjectOfType<CrownController>();
    if (!crown) {
        root["crown"] = nullptr;
        return;
    }
    const Engine::Vec3 p = crown->transform().position();
    root["crown"] = PointJson(p);
}

}  // namespace Coilrush
