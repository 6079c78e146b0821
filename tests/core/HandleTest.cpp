// Object references and component handles: valid until the end of the frame of the removal,
// empty afterwards, and never revived by a new object in the same slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

class HandleTest : public EngineTest {};

// The reference and the handle are read at four points: in Update right after Destroy, in
// LateUpdate, in the target's own OnDestroy, and after the frame. Only the last may read empty.
TEST_F(HandleTest, RemovedObjectReadsEmptyOnlyAfterTheFrameEnds) {
    HookRecorder* target = MakeRecorder("Target");
    GameObject* child = TheScene().CreateObject("Child");
    child->transform.SetParent(&target->transform());
    const ObjectRef ref = target->objectRef(), childRef = child->Ref();
    const Handle<HookRecorder> handle(target);

    // What the handle says at each later point of the frame of the removal, and after it.
    HookRecorder* watcher = MakeRecorder("Watcher");
    // The child is left out of the look inside OnDestroy, so the test does not fix whether a child
    // goes before or after its parent.
    auto look = [&](const char* when, bool withChild = true) {
        Record(std::string(when) + (handle ? " alive" : " empty") +
               (withChild && childRef.Alive() ? "+child" : ""));
    };
    watcher->onUpdate = [&](HookRecorder&) {
        if (Frame() != 2) return;
        Destroy(ref.Get());
        look("update");
    };
    watcher->onLateUpdate = [&](HookRecorder&) {
        if (Frame() == 2) look("late");
    };
    target->onDestroy = [&](HookRecorder&) { look("destroy", false); };
    // Frame 1 only gets every Start and first Update out of the way; the removal happens in frame
    // 2, which the watcher's hooks test for.
    RunFrames(1);
    Events().clear();
    RunFrames(1);
    look("after");
    std::vector<std::string> looks;
    for (const std::string& e : Events())
        if (e.find(" alive") != std::string::npos || e.find(" empty") != std::string::npos)
            looks.push_back(e);
    const std::vector<std::string> expected = {"update alive+child", "late alive+child",
                                               "destroy alive", "after empty"};
    EXPECT_EQ(looks, expected);
    EXPECT_EQ(handle.Get(), nullptr);
    // Called by name so that the returned pointer itself is compared, with nothing read through
    // it.
    EXPECT_EQ(handle.operator->(), nullptr);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(static_cast<bool>(ref));
}

TEST_F(HandleTest, ANewObjectInTheSameSlotDoesNotReviveAnOldReference) {
    std::vector<ObjectRef> old;
    std::vector<Handle<HookRecorder>> oldHandles;
    for (int i = 0; i < 4; ++i) {
        HookRecorder* r = MakeRecorder("Old" + std::to_string(i));
        old.push_back(r->objectRef());
        oldHandles.emplace_back(r);
        Destroy(&r->gameObject());
    }
    // Destroy only asks for the removal; the slots come free when this frame ends.
    RunFrames(1);
    std::vector<ObjectRef> fresh;
    for (int i = 0; i < 4; ++i)
        fresh.push_back(MakeRecorder("New" + std::to_string(i))->objectRef());

    // Each old index is compared with each new one, since slots may be handed out in another
    // order. Four distinct slots all taken again give exactly 4 matches; with fewer, the checks
    // below would prove nothing about reuse.
    int reused = 0;
    for (const ObjectRef& o : old)
        for (const ObjectRef& f : fresh) reused += o.index == f.index ? 1 : 0;
    ASSERT_EQ(reused, 4) << "the new objects are meant to take the freed slots";
    for (std::size_t i = 0; i < old.size(); ++i) {
        EXPECT_FALSE(old[i].Alive());
        EXPECT_FALSE(oldHandles[i]);
        EXPECT_TRUE(fresh[i].Alive());
        EXPECT_NE(old[i], fresh[i]);
    }
}

TEST_F(HandleTest, EmptyHandlesAndReferencesAreSafeToAsk) {
    const ObjectRef none;
    const Handle<HookRecorder> empty, fromNull(nullptr);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(fromNull);
    EXPECT_EQ(empty.Get(), nullptr);
    // An index far beyond the objects made here must be answered with null, not looked up.
    const ObjectRef bogus{1000000u, 7u};
    EXPECT_EQ(bogus.Get(), nullptr);

    Handle<HookRecorder> h(MakeRecorder("X"));
    EXPECT_TRUE(h);
    // Reset empties only this handle; the object was never destroyed.
    h.Reset();
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace Engine::Testing
