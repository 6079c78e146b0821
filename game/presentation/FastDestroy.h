#pragma once
// Removes its own object a fixed time after the object's first frame: the companion of a
// short-lived effect.
#include "platform/core/Component.h"

namespace Coilrush {

class FastDestroy : public Engine::Component {
  public:
    float delay = 0.5f;  // seconds of game time

    void Start() override;
};

}  // namespace Coilrush
