#include "platform/core/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace Engine {
namespace detail {
extern bool gInEndOfFrame;
}

namespace {
struct Slot {
    std::unique_ptr<GameObject> obj;
    std::uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // index 0 is never used
    return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::vector<std::unique_ptr<GameObject>>& Graveyard() {
    static std::vector<std::unique_ptr<GameObject>> g;
    return g;
}
// One count for every scene: the physics lists colliders by it, and a staged scene's components
// are newer than the live ones they join.
std::uint64_t gNextSerial = 1;
Scene* gBuildTarget = nullptr;

template <class T>
void MoveAppend(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

// Waits the end-of-frame pass can end.
bool ResumesAtEndOfFrame(WaitKind w) {
    return w == WaitKind::EndOfFrame || w == WaitKind::None;
}
}  // namespace

// Mirrors slot i into the inline table that ObjectRef::Get reads.
void PublishSlot(std::uint32_t i, const Slot& s) {
    auto& t = detail::gSlotTable;
    if (t.slots.size() <= i) {
        t.slots.resize(i + 1);
        t.data = t.slots.data();
        t.count = t.slots.size();
    }
    t.slots[i] = {s.obj.get(), s.obj ? s.generation : 0u};
}

Scene& Scene::Live() {
    static Scene scene;
    return scene;
}

Scene& Scene::Current() {
    return gBuildTarget ? *gBuildTarget : Live();
}

void Scene::SetBuildTarget(Scene* staging) {
    gBuildTarget = staging == &Live() ? nullptr : staging;
}

void Scene::Adopt(Scene& staged) {
    for (GameObject* o : staged.objects_.WithHoles())
        if (o) o->staged_ = false;
    // The staged components count as made now, after everything live, so every list stays in
    // creation order. The staged queue holds each of them (nothing starts while staged).
    for (Component* c : staged.pendingStart_) c->serial_ = gNextSerial++;
    objects_.TakeAll(staged.objects_);
    fixedUpdateList_.TakeAll(staged.fixedUpdateList_);
    updateList_.TakeAll(staged.updateList_);
    lateUpdateList_.TakeAll(staged.lateUpdateList_);
    lastLateUpdateList_.TakeAll(staged.lastLateUpdateList_);
    MoveAppend(pendingStart_, staged.pendingStart_);
    MoveAppend(buildQueue_, staged.buildQueue_);
    MoveAppend(pendingDestroy_, staged.pendingDestroy_);
    MoveAppend(timedDestroy_, staged.timedDestroy_);
    MoveAppend(routines_, staged.routines_);
    endOfFrameWaiters_ += std::exchange(staged.endOfFrameWaiters_, 0);
    MoveAppend(calls_, staged.calls_);
    anyComponentDestroyed_ = anyComponentDestroyed_ || staged.anyComponentDestroyed_;
    callsDirty_ = callsDirty_ || staged.callsDirty_;
    routinesDirty_ = routinesDirty_ || staged.routinesDirty_;
    staged.anyComponentDestroyed_ = staged.callsDirty_ = staged.routinesDirty_ = false;
    staged.buildDepth_ = 0;
    staged.persistentSource_ = nullptr;
    if (buildDepth_ == 0) ActivateTree(nullptr);
}

bool Scene::Survives(const GameObject& o) {
    const Transform* t = &o.transform;
    while (t->parent()) t = t->parent();
    return t->gameObject().persistent_;
}

GameObject* Scene::CreateObject(std::string objectName) {
    auto& slots = Slots();
    auto& freeList = FreeSlots();
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& s = slots[index];
    s.obj = std::make_unique<GameObject>(std::move(objectName));
    GameObject* obj = s.obj.get();
    obj->ref_ = {index, s.generation};
    obj->staged_ = this != &Live();
    PublishSlot(index, s);
    objects_.Add(obj);
    return obj;
}

GameObject* Scene::Instantiate(const Template& tmpl, Vec3 position, float rotationZ,
                               Transform* parent) {
    ++buildDepth_;
    GameObject* root = tmpl ? tmpl() : CreateObject("GameObject");
    if (!root) {
        Log::Warning("scene: a template built no object; Instantiate returns none");
        if (--buildDepth_ == 0) ActivateTree(nullptr);  // whatever it did build still wakes
        return nullptr;
    }
    if (parent) root->transform.SetParent(parent, false);
    root->transform.SetPosition(position);
    root->transform.SetRotationZ(rotationZ);
    --buildDepth_;
    if (buildDepth_ == 0) ActivateTree(root);
    return root;
}

void Scene::ActivateTree(GameObject*) {
    // Wake everything queued while building, in creation order; Awake and OnEnable of one
    // component come before the next component's, as a loaded scene does it.
    std::vector<Component*> queue;
    queue.swap(buildQueue_);
    for (Component* c : queue) {
        if (c->destroyed_) continue;
        GameObject& o = *c->gameObject_;
        if (!o.activeInHierarchy_ || c->awoken_) continue;
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && !c->onEnableCalled_ && o.activeInHierarchy_ && !c->destroyed_) {
            c->onEnableCalled_ = true;
            c->OnEnable();
        }
        if (c->parked_) Live().Unpark(c);
    }
}

void Scene::RegisterComponent(Component* c) {
    c->serial_ = gNextSerial++;
    if (c->hooks_ & kHookFixedUpdate) fixedUpdateList_.Add(c);
    if (c->hooks_ & kHookUpdate) updateList_.Add(c);
    if (c->hooks_ & kHookLateUpdate)
        (c->hooks_ & kHookLateUpdateLast ? lastLateUpdateList_ : lateUpdateList_).Add(c);
    pendingStart_.push_back(c);
    if (buildDepth_ > 0) {
        buildQueue_.push_back(c);
        return;
    }
    GameObject& o = *c->gameObject_;
    if (!o.activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && o.activeInHierarchy_ && !c->destroyed_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
}

void Scene::SetActive(GameObject* obj, bool active) {
    if (obj->activeSelf_ == active) return;
    obj->activeSelf_ = active;
    Transform* p = obj->transform.parent();
    RecomputeActive(obj, p ? p->gameObject().activeInHierarchy_ : true);
}

void Scene::OnParentChanged(GameObject* obj) {
    Transform* p = obj->transform.parent();
    RecomputeActive(obj, p ? p->gameObject().activeInHierarchy_ : true);
}

void Scene::RecomputeActive(GameObject* obj, bool parentActive) {
    bool now = parentActive && obj->activeSelf_;
    if (now != obj->activeInHierarchy_) {
        obj->activeInHierarchy_ = now;
        if (now) {
            for (std::size_t i = 0; i < obj->components_.size(); ++i) {
                Component* c = obj->components_[i].get();
                if (!obj->activeInHierarchy_) break;
                if (!c->awoken_) {
                    // Inside a template the tree wakes together at its end; an object made
                    // before the template began is not in that queue yet.
                    if (buildDepth_ > 0) {
                        buildQueue_.push_back(c);
                        continue;
                    }
                    c->awoken_ = true;
                    c->Awake();
                }
                if (c->enabled_ && !c->onEnableCalled_ && obj->activeInHierarchy_) {
                    c->onEnableCalled_ = true;
                    c->OnEnable();
                }
                if (c->parked_) Live().Unpark(c);
            }
        } else {
            for (std::size_t i = 0; i < obj->components_.size(); ++i) {
                Component* c = obj->components_[i].get();
                if (c->onEnableCalled_) {
                    c->onEnableCalled_ = false;
                    c->OnDisable();
                }
            }
            KillRoutinesOf(obj);
        }
    }
    // Hooks above may reparent children: walk a copy.
    auto children = obj->transform.children();
    for (Transform* ch : children) RecomputeActive(&ch->gameObject(), obj->activeInHierarchy_);
}

void Scene::Destroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyPending_) return;
    if (delay > 0.0f) {
        timedDestroy_.push_back({obj->Ref(), Time::time + delay});
        return;
    }
    // Mark the whole subtree so searches and hook lists skip it from now on.
    std::vector<GameObject*>& stack = destroyStack_;
    stack.assign(1, obj);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        for (Transform* ch : o->transform.children()) stack.push_back(&ch->gameObject());
    }
    pendingDestroy_.push_back(obj);
}

