#pragma once
// A small diagnostic that reports, once when it is created, whether the game believes it runs
// on a phone: to the log and to an on-screen text. It survives scene loads; nothing in the game
// acts on its answers.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIText;
}

namespace Coilrush {

class PlatformDetector : public Engine::Component {
  public:
    static inline Engine::Handle<PlatformDetector> instance;
    Engine::Handle<Engine::UIText> debugText;  // scene-set

    void Awake() override;

    // The engine's mobile-platform flag.
    bool IsMobilePlatform() const;
    // What a browser build would ask the hosting page; no build asks yet, so false.
    bool IsMobilePlatformExternal() const;
};

}  // namespace Coilrush
