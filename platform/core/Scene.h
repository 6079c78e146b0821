#pragma once
// The live scene: owns every object, keeps one list per hook in creation order, runs routines
// and scheduled calls, and removes objects at the end of the frame. Objects marked persistent
// stay when another scene is loaded. A scene loaded in the background is built into a second,
// staging scene that no frame walks; activation moves its objects into the live one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/HoleList.h"
#include "platform/math/Vec.h"

namespace Engine {

// A template ("prefab"): builds an object tree and returns its root.
using Template = std::function<GameObject*()>;

class Scene {
  public:
    // The scene that objects are created in: the live one, or a staging scene while the scene
    // manager runs one of its build steps.
    static Scene& Current();
    static Scene& Live();

    std::string name;
    int buildIndex = -1;

    // creation
    GameObject* CreateObject(std::string objectName);
    // Runs the template, places the root, then wakes the whole tree (Awake, OnEnable) at once.
    GameObject* Instantiate(const Template& tmpl, Vec3 position, float rotationZ = 0.0f,
                            Transform* parent = nullptr);
    // Removal happens at the end of the frame (or after delay seconds of game time).
    void Destroy(GameObject* obj, float delay = 0.0f);
    // Objects created between these wake together at EndBuild (how a whole scene is built).
    void BeginBuild() { ++buildDepth_; }
    void EndBuild() {
        if (--buildDepth_ == 0) ActivateTree(nullptr);
    }
    void MarkPersistent(GameObject* obj);

    // background builds (the scene manager)
    // Makes staging the scene Current() answers (null: the live one again).
    static void SetBuildTarget(Scene* staging);
    // While staging, searches also see source's persistent objects (first, as they will come
    // first once the staged scene is live), so a build step finds what survives the load.
    void SeePersistentOf(const Scene* source) { persistentSource_ = source; }
    // Moves every object, hook entry, routine and call of staged into this scene and ends the
    // build staged held open: what was built wakes now, in creation order.
    void Adopt(Scene& staged);

