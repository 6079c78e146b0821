#include "game/snakes/SnakeBody.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"

namespace Coilrush {
namespace {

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
    t = std::min(std::max(t, 0.0f), 1.0f);  // Clamp01, NaN kept, as two instructions
    const float keep = 1.0f - t;
    // The blend toward `to` and toward its opposite are both worked out while the test for
    // the short way round is made, so the chain does not wait for the test before blending.
    // A negated product is exact, so either result is the very one the flipped `to` gives.
    const float fromW = from.w * keep, fromZ = from.z * keep;
    const float toW = to.w * t, toZ = to.z * t;
    const bool flip = from.w * to.w + from.z * to.z < 0.0f;  // take the short way round
    const float rawW = flip ? fromW - toW : fromW + toW;
    const float rawZ = flip ? fromZ - toZ : fromZ + toZ;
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

// ---- the arrays ----

void SnakeBody::Add(Engine::Vec2 at) {
    position.push_back(at);
    velocity.push_back({0.0f, 0.0f});
    turn.push_back({1.0f, 0.0f});
    degrees.push_back(0.0f);
}

void SnakeBody::RemoveLast() {
    if (position.empty()) return;
    position.pop_back();
    velocity.pop_back();
    turn.pop_back();
    degrees.pop_back();
}

void SnakeBody::Clear() {
    position.clear();
    velocity.clear();
    turn.clear();
    degrees.clear();
}

void SnakeBody::SetHeading(int part, float deg) {
    const HalfTurn t = HalfTurn::FromDegrees(deg);
    turn[static_cast<std::size_t>(part)] = {t.w, t.z};
    degrees[static_cast<std::size_t>(part)] = deg;
}

// ---- following ----

void FollowBody(SnakeBody& body, Engine::Vec2 headPos, float headDegrees, float delay, float dt) {
    const std::size_t n = body.position.size();
    if (n == 0) return;
    gSpring.Prepare(delay, dt);
    // Worked on in locals: the compiler cannot tell the arrays' floats from the spring's, and
    // would fetch the factors again after every store.
    const SpringFactors spring = gSpring;
    const float t = dt * kPartTurnRate;
    Engine::Vec2* pos = body.position.data();
    Engine::Vec2* vel = body.velocity.data();
    Engine::Vec2* turn = body.turn.data();
    float* deg = body.degrees.data();
    HalfTurn goal = HalfTurn::FromDegrees(headDegrees);
    Engine::Vec2 goalPos = headPos;
    for (std::size_t i = 0; i < n; ++i) {
        const HalfTurn self{turn[i].x, turn[i].y, deg[i]};
        const HalfTurn turned = NlerpTurnInline(self, goal, t);
        float vx = vel[i].x, vy = vel[i].y;
        const float x = spring.Step(pos[i].x, goalPos.x, vx, dt);
        const float y = spring.Step(pos[i].y, goalPos.y, vy, dt);
        pos[i] = {x, y};
        vel[i] = {vx, vy};
        turn[i] = {turned.w, turned.z};
        deg[i] = turned.degrees;
        goal = turned;
        goalPos = {x, y};
    }
}

}  // namespace Coilrush
