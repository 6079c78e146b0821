#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

namespace Engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    Scene::Current().SetActive(this, active);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, std::uint32_t hooks) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->hooks_ = hooks;
    hookMask_ |= hooks;
    components_.push_back(std::move(c));
    Scene::Current().RegisterComponent(raw);
}

}  // namespace Engine
