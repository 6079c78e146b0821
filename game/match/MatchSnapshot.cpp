#include "game/food/FoodSpawner.h"
#include "game/match/GameController.h"
#include "game/shell/SnapshotParts.h"

namespace Coilrush {

void AddMatchSnapshot(nlohmann::json& root) {
    using GC = GameController;
    root["match"] = {
        {"gameModeID", GC::gameModeID},
        {"isGameStarted", GC::isGameStarted},
        {"isGameFinished", GC::isGameFinished},
        {"playerScore", GC::playerScore},
        {"remainingGameTime", GC::remainingGameTime},
        {"timeSpentInGame", GC::timeSpentInGame},
        {"remainingEnemiesCount", GC::remainingEnemiesCount},
        {"initialSnakeCount", GC::initialSnakeCount},
        {"initialBodyParts", GC::initialBodyParts},
        {"minimumSnakeBodyparts", GC::minimumSnakeBodyparts},
        {"maximumFoods", FoodSpawner::maximumFoods},
        {"canTurnDeadSnakesIntoGhostfood", GC::canTurnDeadSnakesIntoGhostfood},
        {"canSpawnNewFoodFromPickedupFoods", GC::canSpawnNewFoodFromPickedupFoods},
        {"canRespawnDeadBots", GC::canRespawnDeadBots},
    };
}

}  // namespace Coilrush
