// Components that cannot start yet wait out of the frame's way and start, in creation order,
// in the frame after they wake; objects removed at a frame's end leave the others' hooks, the
// object list and the searches in creation order, however many go and in whatever pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/time/Routine.h"
#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

using Names = std::vector<std::string>;

// How a component can be kept from starting, and what lets it start.
struct WaitCase {
    const char* what;
    HookRecorder* (*make)(const std::string& name);
    void (*release)(HookRecorder& r);
};

GameObject* ParentOf(HookRecorder& r) {
    return &r.transform().parent()->gameObject();
}

const WaitCase kWaits[] = {
    {"made on an inactive object",
     [](const std::string& name) {
         GameObject* o = Scene::Current().CreateObject(name);
         o->SetActive(false);
         return o->AddComponent<HookRecorder>();
     },
     [](HookRecorder& r) { r.gameObject().SetActive(true); }},
    {"its object deactivated before its first frame",
     [](const std::string& name) {
         HookRecorder* r = MakeRecorder(name);
         r->gameObject().SetActive(false);
         return r;
     },
     [](HookRecorder& r) { r.gameObject().SetActive(true); }},
    {"under an inactive parent",
     [](const std::string& name) {
         GameObject* parent = Scene::Current().CreateObject(name + "Parent");
         parent->SetActive(false);
         HookRecorder* r = MakeRecorder(name);
         r->transform().SetParent(&parent->transform);
         return r;
     },
     [](HookRecorder& r) { ParentOf(r)->SetActive(true); }},
    {"disabled",
     [](const std::string& name) {
         HookRecorder* r = MakeRecorder(name);
         r->SetEnabled(false);
         return r;
     },
     [](HookRecorder& r) { r.SetEnabled(true); }},
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.what;
}

class WaitingStartTest : public EngineTest, public testing::WithParamInterface<WaitCase> {
  protected:
    static Names Starts() {
        Names out;
        for (const std::string& e : Events())
            if (e.ends_with(".Start")) out.push_back(e);
        return out;
    }
};

TEST_P(WaitingStartTest, WaitersStartOnceInCreationOrderInTheFrameAfterTheyWake) {
    const WaitCase& c = GetParam();
    HookRecorder* early = c.make("Early");
    MakeRecorder("Plain");
    HookRecorder* late = c.make("Late");
    HookRecorder* driver = MakeRecorder("Driver");
    RunFrames(5);
    EXPECT_EQ(Starts(), (Names{"Plain.Start", "Driver.Start"}));
    EXPECT_TRUE(EventsWith("Early.Update").empty());

    // Woken in the opposite order, with a newer component made in the same frame.
    driver->onUpdate = [&](HookRecorder&) {
        if (Frame() != 6) return;
        c.release(*late);
        c.release(*early);
        MakeRecorder("Newer");
    };
    Events().clear();
    RunFrames(1);
    EXPECT_TRUE(Starts().empty()) << "a component wakes into the next frame";
    RunFrames(3);
    EXPECT_EQ(Starts(), (Names{"Early.Start", "Late.Start", "Newer.Start"}));
    EXPECT_EQ(EventsWith("Late.Update").size(), 3u);
}