void Scene::MarkPersistent(GameObject* obj) {
    if (!obj) return;
    obj->transform.root().gameObject().persistent_ = true;
}

void Scene::DestroyNow(GameObject* obj) {
    if (!obj->ref_.Alive()) return;
    auto children = obj->transform.children();
    for (Transform* ch : children) DestroyNow(&ch->gameObject());
    // Indexes, not iterators: these hooks may add components to the object.
    if (obj->activeInHierarchy_) {
        for (std::size_t i = 0; i < obj->components_.size(); ++i) {
            Component* c = obj->components_[i].get();
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    }
    // An object of the live scene may be removed by a background build's scene.
    Scene& home = objects_.Holds(obj) ? *this : Live();
    for (auto& c : obj->components_) {
        c->destroyed_ = true;
        home.Unlist(c.get());
    }
    anyComponentDestroyed_ = true;
    KillRoutinesOf(obj);
    if (obj->hasScheduled_) {
        for (auto& call : calls_)
            if (call.ownerObject == obj->ref_) call.cancelled = true;
        callsDirty_ = true;
    }
    home.objects_.Remove(obj);
    if (Transform* p = obj->transform.parent_) {  // detach without re-running activation
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &obj->transform), sib.end());
        obj->transform.parent_ = nullptr;
    }
    obj->destroyPending_ = true;
    auto& slot = Slots()[obj->ref_.index];
    Graveyard().push_back(std::move(slot.obj));
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    PublishSlot(obj->ref_.index, slot);
    FreeSlots().push_back(obj->ref_.index);
}

