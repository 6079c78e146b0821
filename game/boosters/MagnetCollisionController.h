#pragma once
// Sits on a snake's magnet circle. While the circle is shown (the Magnet booster runs), food
// and ghost food that enter it are handed to the player's contact rules as if the head had
// touched them. A circle that does not belong to the player's snake eats nothing.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class Collider;
}

namespace Coilrush {

class Snake;

class MagnetCollisionController : public Engine::Component {
  public:
    // The snake object that owns the circle (set with the snake).
    Engine::ObjectRef rootParent;

    void OnTriggerEnter(Engine::Collider& other) override;

    // Puts a controller on the snake's magnet circle, owned by the snake's object; null (and
    // a warning) when the snake has no circle.
    static MagnetCollisionController* AttachTo(Snake& snake);
};

}  // namespace Coilrush
