#include "game/bots/BotsSnapshot.h"

#include "game/bots/BotSpawner.h"
#include "game/common/DeathStats.h"

namespace Coilrush {

void AddBotsSnapshot(nlohmann::json& root) {
    const BotSpawner* spawner = BotSpawner::instance.Get();
    nlohmann::json deaths = nlohmann::json::object();
    int died = 0;
    for (std::size_t c = 0; c < DeathStats::kCount; ++c) {
        deaths[DeathStats::kCauseNames[c]] = DeathStats::botDeaths[c];
        died += DeathStats::botDeaths[c];
    }
    const int cause = DeathStats::playerDeathCause;
    root["bots"] = {
        {"count", spawner ? spawner->GetAvailableBotsCount() : 0},
        {"masterBotCounter", BotSpawner::masterBotCounter},
        // how the bots that died went, and how long they had lived on average (seconds)
        {"deaths", deaths},
        {"meanLifetime", died > 0 ? DeathStats::botLifetimeTotal / died : 0.0},
        // what ended the player's snake: a cause, or null while it lives
        {"playerDeath", cause >= 0 ? nlohmann::json{{"cause", DeathStats::kCauseNames[cause]},
                                                    {"time", DeathStats::playerDeathTime}}
                                   : nlohmann::json()},
    };
}

}  // namespace Coilrush
