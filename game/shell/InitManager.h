#pragma once
// The boot scene's set-up: normal game speed (a match that ran out of time leaves it slowed)
// and the first-run gift of three of each booster.
#include "platform/core/Component.h"

namespace Coilrush {

class InitManager : public Engine::Component {
  public:
    static constexpr int kFreeBoostersEach = 3;

    // lifecycle
    void Awake() override;
};

}  // namespace Coilrush
