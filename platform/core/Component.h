#pragma once
// The base of every scene component. Override only the hooks you use: the scene keeps one list
// per hook, so a component without Update costs nothing per frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/ObjectRef.h"
#include "platform/time/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
class PhysicsWorld;

enum HookBits : std::uint32_t {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookTriggerEnter = 1u << 3,
    kHookLateUpdateLast = 1u << 4,  // see HookMaskOf
};

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    ObjectRef objectRef() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // lifecycle hooks, called by the scene in this order
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // routines: run at once up to the first wait; end with this object
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    // calls scheduled by name (scaled game time); the method is checked by the compiler
    template <class C>
    void Invoke(std::string_view name, void (C::*method)(), float delay) {
        C* self = static_cast<C*>(this);
        ScheduleCall(
            name, [self, method] { (self->*method)(); }, delay, -1.0f);
    }
    template <class C>
    void InvokeRepeating(std::string_view name, void (C::*method)(), float delay, float rate) {
        C* self = static_cast<C*>(this);
        ScheduleCall(
            name, [self, method] { (self->*method)(); }, delay, rate);
    }
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class PhysicsWorld;  // reads serial_: queries list colliders in creation order
    void ScheduleCall(std::string_view name, std::function<void()> call, float delay, float rate);

    // Kept small: colliders and body parts are counted in thousands, and a collider fits one
    // cache line with its own fields.
    GameObject* gameObject_ = nullptr;
    // Creation order in the scene that runs it: the hook lists and the queue of components
    // waiting for Start are kept in this order, and found in it when one goes.
    std::uint64_t serial_ = 0;
    std::uint8_t hooks_ = 0;
    bool parked_ = false;  // waits for Start out of the queue: inactive, disabled or not awake
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
};

// Which hooks a component type overrides, known at compile time. A type that declares
// `static constexpr bool kLateUpdateLast = true;` has its LateUpdate run after every other
// component's, whatever the creation order: views that must see this frame's final positions
// (a following camera) use it.
template <class T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>)
        m |= kHookTriggerEnter;
    if constexpr (requires { requires T::kLateUpdateLast; }) m |= kHookLateUpdateLast;
    return m;
}

}  // namespace Engine