TEST_P(WaitingStartTest, AStartThatWakesAnotherLetsItStartInTheSameFrame) {
    // Woken by a component made before it, and by one made after it: either way it starts
    // before the first Update of that frame.
    for (bool wakerFirst : {true, false}) {
        SCOPED_TRACE(wakerFirst ? "the waker made first" : "the waker made after");
        ResetAll();
        Events().clear();
        const WaitCase& c = GetParam();
        HookRecorder* waiter = nullptr;
        HookRecorder* waker = nullptr;
        if (wakerFirst) waker = MakeRecorder("Waker");
        waiter = c.make("Waiter");
        if (!wakerFirst) waker = MakeRecorder("Waker");
        waker->onStart = [&](HookRecorder&) { c.release(*waiter); };
        RunFrames(1);
        const Names seen = EventsWith("Waiter.");
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(EventsWith("Waiter.Start").size(), 1u);
        EXPECT_EQ(EventsWith("Waiter.Update").size(), 1u);
        EXPECT_EQ(seen.back(), "Waiter.LateUpdate");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, WaitingStartTest, testing::ValuesIn(kWaits), [](const auto& info) {
    std::string n = info.param.what;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

// Which of ten objects (made 0 to 9) go, all at one frame's end.
struct RemovalCase {
    const char* what;
    std::vector<int> removed;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.what;
}

class RemovalTest : public EngineTest, public testing::WithParamInterface<RemovalCase> {
  protected:
    static Names ObjectNames() {
        Names out;
        for (GameObject* o : TheScene().Objects()) out.push_back(o->name);
        return out;
    }
    static Names HookOrder(const std::string& hook) {
        Names out;
        for (const std::string& e : Events())
            if (e.ends_with("." + hook)) out.push_back(e.substr(0, e.size() - hook.size() - 1));
        return out;
    }
};

TEST_P(RemovalTest, TheRestKeepCreationOrderEverywhere) {
    const RemovalCase& c = GetParam();
    std::vector<HookRecorder*> made;
    for (int i = 0; i < 10; ++i) {
        HookRecorder* r = MakeRecorder("R" + std::to_string(i));
        r->gameObject().tag = "Kept";
        made.push_back(r);
    }
    RunFrames(2);
    for (int i : c.removed) Destroy(&made[i]->gameObject());
    Names kept;
    for (int i = 0; i < 10; ++i)
        if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end())
            kept.push_back("R" + std::to_string(i));
    RunFrames(1);
    EXPECT_EQ(ObjectNames(), kept);
    EXPECT_EQ(TheScene().ObjectCount(), kept.size());

    // Made after the removals: after every survivor, in every list.
    MakeRecorder("After");
    kept.push_back("After");
    Events().clear();
    RunFrames(2);
    Names twice = kept;
    twice.insert(twice.end(), kept.begin(), kept.end());
    EXPECT_EQ(HookOrder("Update"), twice);
    EXPECT_EQ(HookOrder("LateUpdate"), twice);
    // one or more physics steps, each in the same order
    const Names fixed = HookOrder("FixedUpdate");
    ASSERT_FALSE(fixed.empty());
    ASSERT_EQ(fixed.size() % kept.size(), 0u);
    for (std::size_t at = 0; at < fixed.size(); at += kept.size())
        EXPECT_EQ(Names(fixed.begin() + at, fixed.begin() + at + kept.size()), kept);
    EXPECT_EQ(ObjectNames(), kept);
    GameObject* first = TheScene().FindWithTag("Kept");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, kept.front());
}

INSTANTIATE_TEST_SUITE_P(Patterns, RemovalTest,
                         testing::Values(RemovalCase{"one in the middle", {4}},
                                         RemovalCase{"every other", {0, 2, 4, 6, 8}},
                                         RemovalCase{"the first six", {0, 1, 2, 3, 4, 5}},
                                         RemovalCase{"all but the last",
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                                         RemovalCase{"the last", {9}}),
                         [](const auto& info) {
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(RemovalTest, OneRemovalAFrameOverManyFramesKeepsTheOrder) {
    // Removals that come one at a time, with objects made between them, in a list long
    // enough that its gaps are not closed at once.
    std::vector<HookRecorder*> made;
    for (int i = 0; i < 40; ++i) made.push_back(MakeRecorder("R" + std::to_string(i)));
    RunFrames(1);
    Names kept;
    for (int i = 0; i < 40; ++i) kept.push_back("R" + std::to_string(i));
    for (int k = 0; k < 30; ++k) {
        const int victim = (k * 7) % 40;
        const std::string name = "R" + std::to_string(victim);
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) continue;
        Destroy(&made[victim]->gameObject());
        kept.erase(std::find(kept.begin(), kept.end(), name));
        const std::string newer = "N" + std::to_string(k);
        MakeRecorder(newer);
        kept.push_back(newer);
        RunFrames(1);
    }
    Events().clear();
    RunFrames(1);
    EXPECT_EQ(HookOrder("Update"), kept);
    EXPECT_EQ(ObjectNames(), kept);
}

TEST_F(RemovalTest, ARemovedObjectsCallsAndRoutinesEndWhileOthersRunOn) {
    HookRecorder* gone = MakeRecorder("Gone");
    HookRecorder* stays = MakeRecorder("Stays");
    for (HookRecorder* r : {gone, stays})
        r->InvokeRepeating("Tick", &HookRecorder::LateUpdate, 0.0f, 1.0f / 60.0f);
    RunFrames(2);
    Destroy(&gone->gameObject());
    RunFrames(1);
    Events().clear();
    RunFrames(3);
    EXPECT_TRUE(EventsWith("Gone.").empty());
    // its own LateUpdate and the scheduled one, every frame
    EXPECT_EQ(EventsWith("Stays.LateUpdate").size(), 6u);
}

// Writes "<name> freed" when the routine frame that holds it goes away.
struct FrameGuard {
    std::string name;
    ~FrameGuard() { Record(name + " freed"); }
};

// Ticks once a frame for `frames` frames, then ends.
Routine TickFor(std::string name, int frames) {
    FrameGuard guard{name};
    for (int i = 0; i < frames; ++i) {
        Record(name + ".tick");
        co_await NextFrame();
    }
}

TEST_F(RemovalTest, RoutinesThatEndAreFreedThatFrameAndTheRestTickInOrder) {
    // Twelve routines end one a frame or go with their objects, while the others keep ticking.
    std::vector<HookRecorder*> made;
    for (int i = 0; i < 12; ++i) {
        HookRecorder* r = MakeRecorder("R" + std::to_string(i));
        made.push_back(r);
        r->StartCoroutine(TickFor("T" + std::to_string(i), i % 2 == 0 ? 2 + i : 100));
    }
    Destroy(&made[3]->gameObject());
    Destroy(&made[7]->gameObject());
    RunFrames(1);  // the two still tick in the frame that removes them
    for (int f = 2; f < 16; ++f) {
        Events().clear();
        RunFrames(1);
        ASSERT_EQ(Frame(), f);
        Names ticks;
        for (const std::string& e : Events())
            if (e.ends_with(".tick")) ticks.push_back(e.substr(0, e.size() - 5));
        Names expected;
        for (int i = 0; i < 12; ++i) {
            const int lasts = i % 2 == 0 ? 2 + i : 100;
            if (i != 3 && i != 7 && f < lasts) expected.push_back("T" + std::to_string(i));
            if (f == lasts) {
                EXPECT_EQ(EventsWith("T" + std::to_string(i) + " freed").size(), 1u) << f;
            }
        }
        EXPECT_EQ(ticks, expected) << "frame " << f;
    }
    // the odd ones still tick, but the two whose objects went
    EXPECT_EQ(TheScene().RoutineCount(), 4u);
}

// A view that runs after every other LateUpdate (a following camera).
class LastView : public Component {
  public:
    static constexpr bool kLateUpdateLast = true;
    void LateUpdate() override { Record(gameObject().name + ".LateUpdate"); }
};

TEST_F(EngineTest, AViewBuiltInTheBackgroundRunsLastOnceItsSceneIsLive) {
    SceneManager::Register("Arena", std::vector<SceneManager::Builder>{[] {
                               Scene::Current().CreateObject("View")->AddComponent<LastView>();
                               MakeRecorder("Mover");
                           }});
    SceneManager::Register("Init", [] { MakeRecorder("Loader"); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Init"));
    AsyncOperation op = SceneManager::LoadSceneAsync("Arena");
    for (int i = 0; i < 10 && !op.IsDone(); ++i) RunFrames(1);
    ASSERT_TRUE(op.IsDone());
    Events().clear();
    RunFrames(1);
    const Names late{"Mover.LateUpdate", "View.LateUpdate"};
    Names seen;
    for (const std::string& e : Events())
        if (e.ends_with(".LateUpdate")) seen.push_back(e);
    EXPECT_EQ(seen, late);
}

}  // namespace
}  // namespace Engine::Testing
