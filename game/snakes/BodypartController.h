#pragma once
// One body part: it trails the part before it (or the head) with a critically damped spring on
// x and y and turns toward its rotation. Twenty thousand of these run every frame, so the
// follow step reads only cached pointers that its handles vouch for, and turns without
// trigonometry in the common case.
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

class Snake;

// A rotation about z as the unit vector of its half angle, the form in which rotations are
// interpolated, together with the angle it stands for.
struct HalfTurn {
    float w = 1.0f;  // cos(angle / 2)
    float z = 0.0f;  // sin(angle / 2)
    float degrees = 0.0f;
    static HalfTurn FromDegrees(float degrees);
};

// One normalised-lerp step of rotations from `from` toward `to`, t clamped to [0, 1]: the same
// turn as Engine::NlerpAngle, with the new angle kept close to from's.
HalfTurn NlerpTurn(const HalfTurn& from, HalfTurn to, float t);

class alignas(64) BodypartController : public Engine::Component {
    // The fields the follow step reads every frame come first, next to the engine's own, so a
    // part costs as few cache lines as possible.
  public:
    float velX = 0.0f;  // smoothing velocities carried between frames
    float velY = 0.0f;
    float rotDump = 10.0f;  // rotation following rate, per second

  private:
    Engine::Handle<Snake> owner_;
    Engine::ObjectRef target_;
    // valid while target_ is alive
    Engine::Transform* targetTransform_ = nullptr;
    const BodypartController* targetFollow_ = nullptr;  // null when following the head
    HalfTurn turn_;  // this part's world rotation, as last set here

  public:
    int partIndex = 0;  // 0 = right behind the head
    Engine::Handle<Engine::SpriteRenderer> bodyShape;

    // ---- chain ----
    void SetOwner(Snake* snake);
    void SetTarget(Engine::GameObject* target);
    Engine::GameObject* owner() const { return owner_.Object().Get(); }  // the snake's object
    Snake* ownerSnake() const { return owner_.Get(); }
    Engine::GameObject* target() const { return target_.Get(); }

    // ---- following ----
    void LateUpdate() override { SmoothFollow(); }
    void SmoothFollow();

  private:
    // the follow step for everything but a part trailing another in an unmoved holder
    [[gnu::noinline]] void FollowInWorld(bool flat, float delay, float dt);
};

}  // namespace Coilrush
