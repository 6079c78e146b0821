#include "game/input/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/common/GameLayers.h"
#include "game/snakes/Snake.h"
#include "platform/core/GameObject.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Coilrush {
namespace {

// food search
constexpr float kFirstFoodRadius = 10.0f;  // world units; doubled until something is found
constexpr float kLastFoodRadius = 160.0f;
constexpr float kTurnCost = 0.04f;  // world units of detour per degree of turn
constexpr int kRetargetFrames = 15;
constexpr int kGiveUpFrames = 180;  // an item still not eaten after 3 s is being circled

constexpr float kFoodSafety = 2.5f;  // world units: food this close to another snake is left
constexpr int kFoodChoices = 4;      // the best few items are checked for safety

// danger
constexpr float kLookAhead = 3.0f;     // the danger sphere sits this far ahead of the head
constexpr float kDangerRadius = 7.0f;  // and reaches this far
constexpr float kDangerWeight = 4.0f;
constexpr float kHeadForesight = 0.5f;  // seconds: a foreign head is feared where it goes
constexpr float kHeadPathWeight = 5.0f;
constexpr float kCrashDistance = 3.5f;  // world units: closer passes count as a crash course
constexpr float kCrashWeight = 3.5f;
constexpr float kHeadEscapeDistance = 4.0f;  // a foreign head this close behind: boost away
constexpr float kBorderMargin = 10.0f;       // starts turning back this far inside the limit

constexpr float kTargetDistance = 6.0f;  // the steering point lies this far along the choice

bool IsFoodTag(const Engine::GameObject& o) {
    return o.CompareTag("Food") || o.CompareTag("GhostFood");
}

bool InsideField(Engine::Vec3 p) {
    return std::fabs(p.x) <= kAutopilotFieldLimit && std::fabs(p.y) <= kAutopilotFieldLimit;
}

bool IsOwnPart(const Engine::Overlap& found, const Engine::GameObject& self) {
    if (&found.gameObject() == &self) return true;
    return Snake::BodyOwnerObjectOf(*found.collider) == &self;
}

// Pushes back toward the centre once the head is within the margin of the field's edge.
float EdgePush(float v) {
    const float inner = kAutopilotFieldLimit - kBorderMargin;
    if (v > inner) return -(v - inner) / kBorderMargin * 3.0f;
    if (v < -inner) return (-inner - v) / kBorderMargin * 3.0f;
    return 0.0f;
}

// Two heads on courses that bring them within kCrashDistance in the next second: a push that
// takes this one off its course, to the side away from the other's path, harder the sooner.
Engine::Vec3 CollisionCoursePush(Engine::Vec3 pos, Engine::Vec3 vel, Engine::Vec3 theirPos,
                                 Engine::Vec3 theirVel) {
    const Engine::Vec3 p = theirPos - pos;
    const Engine::Vec3 v = theirVel - vel;
    const float vv = v.x * v.x + v.y * v.y;
    const float t = vv > 1e-4f ? Engine::Clamp(-(p.x * v.x + p.y * v.y) / vv, 0.0f, 1.0f) : 0.0f;
    const Engine::Vec3 miss = p + v * t;
    const float closest = std::sqrt(miss.x * miss.x + miss.y * miss.y);
    if (closest >= kCrashDistance) return {};
    // The side of the other's path this head is on; straight at it, the left side.
    const Engine::Vec3 across = theirVel.Normalized();
    Engine::Vec3 side{-across.y, across.x, 0.0f};
    if (side.x * -p.x + side.y * -p.y < 0.0f) side = -side;
    const float urgency = (1.0f - closest / kCrashDistance) / std::max(t, 0.15f);
    return side * (kCrashWeight * urgency);
}

}  // namespace

bool AutopilotSteering::NearOtherSnake(Engine::Vec3 point, const Engine::GameObject& self) {
    Engine::PhysicsWorld::Instance().OverlapSphere(point, kFoodSafety, kSnakeLayerMask,
                                                   snakeParts_);
    for (const Engine::Overlap& c : snakeParts_)
        if (!IsOwnPart(c, self)) return true;
    return false;
}

