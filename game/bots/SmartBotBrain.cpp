// The "Smart" bot skill, on top of the classic brain: a few times a second the bot looks
// around. A head coming at it head-on makes it swerve aside (no boost) before the two meet;
// a smaller snake close by is cut off by heading for a point ahead of its head, boosting when
// near; the player's snake counts as prey while it is small. Its searches skip food that
// another head is nearer to, flee from threats to the far side instead of across the arena,
// and pick random points away from the border.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/bots/BotController.h"
#include "game/common/GameLayers.h"
#include "game/common/MatchData.h"
#include "game/snakes/SnakeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kThinkInterval = 0.1f;  // seconds between looks
constexpr float kLookRadius = 12.0f;    // heads seen, world units
constexpr float kHeadOnRadius = 10.0f;  // a head this close and closing: swerve
constexpr float kCloseHead = 5.0f;      // any head this close in front: swerve
constexpr float kBodyAhead = 4.5f;      // a foreign body part this close in front: swerve
constexpr float kSwerveSeconds = 0.3f;  // how long a swerve holds before the next look
constexpr float kSwerveAngle = 80.0f;   // degrees off the heading, away from the other head
constexpr float kPreyRadius = 10.0f;    // smaller snakes hunted this close
constexpr float kPlayerPreyRadius = 16.0f;
constexpr float kPreyShare = 0.75f;     // prey has fewer parts than this share of ours
constexpr int kSmallPlayer = 25;        // the player is fair game up to this many parts
constexpr float kBoostToCutOff = 7.0f;  // boost toward prey this close
constexpr int kPartsToBoost = 8;        // too short to spend parts below this
constexpr float kEscapeDistance = 8.0f;
constexpr float kFoodRadius = 6.0f;
constexpr float kBorderMargin = 6.0f;  // random and escape points stay this far inside

std::vector<Engine::Overlap>& Seen() {
    static std::vector<Engine::Overlap> seen;
    return seen;
}
std::vector<Engine::Collider*>& FoodSeen() {
    static std::vector<Engine::Collider*> food;
    return food;
}

float Dot(Engine::Vec3 a, Engine::Vec3 b) {
    return a.x * b.x + a.y * b.y;
}

Engine::Vec3 Heading(const Engine::GameObject& o) {
    const float a = o.transform.rotationZ() * Engine::kDeg2Rad;
    return {Engine::Cos(a), Engine::Sin(a), 0.0f};
}

Engine::Vec3 InsideArena(Engine::Vec3 p) {
    const MatchSettings& s = MatchData::settings;
    return {std::clamp(p.x, s.minimumFieldX + kBorderMargin, s.maximumFieldX - kBorderMargin),
            std::clamp(p.y, s.minimumFieldY + kBorderMargin, s.maximumFieldY - kBorderMargin),
            0.0f};
}

// Another snake's head: the snake behind it, or null.
const Snake* ForeignHead(const Engine::GameObject& o, const Engine::GameObject& self) {
    if (&o == &self || !(o.CompareTag("BotHead") || o.CompareTag("PlayerHead"))) return nullptr;
    return SnakeRegistry::Of(o.Ref());  // no search of the head's components
}

bool IsThreat(const Engine::Overlap& found, const Engine::GameObject& self) {
    const Engine::GameObject& o = found.gameObject();
    if (ForeignHead(o, self)) return true;
    if (!o.CompareTag("BotBody")) return false;
    return Snake::BodyOwnerObjectOf(*found.collider) != &self;
}

}  // namespace