void Scene::FlushDestroyed() {
    if (!timedDestroy_.empty()) {
        std::vector<GameObject*> due;
        std::erase_if(timedDestroy_, [&](const TimedDestroy& t) {
            GameObject* o = t.obj.Get();
            if (!o) return true;
            if (Time::time + 1e-9 < t.dueAt) return false;
            due.push_back(o);
            return true;
        });
        for (GameObject* o : due) Destroy(o);
    }
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* o : batch) DestroyNow(o);
    }
    // What went left holes in the lists it was in; the few lists that hold only what waits
    // (to start, to wake) are short, and the calls and routines are searched only when a
    // removed object had some.
    fixedUpdateList_.CloseHoles();
    updateList_.CloseHoles();
    lateUpdateList_.CloseHoles();
    lastLateUpdateList_.CloseHoles();
    objects_.CloseHoles();
    auto& grave = Graveyard();
    if (!grave.empty()) {
        auto gone = [](Component* c) { return c->destroyed_; };
        std::erase_if(pendingStart_, gone);
        std::erase_if(buildQueue_, gone);
        if (callsDirty_) std::erase_if(calls_, [](const ScheduledCall& c) { return c.cancelled; });
        callsDirty_ = false;
        if (routinesDirty_) {
            EraseDeadRoutines();
            routinesDirty_ = false;
        }
        grave.clear();
        anyComponentDestroyed_ = false;
    }
}

void Scene::Unlist(Component* c) {
    if (c->hooks_ & kHookFixedUpdate) fixedUpdateList_.Remove(c);
    if (c->hooks_ & kHookUpdate) updateList_.Remove(c);
    if (c->hooks_ & kHookLateUpdate)
        (c->hooks_ & kHookLateUpdateLast ? lastLateUpdateList_ : lateUpdateList_).Remove(c);
}

void Scene::Clear(bool includePersistent) {
    std::vector<GameObject*> roots;
    for (GameObject* o : objects_.WithHoles())
        if (o && !o->transform.parent() && (includePersistent || !o->persistent_))
            roots.push_back(o);
    for (GameObject* o : roots) Destroy(o);
    // Timed removals of the objects that stay are still due; the others drop out as their
    // objects go.
    if (includePersistent) timedDestroy_.clear();
    FlushDestroyed();
}

template <class Pred>
GameObject* Scene::FindFirst(Pred&& pred) const {
    if (persistentSource_)
        for (GameObject* o : persistentSource_->objects_.WithHoles())
            if (o && !o->destroyPending_ && o->activeInHierarchy_ && Survives(*o) && pred(*o))
                return o;
    for (GameObject* o : objects_.WithHoles())
        if (o && !o->destroyPending_ && o->activeInHierarchy_ && pred(*o)) return o;
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    return FindFirst([tag](const GameObject& o) { return o.tag == tag; });
}

GameObject* Scene::Find(std::string_view objectName) const {
    return FindFirst([objectName](const GameObject& o) { return o.name == objectName; });
}

