#pragma once
// On the game-over card: the card showing ends the match's recording (with the frame it shows
// in), and its two watch buttons offer the last match and the best one once they are kept. A
// replay's own card shows no watch buttons: the replay's controls are over it.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIButton;
}

namespace Coilrush {

class ReplayCardButtons : public Engine::Component {
  public:
    Engine::ObjectRef row;  // the two buttons
    Engine::Handle<Engine::UIButton> watchLast, watchBest;

    void OnEnable() override;
    void Update() override;

    static void WatchLast();
    static void WatchBest();
};

}  // namespace Coilrush
