/*
 * Looks up the object tagged PlayerHead once at start, then copies its x and y in LateUpdate while
 * keeping its own z; with no target it stays put.
 */
#include "game/presentation/SimpleFollow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Coilrush {

void SimpleFollow::Start() {
    if (Engine::GameObject* head = Engine::Scene::Current().FindWithTag("PlayerHead"))
        targetToFollow = head->Ref();
}

void SimpleFollow::LateUpdate() {
    Engine::GameObject* target = targetToFollow.Get();
    if (!target) return;
    const Engine::Vec3 goal = target->transform.position();
    Engine::Transform& self = transform();
    self.SetPosition({goal.x, goal.y, self.position().z});
}

}  // namespace Coilrush