void BotController::ThinkSmart() {
    smartThinkIn_ -= Engine::Time::deltaTime;
    if (smartThinkIn_ > 0.0f || isCrazy) return;
    smartThinkIn_ = kThinkInterval;
    swerving_ = false;

    const Engine::GameObject& self = gameObject();
    const Engine::Vec3 pos = transform().position();
    const Engine::Vec3 heading = Heading(self);
    std::vector<Engine::Overlap>& seen = Seen();
    Engine::PhysicsWorld::Instance().OverlapSphere(pos, kLookRadius, kSnakeLayerMask, seen);

    const Engine::GameObject* prey = nullptr;
    float preyDistance = 0.0f;
    const int parts = GetBodypartsCount();
    // The most pressing thing in front: a head coming our way, or a body across our path.
    float dangerDistance = 0.0f;
    Engine::Vec3 danger{};
    bool hasDanger = false;
    for (const Engine::Overlap& c : seen) {
        const Engine::GameObject& o = c.gameObject();
        Engine::Vec3 d = c.Centre() - pos;
        d.z = 0.0f;
        const float dist = d.Length();
        if (dist < 0.001f) continue;
        const float ahead = Dot(heading, d) / dist;
        const Snake* other = ForeignHead(o, self);
        if (!other) {
            if (dist < kBodyAhead && ahead > 0.3f && IsThreat(c, self) &&
                (!hasDanger || dist < dangerDistance)) {
                hasDanger = true;
                danger = d;
                dangerDistance = dist;
            }
            continue;
        }
        const float facing = -Dot(Heading(o), d) / dist;
        const bool headOn = dist < kHeadOnRadius && ahead > 0.3f && facing > 0.2f;
        const bool close = dist < kCloseHead && ahead > 0.0f;
        if ((headOn || close) && (!hasDanger || dist < dangerDistance)) {
            hasDanger = true;
            danger = d;
            dangerDistance = dist;
        }
        const bool player = o.CompareTag("PlayerHead");
        const int theirs = other->GetBodypartsCount();
        const bool smaller = static_cast<float>(theirs) < static_cast<float>(parts) * kPreyShare;
        const bool fair = player
                              ? theirs <= kSmallPlayer && theirs < parts && dist < kPlayerPreyRadius
                              : smaller && dist < kPreyRadius;
        if (fair && (!prey || dist < preyDistance)) {
            prey = &o;
            preyDistance = dist;
        }
    }

    if (hasDanger) {
        // Turn away from the side it lies on, without a boost.
        const float side = heading.x * danger.y - heading.y * danger.x > 0.0f ? -1.0f : 1.0f;
        const float a = (self.transform.rotationZ() + side * kSwerveAngle) * Engine::kDeg2Rad;
        BotResetSpeedBoost();
        botTargetPoint =
            InsideArena(pos + Engine::Vec3{Engine::Cos(a), Engine::Sin(a), 0.0f} * 4.0f);
        smartThinkIn_ = kSwerveSeconds;
        chasing_ = false;
        swerving_ = true;
        return;
    }

    if (!prey) {
        if (chasing_) BotFindNewTargetCo(true);  // the prey got away: back to grazing
        chasing_ = false;
        return;
    }
    // Cut it off: aim ahead of its head, further the further it is.
    const float lead = 2.0f + std::min(6.0f, preyDistance * 0.6f);
    botTargetPoint = InsideArena(prey->transform.position() + Heading(*prey) * lead);
    chasing_ = true;
    if (preyDistance < kBoostToCutOff && parts > kPartsToBoost && moveSpeedBoost <= 1.0f)
        StartCoroutine(BotSpeedBoostCo());
}

Engine::Vec3 BotController::SmartTarget(Engine::Vec3 randomPoint) {
    const Engine::GameObject& self = gameObject();
    const Engine::Vec3 pos = transform().position();
    std::vector<Engine::Overlap>& seen = Seen();
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Instance();
    physics.OverlapSphere(pos, kLookRadius, kSnakeLayerMask, seen);

    // Threats close by: away from them, not across the arena through everyone else.
    Engine::Vec3 threats{};
    int threatCount = 0;
    for (const Engine::Overlap& c : seen) {
        if (!IsThreat(c, self)) continue;
        const Engine::Vec3 p = c.Centre();
        if (Engine::Distance(p, pos) >= kBotSearchRadius) continue;
        threats = threats + p;
        ++threatCount;
    }
    if (threatCount > 0) {
        Engine::Vec3 away = pos - threats * (1.0f / static_cast<float>(threatCount));
        away.z = 0.0f;
        const float len = away.Length();
        if (len > 0.001f) return InsideArena(pos + away * (kEscapeDistance / len));
        return InsideArena(randomPoint);
    }

    // The nearest food that no other head is nearer to.
    std::vector<Engine::Collider*>& food = FoodSeen();
    physics.OverlapSphere(pos, kFoodRadius, kFoodLayerMask, food);
    const Engine::Collider* best = nullptr;
    float bestDistance = 0.0f;
    for (const Engine::Collider* f : food) {
        const Engine::Vec3 fp = f->transform().position();
        const float mine = (fp - pos).SqrLength();
        if (best && mine >= bestDistance) continue;
        bool contested = false;
        for (const Engine::Overlap& c : seen) {
            if (!ForeignHead(c.gameObject(), self)) continue;
            if ((fp - c.collider->transform().position()).SqrLength() < mine) {
                contested = true;
                break;
            }
        }
        if (contested) continue;
        best = f;
        bestDistance = mine;
    }
    if (best) return best->transform().position();
    return InsideArena(randomPoint);
}

}  // namespace Coilrush
