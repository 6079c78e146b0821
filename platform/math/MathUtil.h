#pragma once
// Scalar helpers shared by the engine and the game's rules.
#include <algorithm>
#include <cmath>

#include "platform/math/Trig.h"

namespace Engine {

constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;

constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// 3t^2 - 2t^3 of t clamped to [0, 1].
constexpr float SmoothStep01(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Critically damped spring step: moves current toward target with the given smoothing time,
// carrying velocity between calls. Never overshoots the target.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
    const float omega = 2.0f / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = current - target;
    const float tmp = (velocity + omega * c) * deltaTime;
    velocity = (velocity - omega * tmp) * e;
    float result = target + (c + tmp) * e;
    // Reaching the target counts as passing it: a step that lands on it exactly would otherwise
    // keep its velocity and carry the next step past.
    const bool passed = current < target ? result >= target : current > target && result <= target;
    if (passed) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// Shortest signed difference b - a in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
    float d = b - a;
    d = d - 360.0f * std::floor(d / 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// Normalised linear interpolation between two rotations about z (degrees), t clamped to [0, 1].
inline float NlerpAngle(float fromDeg, float toDeg, float t) {
    t = Clamp01(t);
    float ha = fromDeg * 0.5f * kDeg2Rad, hb = toDeg * 0.5f * kDeg2Rad;
    float aw = Cos(ha), az = Sin(ha);
    float bw = Cos(hb), bz = Sin(hb);
    if (aw * bw + az * bz < 0.0f) {  // take the short way round
        bw = -bw;
        bz = -bz;
    }
    float w = aw + (bw - aw) * t, z = az + (bz - az) * t;
    float n = std::sqrt(w * w + z * z);
    if (n < 1e-6f) return toDeg;
    float result = 2.0f * Atan2(z / n, w / n) * kRad2Deg;
    // Keep the angle close to where it came from so callers see continuous values.
    return fromDeg + DeltaAngle(fromDeg, result);
}

}  // namespace Engine