template <class Fn>
void Scene::RunHookList(HookList& hookList, Fn&& fn) {
    // Components added during the walk are appended and wait for the next frame; removals
    // wait for the frame's end, so no hole opens during the walk.
    const std::vector<HookList::Entry>& list = hookList.WithHoles();
    // The components and their objects lie all over the heap, and a walk over thousands of
    // them waits on memory rather than on work: fetch the component a few steps ahead, and the
    // object of the one between once its pointer has arrived.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) {
            const char* far = reinterpret_cast<const char*>(list[i + 2 * kAhead].item);
            if (far) {
                __builtin_prefetch(far);
                __builtin_prefetch(far + 64);
            }
        }
        if (i + kAhead < n) {
            // its object's first line: the activity flags and the transform
            if (const Component* ahead = list[i + kAhead].item)
                __builtin_prefetch(ahead->gameObject_);
        }
        Component* c = list[i].item;
        if (!c || c->destroyed_ || !c->enabled_ || !c->started_) continue;
        const GameObject& o = *c->gameObject_;
        if (!o.activeInHierarchy_ || o.destroyPending_) continue;
        if (Time::paused && !o.RunsNow()) continue;
        fn(c);
    }
}

void Scene::RunPendingStarts() {
    // Components start in the order they joined the queue. One that cannot start yet (its
    // object inactive or going, itself disabled or not awake) is parked: it leaves the queue, so
    // a frame never looks at it again until its object wakes or it is enabled (Unpark).
    // Starts may make components, which start in a further pass; two buffers that swap roles
    // keep their capacity, so a frame allocates nothing.
    inStartPass_ = true;
    for (int pass = 0; pass < 64 && !pendingStart_.empty(); ++pass) {
        startBatch_.clear();
        startBatch_.swap(pendingStart_);
        for (startCursor_ = 0; startCursor_ < startBatch_.size(); ++startCursor_) {
            Component* c = startBatch_[startCursor_];
            if (c->destroyed_ || c->started_) continue;
            const GameObject& o = *c->gameObject_;
            if (!c->awoken_ || !c->enabled_ || !o.activeInHierarchy_ || o.destroyPending_) {
                Park(c);
                continue;
            }
            c->started_ = true;
            c->Start();
        }
        startBatch_.clear();
    }
    inStartPass_ = false;
}

void Scene::Park(Component* c) {
    c->parked_ = true;
}

void Scene::Unpark(Component* c) {
    if (!c->parked_ || c->destroyed_ || c->started_) return;
    c->parked_ = false;
    // A Start running now may wake one that comes after it in this pass: it starts in this
    // pass, where a walk over every waiting component would have found it.
    if (inStartPass_ && startCursor_ < startBatch_.size() &&
        c->serial_ > startBatch_[startCursor_]->serial_) {
        QueueInOrder(startBatch_, c, startCursor_ + 1);
        return;
    }
    QueueInOrder(pendingStart_, c, 0);
}

