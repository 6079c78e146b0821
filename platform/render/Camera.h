#pragma once
// An orthographic camera looking at the plane z = 0 from negative z.
#include "platform/core/Component.h"
#include "platform/math/Vec.h"

namespace Engine {

class Camera : public Component {
  public:
    // Half the view's height in world units: a larger value shows more of the world.
    float orthographicSize = 10.0f;
    Color backgroundColor{0.05f, 0.06f, 0.09f, 1.0f};

    static Camera* main();  // the first enabled camera, or null

    // Screen pixels (origin top-left) to the world point at the given depth from the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // World-space rectangle the camera sees (centre, half extents).
    Vec2 HalfExtents() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
