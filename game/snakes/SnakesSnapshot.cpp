/*
 * Builds the list of live snakes for the run's JSON snapshot, one object per snake in registry
 * order, and stores it under one key of the caller's root.
 */
#include "game/snakes/SnakesSnapshot.h"

#include <vector>

#include "game/snakes/Snake.h"
#include "game/snakes/SnakeRegistry.h"

namespace Coilrush {

void AddSnakesSnapshot(nlohmann::json& root) {
    std::vector<Snake*> snakes;
    SnakeRegistry::Live(snakes);
    // Made an array explicitly: a default json value is null, so without live snakes the key would
    // hold null instead of [].
    nlohmann::json list = nlohmann::json::array();
    for (const Snake* s : snakes) {
        const Engine::GameObject& o = s->gameObject();
        const Engine::Vec3 p = o.transform.position();
        nlohmann::json e = {
            {"name", o.name},
            {"nickname", s->GetNickname()},
            {"tag", o.tag},
            {"parts", s->GetBodypartsCount()},
            {"x", p.x},
            {"y", p.y},
            {"rotation", o.transform.rotationZ()},
            {"skinID", s->skinID},
        };
        s->AddSnapshotFields(e);
        list.push_back(std::move(e));
    }
    root["snakes"] = std::move(list);
}

}  // namespace Coilrush
