#pragma once
// A bot's feeler: every physics step it casts one ray forward along its own x axis against the
// snake layer. When the ray meets anything but the bot's own body, the steering sensor (ID 0)
// ends the bot's boost and sends it to an escape point on the far side; other IDs only record.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/math/Vec.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DrawList.h"

namespace Coilrush {

// The layer the rays see: 8, which holds snake heads and bodies and the border.
constexpr std::uint32_t kBotSensorMask = 256;

struct SensorRay {
    Engine::Vec3 origin{};
    Engine::Vec3 direction{};  // unit length, or zero
};

class BotSensorController : public Engine::Component {
  public:
    float collisionDepth = 6.5f;  // world units, the ray's length
    int sensorID = 0;             // 0 steers its bot; any other value only records
    bool isTouchingAnything = false;
    Engine::Vec3 collisionPoint{};  // of the last counted probe; zero after a miss

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { ManageCollisions(); }

    // ---- probing ----
    void ManageCollisions();

    const SensorRay& LastRay() const { return ray; }
    bool LastProbeHit() const { return lastProbeHit_; }
    float LastHitDistance() const { return hit.distance; }

    // Development aid: the rays of every sensor, white on a miss and red up to a hit. Draws
    // only with the development switch on.
    static void DrawDebugLines(Engine::DrawList& out, int screenWidth, int screenHeight);

  private:
    SensorRay ray;
    Engine::RaycastHit hit;
    bool lastProbeHit_ = false;
    int debugSlot_ = -1;
};

}  // namespace Coilrush
