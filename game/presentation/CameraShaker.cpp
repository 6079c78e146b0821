#include "game/presentation/CameraShaker.h"

#include "game/common/DevKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kRestStrength = 0.01f;  // world units at the very end of a shake
constexpr float kDevShakeTime = 1.2f;   // seconds
constexpr float kDevShakePower = 0.5f;  // world units

}  // namespace

float ShakeStrength(float k, float power) {
    const float s = Engine::SmoothStep01(k);
    return kRestStrength * s + power * (1.0f - s);
}

void CameraShaker::ResetStatics() {
    instance.Reset();
}

// ---- lifecycle ----

void CameraShaker::Awake() {
    instance = this;
    isShaking = false;
    camTransform = &transform();
    originalPos = camTransform->localPosition;
}

void CameraShaker::Update() {
    if (DevKeyPressed(DevAction::ShakeCamera))
        StartCoroutine(ShakeCo(kDevShakeTime, kDevShakePower));
}

// ---- shaking ----

void CameraShaker::PublicShake(float d, float power) {
    if (!isShaking) StartCoroutine(ShakeCo(d, power));
}

void CameraShaker::ForceShake(float d, float power) {
    // The running shake has the camera off its resting place: put it back first, or the new
    // shake would take the shaken place for the resting one and leave the view off for good.
    if (isShaking) {
        Engine::Transform& cam = camTransform ? *camTransform : transform();
        cam.localPosition = {originalPos.x, originalPos.y, cam.localPosition.z};
    }
    isShaking = false;
    StartCoroutine(ShakeCo(d, power));
}

Engine::Routine CameraShaker::ShakeCo(float duration, float power) {
    if (isShaking) co_return;  // a shake asked for while another runs is dropped
    isShaking = true;
    const int number = ++shakeNumber_;
    Engine::Transform& cam = camTransform ? *camTransform : transform();
    originalPos = cam.localPosition;
    float t = 0.0f;
    while (t < duration) {
        if (number != shakeNumber_) co_return;  // a forced shake took over
        t += Engine::Time::deltaTime * decreaseFactor;
        p = ShakeStrength(Engine::Clamp01(t / duration), power);
        const Engine::Vec3 u = Engine::Random::InsideUnitSphere();
        const Engine::Vec3 w = Engine::Random::InsideUnitSphere();
        // z is left alone: whoever else moves the object in depth keeps that.
        cam.localPosition = {originalPos.x + p * u.x, originalPos.y + p * w.y, cam.localPosition.z};
        co_await Engine::NextFrame{};
    }
    cam.localPosition = {originalPos.x, originalPos.y, cam.localPosition.z};
    isShaking = false;
}

}  // namespace Coilrush
