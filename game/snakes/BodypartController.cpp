#include "game/snakes/BodypartController.h"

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

}  // namespace

// ---- chain ----

void BodypartController::SetOwner(Snake* snake) { owner_ = snake; }

void BodypartController::SetTarget(Engine::GameObject* target) {
    target_ = target ? target->Ref() : Engine::ObjectRef{};
    targetTransform_ = target ? &target->transform : nullptr;
}

// ---- following ----

void BodypartController::SmoothFollow() {
    const Snake* snake = owner_.Get();
    if (!snake || !target_.Alive()) return;
    // read every frame, so a boost tightens the chain at once
    const float delay = snake->bodypartsFollowDelay;
    const float dt = Engine::Time::deltaTime;
    Engine::Transform& self = transform();
    const Engine::Transform& goal = *targetTransform_;

    // Parts sit in their snake's holder, which stays at the origin: there local values are
    // world values and the general path's trigonometry can be skipped. The first part follows
    // the head, which lives elsewhere, and reads its world values.
    const Engine::Transform* space = self.parent();
    const bool flat = !space || IsIdentityRoot(*space);
    Engine::Vec3 goalPos;
    float goalRot;
    if (flat && goal.parent() == space) {
        goalPos = goal.localPosition;
        goalRot = goal.localRotationZ;
    } else {
        goalPos = goal.position();
        goalRot = goal.rotationZ();
    }

    const float turn = dt * rotDump;
    if (flat) {
        Engine::Vec3& p = self.localPosition;  // z stays: it orders the parts' drawing
        p.x = Engine::SmoothDamp(p.x, goalPos.x, velX, delay, dt);
        p.y = Engine::SmoothDamp(p.y, goalPos.y, velY, delay, dt);
        self.localRotationZ = Engine::NlerpAngle(self.localRotationZ, goalRot, turn);
        return;
    }
    Engine::Vec3 p = self.position();
    p.x = Engine::SmoothDamp(p.x, goalPos.x, velX, delay, dt);
    p.y = Engine::SmoothDamp(p.y, goalPos.y, velY, delay, dt);
    self.SetPosition(p);
    self.SetRotationZ(Engine::NlerpAngle(self.rotationZ(), goalRot, turn));
}

}  // namespace Coilrush