void Scene::QueueInOrder(std::vector<Component*>& queue, Component* c, std::size_t from) {
    const auto at = std::upper_bound(
        queue.begin() + static_cast<std::ptrdiff_t>(from), queue.end(), c,
        [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    queue.insert(at, c);
}

void Scene::RunFixedUpdate() {
    RunHookList(fixedUpdateList_, [](Component* c) { c->FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunHookList(updateList_, [](Component* c) { c->Update(); });
}
void Scene::RunLateUpdate() {
    RunHookList(lateUpdateList_, [](Component* c) { c->LateUpdate(); });
    RunHookList(lastLateUpdateList_, [](Component* c) { c->LateUpdate(); });
}

void Scene::RunScheduledCalls() {
    const std::size_t n = calls_.size();
    bool anyDone = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled) {
            anyDone = true;
            continue;
        }
        if (!calls_[i].ownerObject.Alive() || calls_[i].owner->destroyed_) {
            calls_[i].cancelled = true;
            anyDone = true;
            continue;
        }
        if (Time::time + 1e-9 < calls_[i].dueAt) continue;
        if (Time::paused && !calls_[i].ownerObject.Get()->RunsNow()) continue;
        // The call may schedule more calls and grow the list: hold the function outside it.
        std::function<void()> fn = std::move(calls_[i].call);
        if (calls_[i].rate >= 0.0f) {
            calls_[i].dueAt += std::max(calls_[i].rate, 0.0001f);
        } else {
            calls_[i].cancelled = true;
            anyDone = true;
        }
        fn();
        if (i < calls_.size() && !calls_[i].call) calls_[i].call = std::move(fn);
    }
    if (anyDone) std::erase_if(calls_, [](const ScheduledCall& c) { return c.cancelled; });
}

void Scene::ScheduleCall(Component* owner, std::string_view callName, std::function<void()> call,
                         float delay, float rate) {
    owner->gameObject().hasScheduled_ = true;
    calls_.push_back({owner, owner->objectRef(), std::string(callName), std::move(call),
                      Time::time + std::max(delay, 0.0f), rate});
}

void Scene::CancelCalls(Component* owner, std::string_view callName, bool all) {
    for (auto& c : calls_)
        if (c.owner == owner && (all || c.name == callName)) c.cancelled = true;
}

bool Scene::HasCall(const Component* owner, std::string_view callName) const {
    for (auto& c : calls_)
        if (c.owner == owner && !c.cancelled && c.name == callName) return true;
    return false;
}

void Scene::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    GameObject& o = owner->gameObject();
    if (!o.activeInHierarchy_ || owner->destroyed_) {
        Log::Warning("routine: \"" + o.name + "\" is inactive; the routine does not start");
        h.destroy();  // an inactive object runs no routines
        return;
    }
    o.hasScheduled_ = true;
    h.resume();
    if (h.done() || !o.activeInHierarchy_) {
        h.destroy();
        return;
    }
    RoutineEntry& e = routines_.emplace_back(RoutineEntry{h, owner, owner->objectRef()});
    e.CopyWait();
    if (ResumesAtEndOfFrame(e.wait)) ++endOfFrameWaiters_;
}

void Scene::StopRoutines(Component* owner) {
    for (auto& e : routines_)
        if (e.owner == owner) e.dead = true;
    routinesDirty_ = true;
}

void Scene::KillRoutinesOf(GameObject* obj) {
    // Marked only: the routine may be the one running right now; frames are freed later.
    if (!obj->hasScheduled_) return;
    for (auto& e : routines_)
        if (e.ownerObject == obj->ref_) {
            e.dead = true;
            routinesDirty_ = true;
        }
}

void Scene::EraseDeadRoutines() {
    std::erase_if(routines_, [this](RoutineEntry& e) {
        if (!e.dead) return false;
        if (e.handle) e.handle.destroy();
        if (ResumesAtEndOfFrame(e.wait)) --endOfFrameWaiters_;
        return true;
    });
}

void Scene::ResumeWhere(bool endOfFrame) {
    if (endOfFrame && endOfFrameWaiters_ == 0) {
        if (routinesDirty_) {
            EraseDeadRoutines();
            routinesDirty_ = false;
        }
        return;
    }
    detail::gInEndOfFrame = endOfFrame;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.dead) continue;
        bool ready = false;
        switch (e.wait) {
            case WaitKind::Seconds:
                ready = !endOfFrame && Time::frameCount > e.waitFrame &&
                        Time::time + 1e-9 >= e.resumeAt;
                break;
            case WaitKind::SecondsRealtime:
                ready = !endOfFrame && Time::frameCount > e.waitFrame &&
                        Time::unscaledTime + 1e-9 >= e.resumeAt;
                break;
            case WaitKind::NextFrame:
                ready = !endOfFrame && Time::frameCount > e.waitFrame;
                break;
            case WaitKind::EndOfFrame:
                ready = endOfFrame && (Time::frameCount > e.waitFrame || !e.beganInEndOfFrame);
                break;
            case WaitKind::None:
                ready = true;
                break;
        }
        if (!ready) continue;
        if (Time::paused) {
            const GameObject* owner = e.ownerObject.Get();
            if (owner && !owner->RunsNow()) continue;
        }
        Routine::Handle h = e.handle;
        h.resume();
        // The routine may have started others and grown the list: find the entry again.
        RoutineEntry& after = routines_[i];
        if (h.done()) {
            after.dead = true;
            routinesDirty_ = true;
        } else {
            const bool wasAtEnd = ResumesAtEndOfFrame(after.wait);
            after.CopyWait();
            const bool isAtEnd = ResumesAtEndOfFrame(after.wait);
            if (wasAtEnd != isAtEnd) isAtEnd ? ++endOfFrameWaiters_ : --endOfFrameWaiters_;
        }
    }
    detail::gInEndOfFrame = false;
    if (routinesDirty_) {
        EraseDeadRoutines();
        routinesDirty_ = false;
    }
}

void Scene::ResumeRoutines() {
    ResumeWhere(false);
}
void Scene::ResumeEndOfFrameRoutines() {
    ResumeWhere(true);
}

}  // namespace Engine
