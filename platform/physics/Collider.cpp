/*
 * Enters the collider in the physics world while it is enabled, and derives its world circle from
 * the object's transform.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

Vec3 Collider::WorldCenter() const {
    if (center == Vec3{}) return transform().position();
    return transform().TransformPoint(center);
}

float Collider::WorldRadius() const {
    Vec3 s = transform().lossyScale();
    // Mirroring keeps the radius positive: 0.5 under scale (-2, 1) gives 1.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(this);
}
void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(this);
}

}  // namespace Engine
