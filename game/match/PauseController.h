#pragma once
// Holding the match: Escape (a phone's back button), the HUD's pause button, or the window
// going to the background pause it; Space, a click beside the panel's buttons, Escape again
// or Resume carry on. While paused the game clock stands (time scale 0), only the pause panel
// runs (Time::paused), music and effects hold, and the first frame after it is an ordinary
// one, so nothing of the match changes. The time scale it found (the slow motion at the end
// of a timed match) is the one it gives back.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Scene.h"

namespace Coilrush {

class PauseController : public Engine::Component {
  public:
    static inline Engine::Handle<PauseController> instance;

    // The panel shown while paused (Resume, Restart, Menu); it runs while the game is held.
    Engine::ObjectRef pausePanel;
    // The HUD's pause button, hidden while the panel shows.
    Engine::ObjectRef pauseButton;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Only a match under way pauses: not before it starts, nor once the game-over card shows.
    bool CanPause() const;
    bool IsPaused() const { return paused_; }
    void Pause();
    void Resume();
    void TogglePause();
    // The panel's other buttons: both leave the paused match.
    void Restart();
    void LoadMenu();

  private:
    void Release();

    bool paused_ = false;
    float savedTimeScale_ = 1.0f;
};

}  // namespace Coilrush