    // search
    GameObject* FindWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view objectName) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        out.clear();
        const auto collect = [&out](const ObjectList& objects, bool persistentOnly) {
            for (GameObject* o : objects.WithHoles()) {
                if (!o || o->destroyPending_ || !o->activeInHierarchy_) continue;
                if (persistentOnly && !Survives(*o)) continue;
                for (auto& c : o->components_)
                    if (c->enabled_)
                        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        };
        if (persistentSource_) collect(persistentSource_->objects_, true);
        collect(objects_, false);
    }
    template <class T>
    T* FindObjectOfType() const {
        if (persistentSource_)
            for (GameObject* o : persistentSource_->objects_.WithHoles())
                if (o && !o->destroyPending_ && o->activeInHierarchy_ && Survives(*o))
                    if (T* t = o->GetComponent<T>()) return t;
        for (GameObject* o : objects_.WithHoles()) {
            if (!o || o->destroyPending_ || !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every object in creation order, those waiting for removal included.
    const std::vector<GameObject*>& Objects() const {
        objects_.CloseHoles(true);  // the holes of removed objects are this list's own affair
        return objects_.WithHoles();
    }
    std::size_t ObjectCount() const { return objects_.Count(); }

    // frame phases, called by the frame loop in this order
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunScheduledCalls();
    void ResumeRoutines();
    void RunLateUpdate();
    void ResumeEndOfFrameRoutines();
    void FlushDestroyed();

    // Removes every object that is not persistent, at once (scene load or shutdown).
    void Clear(bool includePersistent);
    std::size_t RoutineCount() const { return routines_.size(); }

    // internal, used by GameObject and Component
    void RegisterComponent(Component* c);
    void ActivateTree(GameObject* obj);
    void SetActive(GameObject* obj, bool active);
    void StartRoutine(Component* owner, Routine routine);
    void StopRoutines(Component* owner);
    void KillRoutinesOf(GameObject* obj);
    void ScheduleCall(Component* owner, std::string_view callName, std::function<void()> call,
                      float delay, float rate);
    void CancelCalls(Component* owner, std::string_view callName, bool all);
    bool HasCall(const Component* owner, std::string_view callName) const;
    void OnParentChanged(GameObject* obj);
    // A parked component may start now: back into the queue at its place.
    void Unpark(Component* c);

  private:
    // The routine's wait is copied here after each resume (the only time it changes), so a
    // frame's passes read this flat list and leave the scattered coroutine frames alone.
    struct RoutineEntry {
        Routine::Handle handle;
        Component* owner;
        ObjectRef ownerObject;
        double resumeAt = 0.0;
        std::uint64_t waitFrame = 0;
        WaitKind wait = WaitKind::None;
        bool beganInEndOfFrame = false;
        bool dead = false;
        void CopyWait() {
            const auto& p = handle.promise();
            resumeAt = p.resumeAt;
            waitFrame = p.waitFrame;
            wait = p.wait;
            beganInEndOfFrame = p.beganInEndOfFrame;
        }
    };
    struct ScheduledCall {
        Component* owner;
        ObjectRef ownerObject;
        std::string name;
        std::function<void()> call;
        double dueAt;
        float rate;  // < 0: once
        bool cancelled = false;
    };
    struct TimedDestroy {
        ObjectRef obj;
        double dueAt;
    };

    static bool Survives(const GameObject& o);
    template <class Pred>
    GameObject* FindFirst(Pred&& pred) const;
    // Frees and drops the routines marked dead.
    void EraseDeadRoutines();
    void ResumeWhere(bool endOfFrame);
    void RecomputeActive(GameObject* obj, bool parentActive);
    void DestroyNow(GameObject* obj);

    using ObjectList = HoleList<GameObject, &GameObject::objectIndex_>;
    using HookList = OrderedHoleList<Component, &Component::serial_>;
    // Unlinks c from every list it is in; the holes close later, a few at a time.
    void Unlist(Component* c);
    void Park(Component* c);
    // Puts c into queue at its place by serial_ (the queue is kept in that order).
    static void QueueInOrder(std::vector<Component*>& queue, Component* c, std::size_t from);
    template <class Fn>
    void RunHookList(HookList& list, Fn&& fn);

    mutable ObjectList objects_;
    HookList fixedUpdateList_;
    HookList updateList_;
    HookList lateUpdateList_;
    HookList lastLateUpdateList_;  // walked after lateUpdateList_
    // Components waiting for Start whose object may run them, in the order they joined. Those
    // that cannot start yet wait parked, in no list, so a frame looks only at what may start.
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;  // the pass of RunPendingStarts being walked
    std::size_t startCursor_ = 0;         // the entry of startBatch_ being started
    bool inStartPass_ = false;
    std::vector<Component*> buildQueue_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<GameObject*> destroyStack_;  // Destroy's walk of a subtree, kept for its capacity
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<RoutineEntry> routines_;
    std::vector<ScheduledCall> calls_;
    int buildDepth_ = 0;
    const Scene* persistentSource_ = nullptr;
    bool anyComponentDestroyed_ = false;
    bool callsDirty_ = false;  // a removed object had scheduled calls
    bool routinesDirty_ = false;
    // Live routines that the end-of-frame pass may resume (an end-of-frame wait or none):
    // when there are none, that pass has nothing to look at.
    std::size_t endOfFrameWaiters_ = 0;
};

// Shorthands for the current scene.
inline GameObject* Instantiate(const Template& t, Vec3 position, float rotationZ = 0.0f,
                               Transform* parent = nullptr) {
    return Scene::Current().Instantiate(t, position, rotationZ, parent);
}
inline void Destroy(GameObject* obj, float delay = 0.0f) {
    Scene::Current().Destroy(obj, delay);
}
inline void DontDestroyOnLoad(GameObject* obj) {
    Scene::Current().MarkPersistent(obj);
}

}  // namespace Engine
