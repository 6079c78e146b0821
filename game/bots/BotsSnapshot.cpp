#include "game/bots/BotsSnapshot.h"

#include "game/bots/BotSpawner.h"

namespace Coilrush {

void AddBotsSnapshot(nlohmann::json& root) {
    const BotSpawner* spawner = BotSpawner::instance.Get();
    root["bots"] = {
        {"count", spawner ? spawner->GetAvailableBotsCount() : 0},
        {"masterBotCounter", BotSpawner::masterBotCounter},
    };
}

}  // namespace Coilrush
