#pragma once
// The settings panel's progress reset. Wiping every coin, skin and statistic cannot be undone,
// so the panel's button only asks: a card says so, with Cancel as the default (Enter, Escape,
// the pad's B or a click beside the card all keep the progress), and only its Reset button
// wipes. After the wipe the game goes through the boot again, so every first-run owner seeds
// its values and the run-long objects (music, text size) take them as on a first start.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIButton;
}  // namespace Engine

// One of the three scene helpers that live outside the game's namespace.
class Settings : public Engine::Component {
  public:
    // Build position of the scene a reset lands in: the menu, right after the boot.
    static constexpr int kResetScene = 1;
    static constexpr const char* kConfirmQuestion = "Reset all progress?\nThis cannot be undone.";

    // scene-set
    Engine::ObjectRef confirmPanel;                 // the question, over the settings
    Engine::Handle<Engine::UIButton> cancelButton;  // the question's default answer

    // The settings panel's button: asks first.
    void AskResetProgress();
    // Cancel, and every other way of saying no.
    void CancelResetProgress();
    // The question's Reset button: every stored value goes, on disk too, and the game starts
    // over from the boot.
    void ResetProgress();

    bool IsAsking() const;
};
