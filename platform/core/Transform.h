#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <vector>

#include "platform/math/Vec.h"

namespace Engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    // local values
    Vec3 localPosition{};
    float localRotationZ = 0.0f;  // degrees about z; the heading on the plane
    float localRotationX = 0.0f;  // degrees about x; carried as data, never turns points
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    // world values
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vec3 lossyScale() const;
    // The object's own x axis in world space (its heading), unit length.
    Vec3 right() const;
    // Moves along the object's own x axis by distance world units.
    void TranslateForward(float distance);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // hierarchy
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    Transform& root();

  private:
    friend class Scene;
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace Engine
