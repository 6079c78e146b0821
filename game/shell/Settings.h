#pragma once
// The settings panel's progress reset: every stored value goes, on disk too, and the game
// starts over from the menu, where each first-run owner seeds its values again.

#include "platform/core/Component.h"

// One of the three scene helpers that live outside the game's namespace.
class Settings : public Engine::Component {
  public:
    // Build position of the scene a reset lands in: the menu, right after the boot.
    static constexpr int kResetScene = 1;

    // A button of the settings panel; it asks for no confirmation.
    void ResetProgress();
};
