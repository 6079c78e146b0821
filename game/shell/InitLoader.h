#pragma once
// Sends a scene that was opened before the boot scene back to "Init": the boot makes the
// objects every scene relies on (the music player, the experience manager...) and then goes on
// to the scene that was asked for, so any scene can be opened directly.
#include <string>

#include "platform/core/Component.h"

namespace Coilrush {

class InitLoader : public Engine::Component {
  public:
    static constexpr const char* kBootScene = "Init";
    // The persistent music player's tag: while it exists, the boot has run.
    static constexpr const char* kBootMarkerTag = "MusicPlayer";

    // The scene that a loader sent back to the boot; the boot goes on to it. Empty for a
    // normal start.
    static inline std::string returnScene;

    // True while no object carries the boot marker. A scene builder asks this before it
    // builds more than its loader: a scene about to be sent away builds nothing else.
    static bool BootObjectsMissing();
    // Takes the scene the boot should go on to, or `fallback` when no loader asked.
    static std::string TakeReturnScene(const std::string& fallback);

    // lifecycle
    void Awake() override;

    // Back to the values the process started with (tests).
    static void ResetStatics() { returnScene.clear(); }
};

}  // namespace Coilrush
