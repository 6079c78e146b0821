#pragma once
// A scene object: name, tag, layer, active flag, transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Engine {

class Scene;

// The fields that the per-frame walks read for every object (activity, hooks, layer and the
// transform's local values) come first and share one cache line; names come after.
class alignas(64) GameObject {
  private:
    std::uint32_t hookMask_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;  // survives scene loads
    // Ever had a routine or a scheduled call: removing an object without either (the plain
    // objects that make up the bulk of a scene) need not search the scene's lists for its entries.
    bool hasScheduled_ = false;
    bool staged_ = false;            // built by a background load that has not activated yet
    std::uint32_t objectIndex_ = 0;  // place in its scene's list of objects

  public:
    explicit GameObject(std::string objectName);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    int layer = 0;
    // While the game is paused (Time::paused) only objects marked here, and everything under
    // them, get their hooks, routines and scheduled calls: the pause panel and the audio.
    bool runsWhilePaused = false;
    bool RunsNow() const;
    Transform transform{this};
    std::string name;
    std::string tag = "Untagged";

    ObjectRef Ref() const { return ref_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    // activation
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Removal is pending from Destroy until the end of the frame.
    bool IsBeingDestroyed() const { return destroyPending_; }
    // Built by a background scene load still waiting to activate: nothing of it has woken,
    // and its tweens wait too.
    bool IsStaged() const { return staged_; }

    // components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        AttachComponent(std::move(owned), HookMaskOf<T>());
        return c;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* ch : transform.children())
            if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    std::uint32_t hookMask() const { return hookMask_; }

  private:
    friend class Scene;
    friend class Transform;
    void AttachComponent(std::unique_ptr<Component> c, std::uint32_t hooks);

    std::vector<std::unique_ptr<Component>> components_;
    ObjectRef ref_{};
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
Handle<T>::Handle(T* component)
    : ref_(component ? component->objectRef() : ObjectRef{}), ptr_(component) {}

}  // namespace Engine
