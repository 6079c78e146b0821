/*
 * Copies the match state, the HUD texts and, once the game-over panel is up, the panel's contents
 * into the run snapshot. The match values come from static state, so they are written even when no
 * GameController exists, while the HUD texts need its instance and fall back to empty strings. The
 * gameover key is added only when the panel is active and a GameoverPanel is registered, so a
 * reader has to test for it.
 */
#include "game/match/MatchSnapshot.h"

#include <string>
#include <utility>

#include "game/common/DeathStats.h"
#include "game/food/FoodSpawner.h"
#include "game/match/GameController.h"
#include "game/match/GameoverPanel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

// A HUD text as the player sees it: empty when the widget is missing or hidden.
std::string Shown(const Engine::Handle<Engine::UIText>& ui) {
    const Engine::UIText* t = ui.Get();
    // activeInHierarchy also covers a widget that is active itself but sits under a hidden parent.
    if (!t || !t->gameObject().activeInHierarchy()) return "";
    return t->text;
}

}  // namespace

void AddMatchSnapshot(nlohmann::json& root) {
    using GC = GameController;
    root["match"] = {
        {"gameModeID", GC::state.gameModeID},
        {"isGameStarted", GC::state.isGameStarted},
        {"isGameFinished", GC::state.isGameFinished},
        {"playerScore", GC::state.playerScore},
        {"remainingGameTime", GC::state.remainingGameTime},
        {"timeSpentInGame", GC::state.timeSpentInGame},
        {"remainingEnemiesCount", GC::state.remainingEnemiesCount},
        {"initialSnakeCount", GC::state.initialSnakeCount},
        {"initialBodyParts", GC::state.initialBodyParts},
        {"minimumSnakeBodyparts", GC::state.minimumSnakeBodyparts},
        {"maximumFoods", FoodSpawner::maximumFoods},
        {"canTurnDeadSnakesIntoGhostfood", GC::state.canTurnDeadSnakesIntoGhostfood},
        {"canSpawnNewFoodFromPickedupFoods", GC::state.canSpawnNewFoodFromPickedupFoods},
        {"canRespawnDeadBots", GC::state.canRespawnDeadBots},
    };
    const GC* gc = GC::instance.Get();
    root["ingameScoreUI"] = gc ? Shown(gc->ingameScoreUI) : "";
    root["ingameTimerUI"] = gc ? Shown(gc->ingameTimerUI) : "";
    root["remainingEnemiesUI"] = gc ? Shown(gc->remainingEnemiesUI) : "";
    const Engine::GameObject* panel = gc ? gc->gameoverPanel.Get() : nullptr;
    const bool panelShown = panel != nullptr && panel->activeInHierarchy();
    root["gameoverPanel"] = panelShown;
    // What the panel says once it is up: the texts as shown, the bar and the badge.
    const GameoverPanel* g = GameoverPanel::instance.Get();
    // gameoverPanel is already written here, so it can be true with no gameover object beside it
    // when the GameoverPanel instance is missing.
    if (!panelShown || !g) return;
    const Engine::GameObject* badge = g->newBestUI.Get();
    const Engine::UIImage* bar = g->xpBarUI.Get();
    // The coins count up on the card; the snapshot gives the prize they count up to.
    const bool coinsShown = !Shown(g->prizeCoinUI).empty();
    // Stays null when no killer's name is recorded, so a death without a known killer differs from
    // one with an empty name.
    nlohmann::json killer = nullptr;
    if (!DeathStats::playerKillerName.empty())
        killer = {{"name", DeathStats::playerKillerName},
                  {"length", DeathStats::playerKillerLength}};
    // The texts go through Shown, so a hidden line gives an empty string. The result flag and the
    // bar's fill are read directly and appear whether or not their widgets are visible, with 0 for
    // a missing bar.
    root["gameover"] = {
        {"titleUI", Shown(g->titleUI)},
        {"causeUI", Shown(g->causeUI)},
        {"won", g->won},
        {"killer", std::move(killer)},
        {"rankUI", Shown(g->rankUI)},
        {"scoreUI", Shown(g->scoreUI)},
        {"battleRoyaleRankUI", Shown(g->battleRoyaleRankUI)},
        {"prizeCoinUI", coinsShown ? std::to_string(g->prizeCoins) : ""},
        {"currentLevelUI", Shown(g->currentLevelUI)},
        {"xpUI", Shown(g->xpUI)},
        {"xpBarUI", bar ? bar->fillAmount : 0.0f},
        {"newBestUI", badge != nullptr && badge->activeInHierarchy()},
    };
}

}  // namespace Coilrush
