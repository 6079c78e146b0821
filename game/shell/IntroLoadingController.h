#pragma once
// Covers the arena with a loading panel for a moment when the match scene opens, then fades
// it away and starts the match (through onPanelHidden, which the arena's builder wires to the
// match controller).
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"

namespace Engine {
class UIAnimator;
}

namespace Coilrush {

class IntroLoadingController : public Engine::Component {
  public:
    static inline Engine::Handle<IntroLoadingController> instance;
    static void ResetStatics();

    // scene-set: the panel covering the arena; its animator holds "HideLoadingPanel"
    Engine::ObjectRef loadingPanel;
    // scene-set: runs once the panel has gone (the arena starts the match here)
    std::function<void()> onPanelHidden;

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;  // starts HideLoadingPanel

    // Waits the match's loading delay, plays the hiding animation, hides the panel and starts
    // the match.
    Engine::Routine HideLoadingPanel();

  private:
    Engine::Handle<Engine::UIAnimator> lpAnimator;
};

// Seconds of hiding animation before the panel goes.
constexpr float kLoadingPanelHideSeconds = 0.5f;

}  // namespace Coilrush