Engine::ObjectRef AutopilotSteering::PickFood(Engine::Vec3 pos, float heading,
                                              const Engine::GameObject& self) {
    Engine::PhysicsWorld& world = Engine::PhysicsWorld::Instance();
    const std::uint32_t mask = kFoodLayerMask;
    for (float radius = kFirstFoodRadius; radius <= kLastFoodRadius; radius *= 2.0f) {
        world.OverlapSphere(pos, radius, mask, found_);
        // the cheapest few, cheapest first
        struct Choice {
            float cost;
            const Engine::GameObject* food;
        };
        std::array<Choice, kFoodChoices> best{};
        int count = 0;
        for (const Engine::Collider* c : found_) {
            const Engine::GameObject& o = c->gameObject();
            if (!IsFoodTag(o) || o.Ref() == ignored_) continue;
            const Engine::Vec3 p = o.transform.position();
            if (!InsideField(p)) continue;
            const Engine::Vec3 to = p - pos;
            const float turn = std::fabs(
                Engine::DeltaAngle(heading, Engine::Atan2(to.y, to.x) * Engine::kRad2Deg));
            const Choice choice{to.Length() + kTurnCost * turn, &o};
            int at = count < kFoodChoices ? count++ : kFoodChoices;
            if (at == kFoodChoices && choice.cost >= best[kFoodChoices - 1].cost) continue;
            if (at == kFoodChoices) at = kFoodChoices - 1;
            while (at > 0 && best[at - 1].cost > choice.cost) {
                best[at] = best[at - 1];
                --at;
            }
            best[at] = choice;
        }
        if (count == 0) continue;
        // Safety queries reuse the same list, so read the choices before asking.
        for (int i = 0; i < count; ++i)
            if (!NearOtherSnake(best[i].food->transform.position(), self))
                return best[i].food->Ref();
        return best[0].food->Ref();
    }
    return {};
}

Engine::Vec3 AutopilotSteering::DangerPush(const Snake& self, Engine::Vec3 pos,
                                           Engine::Vec3 forward, bool& headClose) {
    const Engine::GameObject& me = self.gameObject();
    Engine::PhysicsWorld::Instance().OverlapSphere(pos + forward * kLookAhead, kDangerRadius,
                                                   kSnakeLayerMask, snakeParts_);
    Engine::Vec3 push{};
    for (const Engine::Overlap& c : snakeParts_) {
        const Engine::GameObject& o = c.gameObject();
        if (IsOwnPart(c, me)) continue;
        const Engine::Vec3 away = pos - c.Centre();
        const float gap = std::max(away.Length() - c.Radius(), 0.3f);
        const Engine::Vec3 dir = away.Normalized();
        // Things ahead matter more than things the head is already leaving behind.
        const float ahead = 1.0f + std::max(0.0f, -(dir.x * forward.x + dir.y * forward.y));
        push += dir * (ahead / (gap * gap));
        if (!o.CompareTag("BotHead")) continue;
        // A head is feared where it will be, too: that is where a crash would happen.
        const Snake* other = o.GetComponent<Snake>();
        const float speed = other ? other->moveSpeed * other->moveSpeedBoost : 8.0f;
        const Engine::Vec3 theirPos = c.Centre();
        const Engine::Vec3 theirVel = o.transform.right() * speed;
        const Engine::Vec3 ahead3 = theirPos + theirVel * kHeadForesight;
        const Engine::Vec3 awayFromPath = pos - ahead3;
        const float pathGap = std::max(awayFromPath.Length() - c.Radius(), 0.3f);
        push += awayFromPath.Normalized() * (kHeadPathWeight / (pathGap * pathGap));
        push += CollisionCoursePush(pos, forward * self.moveSpeed * self.moveSpeedBoost, theirPos,
                                    theirVel);
        // Only a head coming from behind is outrun; one ahead is turned away from.
        const bool behind = dir.x * forward.x + dir.y * forward.y > 0.0f;
        if (behind && gap < kHeadEscapeDistance) headClose = true;
    }
    return push;
}

SteeringCommand AutopilotSteering::Steer(const Snake& self) {
    const Engine::Transform& t = self.transform();
    const Engine::Vec3 pos{t.position().x, t.position().y, 0.0f};
    const float heading = t.rotationZ();
    const Engine::Vec3 forward = t.right();

    const Engine::GameObject* food = food_.Get();
    const Engine::Collider* foodTrigger = food ? food->GetComponent<Engine::Collider>() : nullptr;
    const bool foodGone = !foodTrigger || !foodTrigger->enabled();
    if (foodGone) framesOnFood_ = 0;
    if (++framesOnFood_ > kGiveUpFrames) {
        ignored_ = food_;
        framesOnFood_ = 0;
        framesToRetarget_ = 0;
    }
    if (foodGone || --framesToRetarget_ <= 0) {
        const Engine::ObjectRef previous = food_;
        food_ = PickFood(pos, heading, self.gameObject());
        if (!(food_ == previous)) framesOnFood_ = 0;
        framesToRetarget_ = kRetargetFrames;
        food = food_.Get();
    }

    Engine::Vec3 want = forward;
    if (food) want = (food->transform.position() - pos).Normalized();

    bool headClose = false;
    const Engine::Vec3 danger = DangerPush(self, pos, forward, headClose);
    const Engine::Vec3 edge{EdgePush(pos.x), EdgePush(pos.y), 0.0f};
    Engine::Vec3 dir = want + danger * kDangerWeight + edge;
    dir.z = 0.0f;
    if (dir.SqrLength() < 1e-6f) dir = forward;

    SteeringCommand command;
    command.target = pos + dir.Normalized() * kTargetDistance;
    command.boost = headClose && self.GetBodypartsCount() > self.minimumBodyparts + 1;
    return command;
}

}  // namespace Coilrush
