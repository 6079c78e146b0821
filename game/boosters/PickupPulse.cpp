/*
 * Scale and icon height are worked out each frame from the values Awake stored, so the swings do
 * not build up in the transform.
 */
#include "game/boosters/PickupPulse.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace Coilrush {

void PickupPulse::Awake() {
    baseScale_ = transform().localScale;
    if (const Engine::GameObject* i = icon.Get()) iconRest_ = i->transform.localPosition;
}

void PickupPulse::Update() {
    constexpr float kTwoPi = 6.2831853f;
    const float t = static_cast<float>(Engine::Time::time);
    // A period of zero or less freezes the motion instead of dividing by zero.
    const float w = period > 0.0f ? kTwoPi / period : 0.0f;
    const float s = 1.0f + scaleSwing * std::sin(t * w + phase);
    transform().localScale = {baseScale_.x * s, baseScale_.y * s, baseScale_.z};
    if (Engine::GameObject* i = icon.Get()) {
        Engine::Vec3 p = iconRest_;
        // Half the breathing rate: a period of 1.6 gives a 3.2 s bob.
        p.y += bobHeight * std::sin(t * w * 0.5f + phase);
        i->transform.localPosition = p;
    }
}

}  // namespace Coilrush
