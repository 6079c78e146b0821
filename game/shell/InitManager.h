#pragma once
// The boot scene's set-up: normal game speed (a match that ran out of time leaves it slowed)
// and the first-run gift of three of each booster.
#include "platform/core/Component.h"

namespace Coilrush {

class InitManager : public Engine::Component {
  public:
    // The marker of the first-run gift; only its presence counts.
    static constexpr const char* kGiftMarkerKey = "ReceivedFreeBoosters";
    static constexpr int kFreeBoostersEach = 3;

    // lifecycle
    void Awake() override;
};

}  // namespace Coilrush
