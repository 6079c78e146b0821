#pragma once
// One row of the live leaderboard: rank, name and score, all three in the row's colour.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"

namespace Engine {
class UIText;
}

namespace Coilrush {

class ListItem : public Engine::Component {
  public:
    // scene-set on the row template
    Engine::Handle<Engine::UIText> rankUI;
    Engine::Handle<Engine::UIText> playerNameUI;
    Engine::Handle<Engine::UIText> scoreUI;
    // Shown on the player's own row: the row stands out by more than its colour.
    Engine::ObjectRef playerMarker;

    // what the row shows
    int rank = 0;
    std::string playerName;
    int score = 0;

    void BuildListItemInstance(int _rank, const std::string& _playerName, int _score,
                               Engine::Color _color);
    void MarkAsPlayer(bool isPlayer);
};

}  // namespace Coilrush
