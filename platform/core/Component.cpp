/*
 * Enabling or disabling a component updates its own flags and runs its hooks here, while routines
 * and named calls are handed to the current scene with this component as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Engine {

Transform& Component::transform() const {
    return gameObject_->transform;
}
ObjectRef Component::objectRef() const {
    // Without an object this gives a default ObjectRef, whereas transform() needs gameObject_ set.
    return gameObject_ ? gameObject_->Ref() : ObjectRef{};
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Done ahead of the checks below, so a parked component is unparked even while its object is
    // inactive.
    if (enabled && parked_) Scene::Live().Unpark(this);
    if (!gameObject_->activeInHierarchy() || !awoken_ || destroyed_) return;
    if (enabled && !onEnableCalled_) {
        // Set before the hook runs: a SetEnabled(false) made inside OnEnable then finds it true
        // and runs OnDisable at once.
        onEnableCalled_ = true;
        OnEnable();
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

void Component::StartCoroutine(Routine routine) {
    Scene::Current().StartRoutine(this, std::move(routine));
}
void Component::StopAllCoroutines() {
    Scene::Current().StopRoutines(this);
}

// Invoke arrives with a rate of -1, InvokeRepeating with its caller's rate.
void Component::ScheduleCall(std::string_view name, std::function<void()> call, float delay,
                             float rate) {
    Scene::Current().ScheduleCall(this, name, std::move(call), delay, rate);
}
void Component::CancelInvoke() {
    Scene::Current().CancelCalls(this, {}, true);
}
void Component::CancelInvoke(std::string_view name) {
    Scene::Current().CancelCalls(this, name, false);
}
bool Component::IsInvoking(std::string_view name) const {
    return Scene::Current().HasCall(this, name);
}

}  // namespace Engine
