/*
 * Enters the chain in the physics world while it is enabled, and tells where its points lie and
 * how large they are.
 */
#include "platform/physics/ChainCollider.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace Engine {

float ChainCollider::PartRadius() const {
    return radius * std::fabs(scale);
}

Vec3 ChainCollider::PartCentre(int part) const {
    // An index outside the array, such as -1, yields the object's own centre.
    if (part < 0 || part >= count || !points) return WorldCenter();
    return {points[part].x, points[part].y, 0.0f};
}

void ChainCollider::Resized() {
    PhysicsWorld::Instance().ChainResized(this);
}

void ChainCollider::OnEnable() {
    PhysicsWorld::Instance().AddChain(this);
}
void ChainCollider::OnDisable() {
    PhysicsWorld::Instance().RemoveChain(this);
}

}  // namespace Engine
