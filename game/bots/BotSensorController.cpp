/*
 * Each probe casts a ray, stores what it met and, for sensor 0, overwrites the target point of the
 * BotController on the root object, which the bot's own step then steers by. With the development
 * switch on, enabled sensors also join one shared list that a single overlay walks to draw their
 * rays. Each listed sensor remembers its index there, and enabling and disabling keep the two in
 * agreement.
 */
#include "game/bots/BotSensorController.h"

#include <cmath>
#include <vector>

#include "game/bots/BotController.h"
#include "game/common/DevMode.h"
#include "game/common/DrawPass.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace Coilrush {
namespace {

// Sensors whose rays are drawn; only filled with the development switch on.
struct DebugRegistry {
    std::vector<BotSensorController*> sensors;
    int overlayId = 0;
};

DebugRegistry& Debug() {
    static DebugRegistry r;
    return r;
}

constexpr Engine::Color kMissColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kHitColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kDebugLineWidth = 1.5f;  // pixels

void AddLine(Engine::DrawList& out, Engine::Vec2 a, Engine::Vec2 b, Engine::Color color) {
    const Engine::Vec2 d = b - a;
    const float len = d.Length();
    // Also keeps the division below away from a zero length.
    if (len < 0.5f) return;
    const Engine::Vec2 n{-d.y / len * kDebugLineWidth * 0.5f, d.x / len * kDebugLineWidth * 0.5f};
    const Engine::Vec2 corners[4] = {a + n, b + n, b - n, a - n};
    out.AddQuad(0, corners, {0.0f, 0.0f}, {1.0f, 1.0f}, color);
}

}  // namespace

// ---- lifecycle ----

void BotSensorController::Awake() {
    isTouchingAnything = false;
    collisionPoint = {};
}

void BotSensorController::OnEnable() {
    if (!DevMode::enabled) return;
    DebugRegistry& r = Debug();
    debugSlot_ = static_cast<int>(r.sensors.size());
    r.sensors.push_back(this);
    // An id of 0 means no overlay: the first sensor adds it, and the last to leave removes it.
    if (r.overlayId == 0)
        r.overlayId =
            Engine::Renderer::AddOverlay(DrawPass::kSensorRays, [](Engine::DrawList& out) {
                DrawDebugLines(out, Engine::Screen::Width(), Engine::Screen::Height());
            });
}

void BotSensorController::OnDisable() {
    DebugRegistry& r = Debug();
    if (debugSlot_ >= 0 && debugSlot_ < static_cast<int>(r.sensors.size()) &&
        r.sensors[debugSlot_] == this) {
        // The last sensor fills the gap and takes over its index, so removal needs no search: with
        // three listed, disabling slot 0 moves slot 2 there.
        r.sensors[debugSlot_] = r.sensors.back();
        r.sensors[debugSlot_]->debugSlot_ = debugSlot_;
        r.sensors.pop_back();
    }
    // Cleared after the swap, because a sensor that was itself last has just had its slot written
    // back.
    debugSlot_ = -1;
    if (r.sensors.empty() && r.overlayId != 0) {
        Engine::Renderer::RemoveOverlay(r.overlayId);
        r.overlayId = 0;
    }
}

// ---- probing ----

void BotSensorController::ManageCollisions() {
    ray.origin = transform().position();
    const Engine::Vec3 scaled = transform().right() * collisionDepth;
    const float len = scaled.Length();
    ray.direction = len > 0.00001f ? scaled / len : Engine::Vec3{};

    lastProbeHit_ = Engine::PhysicsWorld::Instance().Raycast(ray.origin, ray.direction,
                                                             collisionDepth, kBotSensorMask, hit);
    if (!lastProbeHit_) {
        isTouchingAnything = false;
        collisionPoint = {};
        return;
    }

    Engine::GameObject& root = transform().root().gameObject();
    Engine::GameObject* other = hit.gameObject();
    // At this point lastProbeHit_ and hit already describe the new contact; returning on the bot's
    // own coil leaves isTouchingAnything and collisionPoint as the previous probe set them.
    if (other && other->CompareTag("BotBody")) {
        // The ray met the bot's own coil: not an obstacle, and not news either.
        if (Snake::BodyOwnerObjectOf(*hit.collider) == &root) return;
    }

    isTouchingAnything = true;
    collisionPoint = hit.point;
    if (sensorID != 0) return;
    if (BotController* bot = root.GetComponent<BotController>()) {
        bot->BotResetSpeedBoost();
        // The escape point is the bot's position plus 2.5 times its offset from the hit: a bot at
        // (10, 5) with a hit at (14, 5) heads for (0, 5).
        bot->botTargetPoint = bot->GetNewManeuverPosition(collisionPoint);
    }
}

void BotSensorController::DrawDebugLines(Engine::DrawList& out, int screenWidth, int screenHeight) {
    const Engine::Camera* cam = Engine::Camera::main();
    if (!DevMode::enabled || !cam || screenWidth <= 0 || screenHeight <= 0) return;
    for (const BotSensorController* s : Debug().sensors) {
        const SensorRay& r = s->ray;
        // The hit distance is read only after a hit; a miss shows the full depth.
        const float reach = s->lastProbeHit_ ? s->hit.distance : s->collisionDepth;
        // A miss is drawn along the sensor's axis, a hit along the ray that found it.
        const Engine::Vec3 dir = s->lastProbeHit_ ? r.direction : s->transform().right();
        const Engine::Vec3 a = cam->WorldToScreenPoint(r.origin);
        const Engine::Vec3 b = cam->WorldToScreenPoint(r.origin + dir * reach);
        AddLine(out, a.XY(), b.XY(), s->lastProbeHit_ ? kHitColor : kMissColor);
    }
}

}  // namespace Coilrush
