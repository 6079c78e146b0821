#pragma once
// Shakes its own object's local x and y for a short time (a snake dying near the player). Put
// it on the camera's object, below the object that follows the player, so the two never fight.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec.h"

namespace Coilrush {

// Shake strength at share k (0 to 1) of a shake: falls from power to 0.01 along a smoothstep.
float ShakeStrength(float k, float power);

class CameraShaker : public Engine::Component {
  public:
    static inline Engine::Handle<CameraShaker> instance;
    float decreaseFactor = 1.0f;  // rate at which shake time passes

    static void ResetStatics();

    // ---- lifecycle ----
    void Awake() override;
    void Update() override;  // development key S

    // ---- shaking ----
    // Ignored while a shake runs.
    void PublicShake(float d, float p);
    // Starts a new shake even while one runs; the running one stops and the new one shakes
    // about the same resting place.
    void ForceShake(float d, float p);
    // duration in seconds of game time, power in world units
    Engine::Routine ShakeCo(float duration, float power);

    bool IsShaking() const { return isShaking; }
    float Strength() const { return p; }

  private:
    Engine::Transform* camTransform = nullptr;  // the shaker's own object
    Engine::Vec3 originalPos{};
    float p = 0.0f;
    bool isShaking = false;
    int shakeNumber_ = 0;  // the newest shake; an older one still running stops at its next frame
};

}  // namespace Coilrush
