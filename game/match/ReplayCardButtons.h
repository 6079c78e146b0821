#pragma once
// The two watch buttons, which offer the last match and the best one once they are kept: on
// the game-over card, whose showing also ends the match's recording (with the frame it shows
// in), and at the foot of the statistics page. A replay's own card shows no watch buttons:
// the replay's controls are over it.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIButton;
}

namespace Coilrush {

class ReplayCardButtons : public Engine::Component {
  public:
    Engine::ObjectRef row;      // the two buttons
    bool endsRecording = true;  // on the game-over card
    Engine::Handle<Engine::UIButton> watchLast, watchBest;

    void OnEnable() override;
    void Update() override;

    static void WatchLast();
    static void WatchBest();
};

}  // namespace Coilrush
