#include "game/snakes/BodypartController.h"

#include <algorithm>
#include <cmath>

#include "game/snakes/Snake.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

// A root at the origin, unturned and unscaled: its children's local values are world values.
bool IsIdentityRoot(const Engine::Transform& t) {
    return !t.parent() && t.localPosition == Engine::Vec3{} && t.localRotationZ == 0.0f &&
           t.localScale == Engine::Vec3{1.0f, 1.0f, 1.0f};
}

// atan2(y, x) for x > 0. A chain turns a little each frame, so the angle is nearly always below
// 22.5 degrees, where an odd polynomial is exact to float precision; larger ones take the
// library's path.
float Atan2Small(float y, float x) {
    constexpr float kTanPiOver8 = 0.41421356f;
    if (!(x > 0.0f) || std::fabs(y) > kTanPiOver8 * x) return std::atan2(y, x);
    const float r = y / x;
    const float r2 = r * r;
    return r + r * r2 *
                   (((0.0805374449538f * r2 - 0.138776856032f) * r2 + 0.199777106478f) * r2 -
                    0.333329491539f);
}

// The follow step calls this for every part every frame: kept inline there.
inline HalfTurn NlerpTurnInline(const HalfTurn& from, HalfTurn to, float t) {
    t = Engine::Clamp01(t);
    if (from.w * to.w + from.z * to.z < 0.0f) {  // take the short way round
        to.w = -to.w;
        to.z = -to.z;
    }
    float w = from.w + (to.w - from.w) * t;
    float z = from.z + (to.z - from.z) * t;
    const float n = std::sqrt(w * w + z * z);
    if (n < 1e-6f) return HalfTurn::FromDegrees(to.degrees);
    const float inv = 1.0f / n;
    w *= inv;
    z *= inv;
    // The step from `from` to the result, as a half angle: the result lies on the short arc
    // between the two, so the step's cosine is never negative.
    const float stepSin = from.w * z - from.z * w;
    const float stepCos = from.w * w + from.z * z;
    return {w, z, from.degrees + 2.0f * Atan2Small(stepSin, stepCos) * Engine::kRad2Deg};
}

// The spring's decay factors depend only on the follow delay and the frame time, which a whole
// chain shares: they are worked out again only when either changes, not for every part. The
// step itself is Engine::SmoothDamp's, operation for operation, so the results match it exactly.
struct SpringFactors {
    float delay = -1.0f;
    float dt = -1.0f;
    float omega = 0.0f;
    float decay = 0.0f;

    void Prepare(float smoothTime, float deltaTime) {
        if (smoothTime == delay && deltaTime == dt) return;
        delay = smoothTime;
        dt = deltaTime;
        omega = 2.0f / std::max(smoothTime, 0.0001f);
        const float x = omega * deltaTime;
        decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    }

    float Step(float current, float target, float& velocity, float deltaTime) const {
        const float c = current - target;
        const float tmp = (velocity + omega * c) * deltaTime;
        velocity = (velocity - omega * tmp) * decay;
        float result = target + (c + tmp) * decay;
        const bool passed =
            current < target ? result >= target : current > target && result <= target;
        if (passed) {
            result = target;
            velocity = 0.0f;
        }
        return result;
    }
};
SpringFactors gSpring;

}  // namespace

HalfTurn HalfTurn::FromDegrees(float degrees) {
    const float half = degrees * 0.5f * Engine::kDeg2Rad;
    return {std::cos(half), std::sin(half), degrees};
}

HalfTurn NlerpTurn(const HalfTurn& from, HalfTurn to, float t) {
    return NlerpTurnInline(from, to, t);
}

// ---- chain ----

void BodypartController::SetOwner(Snake* snake) {
    owner_ = snake;
}

void BodypartController::SetTarget(Engine::GameObject* target) {
    target_ = target ? target->Ref() : Engine::ObjectRef{};
    targetTransform_ = target ? &target->transform : nullptr;
    targetFollow_ = target ? target->GetComponent<BodypartController>() : nullptr;
}

// ---- following ----

void BodypartController::SmoothFollow() {
    const Snake* snake = owner_.Get();
    if (!snake || !target_.Alive()) return;
    // read every frame, so a boost tightens the chain at once
    const float delay = snake->bodypartsFollowDelay;
    const float dt = Engine::Time::deltaTime;
    Engine::Transform& self = gameObject().transform;
    const Engine::Transform& goal = *targetTransform_;

    // Parts sit in their snake's holder, which stays at the origin: there local values are
    // world values and the general path's trigonometry can be skipped. The first part follows
    // the head, which lives elsewhere, and reads its world values. The common case is kept
    // free of calls so that it stays in registers.
    const Engine::Transform* space = self.parent();
    const bool flat = !space || IsIdentityRoot(*space);
    if (!flat || goal.parent() != space) [[unlikely]] {
        FollowInWorld(flat, delay, dt);
        return;
    }
    const float goalDegrees = goal.localRotationZ;
    const Engine::Vec3 goalPos = goal.localPosition;
    // The part ahead keeps its rotation in the form the step needs; anything else (a rotation
    // someone set from outside) is converted.
    if (!targetFollow_ || targetFollow_->turn_.degrees != goalDegrees ||
        turn_.degrees != self.localRotationZ) [[unlikely]] {
        FollowInWorld(flat, delay, dt);
        return;
    }
    turn_ = NlerpTurnInline(turn_, targetFollow_->turn_, dt * rotDump);
    Engine::Vec3& p = self.localPosition;  // z stays: it orders the parts' drawing
    gSpring.Prepare(delay, dt);
    p.x = gSpring.Step(p.x, goalPos.x, velX, dt);
    p.y = gSpring.Step(p.y, goalPos.y, velY, dt);
    self.localRotationZ = turn_.degrees;
}

void BodypartController::FollowInWorld(bool flat, float delay, float dt) {
    Engine::Transform& self = gameObject().transform;
    const Engine::Transform& goal = *targetTransform_;
    Engine::Vec3 goalPos;
    float goalDegrees;
    if (flat && goal.parent() == self.parent()) {
        goalPos = goal.localPosition;
        goalDegrees = goal.localRotationZ;
    } else {
        goalPos = goal.position();
        goalDegrees = goal.rotationZ();
    }
    const HalfTurn goalTurn = targetFollow_ && targetFollow_->turn_.degrees == goalDegrees
                                  ? targetFollow_->turn_
                                  : HalfTurn::FromDegrees(goalDegrees);
    const float selfDegrees = flat ? self.localRotationZ : self.rotationZ();
    if (turn_.degrees != selfDegrees) turn_ = HalfTurn::FromDegrees(selfDegrees);
    turn_ = NlerpTurnInline(turn_, goalTurn, dt * rotDump);

    if (flat) {
        Engine::Vec3& p = self.localPosition;
        gSpring.Prepare(delay, dt);
        p.x = gSpring.Step(p.x, goalPos.x, velX, dt);
        p.y = gSpring.Step(p.y, goalPos.y, velY, dt);
        self.localRotationZ = turn_.degrees;
        return;
    }
    Engine::Vec3 p = self.position();
    p.x = Engine::SmoothDamp(p.x, goalPos.x, velX, delay, dt);
    p.y = Engine::SmoothDamp(p.y, goalPos.y, velY, delay, dt);
    self.SetPosition(p);
    self.SetRotationZ(turn_.degrees);
    turn_.degrees = self.rotationZ();  // as the transform keeps it, for the next comparison
}

}  // namespace Coilrush
