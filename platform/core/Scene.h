#pragma once
// The live scene: owns every object, keeps one list per hook in creation order, runs routines
// and scheduled calls, and removes objects at the end of the frame. Objects marked persistent
// stay when another scene is loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vec.h"

namespace Engine {

// A template ("prefab"): builds an object tree and returns its root.
using Template = std::function<GameObject*()>;

class Scene {
  public:
    static Scene& Current();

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

    // search
    GameObject* FindWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view objectName) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        out.clear();
        for (GameObject* o : objects_) {
            if (o->destroyPending_ || !o->activeInHierarchy_) continue;
            for (auto& c : o->components_)
                if (c->enabled_)
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    template <class T>
    T* FindObjectOfType() const {
        for (GameObject* o : objects_) {
            if (o->destroyPending_ || !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<GameObject*>& Objects() const { return objects_; }
    std::size_t ObjectCount() const { return objects_.size(); }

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

  private:
    struct RoutineEntry {
        Routine::Handle handle;
        Component* owner;
        ObjectRef ownerObject;
        bool dead = false;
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

    void Resume(RoutineEntry& e);
    void ResumeWhere(bool endOfFrame);
    void RecomputeActive(GameObject* obj, bool parentActive);
    void DestroyNow(GameObject* obj);
    template <class Fn>
    void RunHookList(std::vector<Component*>& list, Fn&& fn);

    std::vector<GameObject*> objects_;
    std::vector<Component*> fixedUpdateList_, updateList_, lateUpdateList_;
    std::vector<Component*> lastLateUpdateList_;  // walked after lateUpdateList_
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;  // the pass of RunPendingStarts being walked
    std::vector<Component*> buildQueue_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<RoutineEntry> routines_;
    std::vector<ScheduledCall> calls_;
    int buildDepth_ = 0;
    std::uint64_t nextSerial_ = 1;
    bool anyComponentDestroyed_ = false;
    bool routinesDirty_ = false;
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
