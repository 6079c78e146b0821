#pragma once
// A sphere collider on the world plane (z = 0). It takes part in contacts and queries while it is
// enabled and its object is active; contacts are reported to the objects that handle them.
#include "platform/core/Component.h"
#include "platform/math/Vec.h"

namespace Engine {

class ChainCollider;

// One cache line, so the physics step fetches each collider whole in one go.
class alignas(64) Collider : public Component {
  public:
    float radius = 0.5f;  // before the object's scale
    Vec3 center{};        // offset in the object's local space
    bool isTrigger = true;

    Vec3 WorldCenter() const;
    float WorldRadius() const;  // radius times the larger of the object's x and y scale

    void OnEnable() override;
    void OnDisable() override;

    // This collider as a chain of points (a snake's body), or null for a plain one.
    const ChainCollider* AsChain() const { return chain_; }
    ChainCollider* AsChain() { return chain_; }

  private:
    friend class PhysicsWorld;
    int entry_ = -1;  // before chain_: both fit in the line's last bytes

  protected:
    ChainCollider* chain_ = nullptr;  // set by a chain for itself
};

static_assert(sizeof(Collider) == 64, "a collider is one cache line");

}  // namespace Engine
