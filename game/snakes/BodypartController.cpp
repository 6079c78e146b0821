#include "game/snakes/BodypartController.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "game/snakes/Snake.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

// A root at the origin, unturned and unscaled: its children's local values are world values.
// Asked for every part every frame, so it compares bit patterns in one go rather than floats
// one by one; a -0 only sends the part down the general path, which gives the same result.
bool IsIdentityRoot(const Engine::Transform& t) {
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    constexpr std::uint32_t kOne = 0x3f800000u;  // 1.0f
    const std::uint32_t off = bits(t.localPosition.x) | bits(t.localPosition.y) |
                              bits(t.localPosition.z) | bits(t.localRotationZ) |
                              (bits(t.localScale.x) ^ kOne) | (bits(t.localScale.y) ^ kOne) |
                              (bits(t.localScale.z) ^ kOne);
    return !t.parent() && off == 0;
}

// atan2(y, x) for x > 0. A chain turns a little each frame, so the angle is nearly always below
// 22.5 degrees, where an odd polynomial is exact to float precision; larger ones take the
// full Atan2.
float Atan2Small(float y, float x) {
    constexpr float kTanPiOver8 = 0.41421356f;
    if (!(x > 0.0f) || std::fabs(y) > kTanPiOver8 * x) return Engine::Atan2(y, x);
    const float r = y / x;
    const float r2 = r * r;
    return r + r * r2 *
                   (((0.0805374449538f * r2 - 0.138776856032f) * r2 + 0.199777106478f) * r2 -
                    0.333329491539f);
}

// The follow step calls this for every part every frame: kept inline there. Each part turns
// toward the part ahead, whose turn was set a moment earlier in the same walk, so this is a
// chain through the whole snake: the steps that wait for `to` are kept few and short.
inline HalfTurn NlerpTurnInline(const HalfTurn& from, HalfTurn to, float t) {
    t = std::min(std::max(t, 0.0f), 1.0f);       // Clamp01, NaN kept, as two instructions
    if (from.w * to.w + from.z * to.z < 0.0f) {  // take the short way round
        to.w = -to.w;
        to.z = -to.z;
    }
    const float keep = 1.0f - t;
    const float rawW = from.w * keep + to.w * t;
    const float rawZ = from.z * keep + to.z * t;
    const float n2 = rawW * rawW + rawZ * rawZ;
    // Between two nearby unit vectors the blend is nearly unit too, and 1/sqrt(1 - e) is
    // 1 + e/2 + 3e^2/8 to within a few parts in 10^7 while e stays below 1/128 (turns of up to
    // about 20 degrees between neighbours); wider turns take the exact root.
    const float e = 1.0f - n2;
    float inv;
    if (std::fabs(e) < 1.0f / 128.0f) [[likely]] {
        inv = 1.0f + e * (0.5f + 0.375f * e);
    } else {
        if (n2 < 1e-12f) return HalfTurn::FromDegrees(to.degrees);
        inv = 1.0f / std::sqrt(n2);
    }
    // The step from `from` to the result, as a half angle: the result lies on the short arc
    // between the two, so the step's cosine is never negative. Its angle does not depend on
    // the blend's length, so it is taken before normalising.
    const float stepSin = from.w * rawZ - from.z * rawW;
    const float stepCos = from.w * rawW + from.z * rawZ;
    return {rawW * inv, rawZ * inv,
            from.degrees + 2.0f * Atan2Small(stepSin, stepCos) * Engine::kRad2Deg};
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
        const float result = target + (c + tmp) * decay;
        // Which side a part approaches from changes from part to part: worked out without
        // branches, which would guess wrong half the time.
        const bool passed =
            ((current < target) & (result >= target)) | ((current > target) & (result <= target));
        velocity = passed ? 0.0f : velocity;
        return passed ? target : result;
    }
};
SpringFactors gSpring;

}  // namespace

HalfTurn HalfTurn::FromDegrees(float degrees) {
    const float half = degrees * 0.5f * Engine::kDeg2Rad;
    float c = 0.0f, s = 0.0f;
    Engine::SinCos(half, s, c);
    return {c, s, degrees};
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
    const HalfTurn turned = NlerpTurnInline(turn_, targetFollow_->turn_, dt * rotDump);
    gSpring.Prepare(delay, dt);
    // Worked on in locals and stored once at the end: the compiler cannot tell these floats
    // from the spring's, and would fetch the factors again after every store.
    const SpringFactors spring = gSpring;
    Engine::Vec3& p = self.localPosition;  // z stays: it orders the parts' drawing
    float vx = velX, vy = velY;
    const float x = spring.Step(p.x, goalPos.x, vx, dt);
    const float y = spring.Step(p.y, goalPos.y, vy, dt);
    p.x = x;
    p.y = y;
    velX = vx;
    velY = vy;
    turn_ = turned;
    self.localRotationZ = turned.degrees;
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
