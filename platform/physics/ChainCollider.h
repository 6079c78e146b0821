#pragma once
// Many circles of one radius at points another component keeps in an array (a snake's body):
// one component stands for all of them. The world files every point in its grid as its own
// contact and reads the points again at every step, so the owner only keeps the array and its
// count up to date. Contacts and queries that meet a point name this collider and the point's
// index.
#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"

namespace Engine {

class ChainCollider : public Collider {
  public:
    ChainCollider() { chain_ = this; }

    // World positions, count of them; the owner sets both whenever its array changes size or
    // moves, and calls Resized when the count changed.
    const Vec2* points = nullptr;
    int count = 0;
    // Every point's radius is radius (the base class's) times this, the owner's scale.
    float scale = 1.0f;
    // The object the chain belongs to (a snake's own object), for those who meet a point.
    ObjectRef owner;
    // While a contact with one of the points is reported: that point's index.
    int touchedPart = -1;

    // Points past the new count leave the world now, new ones join now where they lie.
    void Resized();

    float PartRadius() const;
    Vec3 PartCentre(int part) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    int chainSlot_ = -1;  // the world's filing of the points
};

}  // namespace Engine
