// Hook order on creation and over frames, templates, objects created or removed while the hook
// lists are being walked, and activation that follows the parents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

using Events_t = std::vector<std::string>;

// Fits the hook members of HookRecorder, so a test can plug it in as it is. Destroy takes the
// object, not the component, and the hook that calls it still runs to its end.
void DestroySelf(HookRecorder& r) {
    Destroy(&r.gameObject());
}

class LifecycleTest : public EngineTest {
  protected:
    // Runs n frames and writes "frame <number>" into the list before each.
    static void RunMarkedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            // The frame counter still holds the previous frame's number here, hence the + 1: the
            // first mark after a reset reads "frame 1".
            Record("frame " + std::to_string(Frame() + 1));
            FrameLoop::RunFrame(kFrame);
        }
    }
    // The frame in which event first happened (0 before the first frame, -1 never).
    static int FrameOf(const std::string& event) {
        // Carries the number of the latest mark while walking the list, so an event belongs to the
        // mark before it. The event must match as a whole: "New.Start" finds nothing else that
        // begins the same way.
        int frame = 0;
        for (const std::string& e : Events()) {
            if (e.rfind("frame ", 0) == 0) frame = std::stoi(e.substr(6));
            if (e == event) return frame;
        }
        return -1;
    }
};

TEST_F(LifecycleTest, HooksRunInOrderOnCreationAndOverFrames) {
    HookRecorder* a = MakeRecorder("A");
    a->onLateUpdate = [](HookRecorder& self) {
        // Asked for in frame 3's LateUpdate, so OnDisable and OnDestroy close that same frame, and
        // the mark of frame 4 is followed by nothing.
        if (Frame() == 3) Destroy(&self.gameObject());
    };
    // Unused time carries over: 0.0167 s after frame 1 is too little, 0.0333 s in frame 2 pays for
    // one step and leaves 0.0133 s, and 0.0300 s in frame 3 pays for another.
    RunMarkedFrames(4);
    // 1/60 s frames against a 0.02 s step: frame 1 has no physics step, frames 2 and 3 one each.
    const Events_t expected = {
        "A.Awake",  "A.OnEnable",    "frame 1",     "A.Start",      "A.Update", "A.LateUpdate",
        "frame 2",  "A.FixedUpdate", "A.Update",    "A.LateUpdate", "frame 3",  "A.FixedUpdate",
        "A.Update", "A.LateUpdate",  "A.OnDisable", "A.OnDestroy",  "frame 4",
    };
    EXPECT_EQ(Events(), expected);
}

TEST_F(LifecycleTest, HookListsRunInCreationOrder) {
    // The names are out of alphabetical order on purpose: a list sorted by name would fail.
    for (const char* name : {"C", "A", "B"}) MakeRecorder(name);
    RunFrames(2);
    const Events_t updates = {"C.Update", "A.Update", "B.Update",
                              "C.Update", "A.Update", "B.Update"};
    Events_t seen;
    // The dot keeps FixedUpdate and LateUpdate out: "C.LateUpdate" does not contain ".Update".
    for (const std::string& e : Events())
        if (e.find(".Update") != std::string::npos) seen.push_back(e);
    EXPECT_EQ(seen, updates);
}

// A view made before what it watches still sees where everything ended up this frame.
class LastLateRecorder : public Component {
  public:
    // Declared on the type, not set per object. By creation order alone the view, made first,
    // would run before A and B.
    static constexpr bool kLateUpdateLast = true;
    void LateUpdate() override { Record(gameObject().name + ".LateUpdate"); }
};

