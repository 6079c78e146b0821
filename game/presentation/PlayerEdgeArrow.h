#pragma once
// An arrow over the player's snake whenever its head comes near the edges of the view (the
// camera lags behind a boost, and the arena's border holds the camera back): the arrow stays
// inside the view and points at the head, so the player finds their snake without telling
// the colours apart. Away from the edges it hides.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

class PlayerEdgeArrow : public Engine::Component {
  public:
    // scene-set
    Engine::ObjectRef arrow;  // a sprite pointing up (+y) when unrotated, one unit tall
    float edgeShare = 0.18f;  // of the view's half size: this close to an edge shows it
    float lift = 1.6f;        // world units over the head, at the view's usual size

    void LateUpdate() override;
    bool shown() const;

  private:
    void Show(bool shown);
};

}  // namespace Coilrush
