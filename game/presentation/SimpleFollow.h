#pragma once
// Keeps its object over the player's head, without smoothing (markers that sit on the player).
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

class SimpleFollow : public Engine::Component {
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    Engine::ObjectRef targetToFollow;
};

}  // namespace Coilrush