TEST_F(LifecycleTest, LateUpdateLastRunsAfterEveryOtherLateUpdate) {
    TheScene().CreateObject("View")->AddComponent<LastLateRecorder>();
    MakeRecorder("A");
    HookRecorder* b = MakeRecorder("B");
    // made during the late frame: joins the next frame, still ahead of the view
    b->onLateUpdate = [](HookRecorder&) {
        // Only in frame 1, or frame 2 would make a second C. C joins while the LateUpdate list is
        // being walked, so it must neither run in this frame nor land behind the view in the next.
        if (Frame() == 1) MakeRecorder("C");
    };
    RunFrames(2);
    EXPECT_EQ(EventsWith("View.LateUpdate").size(), 2u);
    Events_t late;
    for (const std::string& e : Events())
        if (e.ends_with(".LateUpdate")) late.push_back(e);
    EXPECT_EQ(late, (Events_t{"A.LateUpdate", "B.LateUpdate", "View.LateUpdate", "A.LateUpdate",
                              "B.LateUpdate", "C.LateUpdate", "View.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateTreeWakesOnlyAfterItIsComplete) {
    const Template child = [] {
        GameObject* o = TheScene().CreateObject("Child");
        o->AddComponent<HookRecorder>();
        return o;
    };
    const Template root = [&child] {
        GameObject* o = TheScene().CreateObject("Root");
        auto* r = o->AddComponent<HookRecorder>();
        // Setting onAwake after AddComponent is in time only because nothing wakes while a
        // template is building. On an object made with MakeRecorder outside a template, Awake has
        // already run by then.
        r->onAwake = [](HookRecorder& self) {
            // Awake of the root must find the child attached and its component present, even
            // though the child itself has not woken yet.
            const auto& kids = self.transform().children();
            Record(kids.size() == 1 && kids[0]->gameObject().GetComponent<HookRecorder>()
                       ? "Root sees Child"
                       : "Root alone");
        };
        // A template inside a template joins the outer tree's wake-up.
        Instantiate(child, {1.0f, 0.0f, 0.0f}, 0.0f, &o->transform);
        Record("built");
        return o;
    };
    GameObject* made = Instantiate(root, {5.0f, 6.0f, 0.0f}, 90.0f);
    // "built" comes first because both wake-ups wait for the outer template. The root then
    // finishes Awake and OnEnable before the child begins. "Root sees Child" follows "Root.Awake"
    // since the recorder writes its hook down before it runs the test code.
    const Events_t expected = {"built",         "Root.Awake",  "Root sees Child",
                               "Root.OnEnable", "Child.Awake", "Child.OnEnable"};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(made->transform.position(), Vec3(5.0f, 6.0f, 0.0f));
    EXPECT_FLOAT_EQ(made->transform.rotationZ(), 90.0f);

    // A scene build wakes its objects together in the same way.
    Events().clear();
    // Between BeginBuild and EndBuild the wake-ups are held back, so even MakeRecorder does not
    // wake its object at once. The objects then wake one by one, each with Awake and OnEnable
    // together.
    TheScene().BeginBuild();
    MakeRecorder("First");
    MakeRecorder("Second");
    Record("built");
    TheScene().EndBuild();
    const Events_t scene = {"built", "First.Awake", "First.OnEnable", "Second.Awake",
                            "Second.OnEnable"};
    EXPECT_EQ(Events(), scene);
}

TEST_F(LifecycleTest, TemplateThatBuildsNothingIsLoggedAndTheRestStillWakes) {
    GameObject* made = Instantiate(
        [] {
            // This object is made inside the template but not returned. It must still wake when
            // the template ends, otherwise it would stay in the scene without ever running.
            MakeRecorder("Stray");
            return static_cast<GameObject*>(nullptr);
        },
        {1, 2, 0});
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "template"));
    EXPECT_EQ(Events(), (Events_t{"Stray.Awake", "Stray.OnEnable"}));
    // The next template wakes normally.
    Instantiate([] { return &MakeRecorder("Next")->gameObject(); }, {});
    // Shows that the empty template did not leave wake-ups held back for whatever is made after
    // it.
    EXPECT_EQ(EventsWith("Next."), (Events_t{"Next.Awake", "Next.OnEnable"}));
}

// The same spawner is tried in three hooks. Without the rule, an object made in FixedUpdate could
// still catch Update in the same frame, while one made in LateUpdate could not, so the first frame
// would depend on the caller.
TEST_F(LifecycleTest, ObjectCreatedInAHookRunsItsFirstUpdateNextFrame) {
    struct Case {
        const char* hook;
        void (*arm)(HookRecorder&, HookRecorder::Action);
    };
    const Case cases[] = {
        {"FixedUpdate", [](HookRecorder& r, HookRecorder::Action a) { r.onFixedUpdate = a; }},
        {"Update", [](HookRecorder& r, HookRecorder::Action a) { r.onUpdate = a; }},
        {"LateUpdate", [](HookRecorder& r, HookRecorder::Action a) { r.onLateUpdate = a; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // Every case counts frames from 1 again, which the test for frame 2 below relies on.
        ResetAll();
        Events().clear();
        HookRecorder* spawner = MakeRecorder("Spawner");
        c.arm(*spawner, [](HookRecorder&) {
            // Frame 2 is the first with a physics step, so all three hooks run in it. The Find
            // keeps it to one object, however often the hook runs in that frame.
            if (Frame() == 2 && !TheScene().Find("New")) MakeRecorder("New");
        });
        RunMarkedFrames(4);
        EXPECT_EQ(FrameOf("New.Awake"), 2);
        EXPECT_EQ(FrameOf("New.OnEnable"), 2);
        EXPECT_EQ(FrameOf("New.Start"), 3);
        EXPECT_EQ(FrameOf("New.Update"), 3);
        // Made in frame 2 of 4, it updates in frames 3 and 4. A third update would mean that it
        // had already run in the frame of its creation.
        EXPECT_EQ(EventsWith("New.Update").size(), 2u);
    }
}

// Each case has a make that leaves X asleep and an activate that changes one thing. Waking must
// happen within the activate call, and Start waits for the next frame.
TEST_F(LifecycleTest, InactiveObjectsWakeOnlyWhenActivated) {
    struct Case {
        const char* what;
        GameObject* (*make)();
        void (*activate)(GameObject*);
    };
    const Case cases[] = {
        {"inactive itself",
         [] {
             GameObject* o = TheScene().CreateObject("X");
             // Must come before AddComponent, because a component added to an active object wakes
             // at once.
             o->SetActive(false);
             o->AddComponent<HookRecorder>();
             return o;
         },
         [](GameObject* o) { o->SetActive(true); }},
        {"under an inactive parent",
         [] {
             GameObject* parent = TheScene().CreateObject("Parent");
             parent->SetActive(false);
             GameObject* o = TheScene().CreateObject("X");
             // Attached before the recorder is added, for the same reason: X's own flag is on, and
             // only the inactive parent keeps it asleep.
             o->transform.SetParent(&parent->transform);
             o->AddComponent<HookRecorder>();
             return o;
         },
         [](GameObject* o) { o->transform.parent()->gameObject().SetActive(true); }},
        {"inactive in a template",
         [] {
             return Instantiate(
                 [] {
                     GameObject* o = TheScene().CreateObject("X");
                     o->AddComponent<HookRecorder>();
                     // Here the order can be the other way round, as nothing wakes before the
                     // template ends. By then X is inactive and is passed over.
                     o->SetActive(false);
                     return o;
                 },
                 {});
         },
         [](GameObject* o) { o->SetActive(true); }},
        {"activated by a later template",
         [] {
             GameObject* o = TheScene().CreateObject("X");
             o->SetActive(false);
             o->AddComponent<HookRecorder>();
             return o;
         },
         [](GameObject* o) {
             Instantiate(
                 [o] {
                     // X is older than this template, yet its wake-up is held back with the
                     // template's own objects and comes when the template is complete. "Other" has
                     // no recorder and adds no events.
                     o->SetActive(true);
                     return TheScene().CreateObject("Other");
                 },
                 {});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAll();
        Events().clear();
        GameObject* o = c.make();
        RunFrames(3);
        EXPECT_TRUE(Events().empty());
        c.activate(o);
        EXPECT_EQ(Events(), (Events_t{"X.Awake", "X.OnEnable"}));
        RunFrames(1);  // frame 4 has a physics step
        EXPECT_EQ(Events(), (Events_t{"X.Awake", "X.OnEnable", "X.Start", "X.FixedUpdate",
                                      "X.Update", "X.LateUpdate"}));
    }
}

// Hooks that a component inherits from its base class still put it into the per-hook lists.
class BaseMover : public Component {
  public:
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
};
// Overrides only Start itself. If just the most derived class were looked at, the three per-frame
// hooks of BaseMover would be missed.
class DerivedMover : public BaseMover {
  public:
    void Start() override { Record("Start"); }
};

TEST_F(LifecycleTest, HooksComeFromWhatTheComponentOverridesIncludingItsBases) {
    TheScene().CreateObject("D")->AddComponent<DerivedMover>();
    TheScene().CreateObject("L")->AddComponent<LifecycleRecorder>();
    RunFrames(2);
    // Awake and OnEnable appear only for L, since D's classes do not override them. After L.Start
    // nothing more comes from L, which has no per-frame hook. Frame 1 has no physics step, so
    // FixedUpdate first shows in frame 2.
    const Events_t expected = {"L.Awake",    "L.OnEnable",  "Start",  "L.Start",   "Update",
                               "LateUpdate", "FixedUpdate", "Update", "LateUpdate"};
    EXPECT_EQ(Events(), expected);
}

TEST_F(LifecycleTest, DestroyingSiblingsDuringUpdateSkipsThemAndRemovesAtFrameEnd) {
    // The killer stands between the two victims in the Update list: when it acts, First has
    // already had its Update and Last has not.
    HookRecorder* first = MakeRecorder("First");
    HookRecorder* killer = MakeRecorder("Killer");
    HookRecorder* last = MakeRecorder("Last");
    // References rather than pointers, because they are asked again after the objects are gone.
    const ObjectRef firstRef = first->objectRef(), lastRef = last->objectRef();
    killer->onUpdate = [&](HookRecorder&) {
        if (Frame() != 2) return;
        Destroy(firstRef.Get());
        Destroy(lastRef.Get());
        // Removal waits for the end of the frame.
        Record(firstRef.Alive() && lastRef.Alive() ? "both still there" : "gone early");
        MakeRecorder("Spawned");
    };
    RunFrames(1);
    Events().clear();
    RunFrames(2);
    // First.Update is there and Last.Update is not, and neither victim gets a LateUpdate: an
    // object marked for removal is skipped from that moment on. Its OnDisable and OnDestroy wait
    // until the frame's LateUpdate is over. Spawned wakes at once but gets its first Start,
    // FixedUpdate, Update and LateUpdate in frame 3.
    const Events_t expected = {// frame 2
                               "First.FixedUpdate", "Killer.FixedUpdate", "Last.FixedUpdate",
                               "First.Update", "Killer.Update", "both still there", "Spawned.Awake",
                               "Spawned.OnEnable", "Killer.LateUpdate", "First.OnDisable",
                               "First.OnDestroy", "Last.OnDisable", "Last.OnDestroy",
                               // frame 3
                               "Spawned.Start", "Killer.FixedUpdate", "Spawned.FixedUpdate",
                               "Killer.Update", "Spawned.Update", "Killer.LateUpdate",
                               "Spawned.LateUpdate"};
    EXPECT_EQ(Events(), expected);
    EXPECT_FALSE(firstRef.Alive());
    EXPECT_FALSE(lastRef.Alive());
}

// In each case the hooks after the one that calls Destroy are missing from the same frame:
// destroyed in Start, the object gets no Update.
TEST_F(LifecycleTest, DestroyFromEveryHookIsDeferredToTheFrameEnd) {
    struct Case {
        const char* hook;
        void (*arm)(HookRecorder&);
        Events_t expected;  // events from the first frame on
    };
    const Case cases[] = {
        {"Start",
         [](HookRecorder& r) { r.onStart = DestroySelf; },
         {"X.Start", "X.OnDisable", "X.OnDestroy"}},
        {"Update",
         [](HookRecorder& r) { r.onUpdate = DestroySelf; },
         {"X.Start", "X.Update", "X.OnDisable", "X.OnDestroy"}},
        {"LateUpdate",
         [](HookRecorder& r) { r.onLateUpdate = DestroySelf; },
         {"X.Start", "X.Update", "X.LateUpdate", "X.OnDisable", "X.OnDestroy"}},
        {"OnDisable of a deactivation",
         [](HookRecorder& r) {
             // Update switches the object off, which runs OnDisable, and that asks for the
             // removal. OnDisable is expected only once, because the removal finds the object
             // already disabled.
             r.onUpdate = [](HookRecorder& s) { s.gameObject().SetActive(false); };
             r.onDisable = DestroySelf;
         },
         {"X.Start", "X.Update", "X.OnDisable", "X.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        ResetAll();
        Events().clear();
        HookRecorder* r = MakeRecorder("X");
        const ObjectRef ref = r->objectRef();
        c.arm(*r);
        // Drops the Awake and OnEnable of the creation, so that the expected lists begin with the
        // first frame.
        Events().clear();
        // The object is gone after the first frame; the other two would show a hook that still
        // runs or a removal that happens twice.
        RunFrames(3);
        EXPECT_EQ(Events(), c.expected);
        EXPECT_FALSE(ref.Alive());
    }
}

TEST_F(LifecycleTest, RemovalsRequestedWhileRemovingHappenInTheSameFrameEnd) {
    HookRecorder* a = MakeRecorder("A");
    HookRecorder* b = MakeRecorder("B");
    const ObjectRef bRef = b->objectRef();
    // Asks for B's removal while A is being removed, so the removals have to go on until no
    // request is left. B captured as a reference can be asked for at any point.
    a->onDestroy = [bRef](HookRecorder&) { Destroy(bRef.Get()); };
    a->onUpdate = [](HookRecorder& s) { Destroy(&s.gameObject()); };
    RunFrames(1);
    EXPECT_FALSE(bRef.Alive());
    EXPECT_EQ(EventsWith("B.OnDestroy").size(), 1u);
    EXPECT_EQ(TheScene().ObjectCount(), 0u);
}

// Components are added while the object's own components are being told that they go. The new ones
// must be told as well, and the recorder whose code is running must stay valid throughout, since
// its loop uses it again for every addition.
TEST_F(LifecycleTest, HooksOfARemovalMayAddComponentsToTheObject) {
    HookRecorder* r = MakeRecorder("X");
    r->onDisable = [](HookRecorder& self) {
        for (int i = 0; i < 8; ++i) self.gameObject().AddComponent<LifecycleRecorder>();
    };
    r->onDestroy = [](HookRecorder& self) { self.gameObject().AddComponent<LifecycleRecorder>(); };
    Destroy(&r->gameObject());
    Events().clear();
    RunFrames(1);
    // The recorder itself, the eight added in OnDisable and the one added in OnDestroy: 10
    // components, each with one OnDestroy.
    EXPECT_EQ(EventsWith("X.OnDestroy").size(), 1u + 8u + 1u);
    EXPECT_EQ(TheScene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledGameTime) {
    struct Case {
        float timeScale;
        float delay;
        int removedInFrame;
    };
    // Started in frame 1's Start; removal at the end of the first frame that reaches the time.
    const Case cases[] = {{1.0f, 0.5f, 31}, {1.0f, 0.0f, 1}, {0.5f, 0.5f, 61}};
    // At 1/60 s a frame, 0.5 s takes 30 frames, and counted from frame 1 that is frame 31. At half
    // speed a frame brings 1/120 s, so it takes 60 frames and ends in frame 61. A delay of 0 is
    // over in frame 1 itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " delay " << c.delay);
        ResetAll();
        Events().clear();
        // Set after ResetAll, so that the reset cannot undo it.
        Time::timeScale = c.timeScale;
        HookRecorder* r = MakeRecorder("X");
        const float delay = c.delay;
        r->onStart = [delay](HookRecorder& s) { Destroy(&s.gameObject(), delay); };
        int removedAt = -1;
        // The limit of 100 lies well past the latest expected frame, 61. An object that is never
        // removed leaves -1 and fails instead of looping forever.
        for (int f = 1; f <= 100 && removedAt < 0; ++f) {
            RunFrames(1);
            if (!EventsWith("X.OnDestroy").empty()) removedAt = f;
        }
        EXPECT_EQ(removedAt, c.removedInFrame);
    }
}

TEST_F(LifecycleTest, ActivationFollowsTheParents) {
    GameObject* parent = &MakeRecorder("P")->gameObject();
    GameObject* child = &MakeRecorder("C")->gameObject();
    GameObject* grandchild = &MakeRecorder("G")->gameObject();
    GameObject* loose = &MakeRecorder("L")->gameObject();
    child->transform.SetParent(&parent->transform);
    grandchild->transform.SetParent(&child->transform);
    // The grandchild begins with its own flag off, so the first step expects no OnDisable from it.
    grandchild->SetActive(false);
    Events().clear();

    // The steps run in order on the same four objects, each starting from the state the one before
    // left. They use std::function since they capture those objects.
    struct Step {
        const char* what;
        std::function<void()> act;
        Events_t expected;
        std::vector<bool> activeInHierarchy;  // P, C, G, L afterwards
    };
    // An object is active when its own flag and those of all its parents are on, and a hook runs
    // only when that result changes. Switching the grandchild on under the inactive parent is
    // therefore silent, and its OnEnable comes with the parent's, parents first.
    const std::vector<Step> steps = {
        {"parent off",
         [&] { parent->SetActive(false); },
         {"P.OnDisable", "C.OnDisable"},
         {false, false, false, true}},
        {"grandchild on under an inactive parent",
         [&] { grandchild->SetActive(true); },
         {},
         {false, false, false, true}},
        {"parent on",
         [&] { parent->SetActive(true); },
         {"P.OnEnable", "C.OnEnable", "G.OnEnable"},
         {true, true, true, true}},
        {"loose object under the inactive parent",
         [&] {
             parent->SetActive(false);
             // Drops the OnDisable events of switching the parent off, leaving only what the move
             // itself causes.
             Events().clear();
             loose->transform.SetParent(&child->transform);
         },
         {"L.OnDisable"},
         {false, false, false, false}},
        {"and out again",
         [&] { loose->transform.SetParent(nullptr); },
         {"L.OnEnable"},
         {false, false, false, true}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Events().clear();
        s.act();
        EXPECT_EQ(Events(), s.expected);
        const std::vector<bool> active = {parent->activeInHierarchy(), child->activeInHierarchy(),
                                          grandchild->activeInHierarchy(),
                                          loose->activeInHierarchy()};
        EXPECT_EQ(active, s.activeInHierarchy);
    }
    // The parent is still off here, so this tells the child's own flag apart from its state in the
    // tree.
    EXPECT_TRUE(child->activeSelf()) << "a parent's state does not change the child's own flag";
}

}  // namespace
}  // namespace Engine::Testing
