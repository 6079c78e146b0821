#pragma once
// One body part: it trails the part before it (or the head) with a critically damped spring on
// x and y and turns toward its rotation. Twenty thousand of these run every frame, so the
// follow step reads only cached pointers that its handles vouch for.
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

class Snake;

class BodypartController : public Engine::Component {
public:
    int partIndex = 0;  // 0 = right behind the head
    Engine::Handle<Engine::SpriteRenderer> bodyShape;
    float velX = 0.0f;  // smoothing velocities carried between frames
    float velY = 0.0f;
    float rotDump = 10.0f;  // rotation following rate, per second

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
    Engine::Handle<Snake> owner_;
    Engine::ObjectRef target_;
    Engine::Transform* targetTransform_ = nullptr;  // valid while target_ is alive
};

}  // namespace Coilrush
