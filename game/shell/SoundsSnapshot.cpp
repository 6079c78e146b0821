#include "game/shell/SoundsSnapshot.h"

#include "game/shell/SfxPlayer.h"

namespace Coilrush {

// Every effect that sounded this run, in order, with its volume.
void AddSoundsSnapshot(nlohmann::json& root) {
    nlohmann::json sounds = nlohmann::json::array();
    for (const auto& [id, volume] : SfxPlayer::requestLog)
        sounds.push_back({{"id", id}, {"volume", volume}});
    root["sounds"] = std::move(sounds);
}

}  // namespace Coilrush
