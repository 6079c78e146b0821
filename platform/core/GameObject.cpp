/*
 * Passes activation and new components to the current scene, which runs their hooks, and walks up
 * the parents to decide whether an object runs during a pause.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/time/Time.h"

namespace Engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    Scene::Current().SetActive(this, active);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, std::uint32_t hooks) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->hooks_ = static_cast<std::uint8_t>(hooks);
    hookMask_ |= hooks;
    components_.push_back(std::move(c));
    // Comes last because the scene may call Awake and OnEnable before returning, and those need
    // the owner set.
    Scene::Current().RegisterComponent(raw);
}

bool GameObject::RunsNow() const {
    if (!Time::paused) return true;
    for (const GameObject* o = this; o;) {
        if (o->runsWhilePaused) return true;
        const Transform* up = o->transform.parent();
        o = up ? &up->gameObject() : nullptr;
    }
    return false;
}

}  // namespace Engine
