// Calls scheduled by name: first call after the delay, then every rate, in the frame's
// scheduled-call phase; cancelling by name; and the end of the calls with their object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

using Events_t = std::vector<std::string>;

// The @ sets scheduled calls apart from plain hook events; Calls() picks its events by that
// character.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount);
}

// A component whose behaviour a test supplies through the three functions; an empty one is
// skipped. Update and LateUpdate record plain names, which show the order within a frame, while
// Tick and Tock also record the frame they ran in.
class Caller : public Component {
  public:
    std::function<void(Caller&)> onStart, onUpdate, onTick;

    void Start() override {
        if (onStart) onStart(*this);
    }
    void Update() override {
        Record(gameObject().name + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record(gameObject().name + ".LateUpdate"); }

    // Records before running onTick, so a call that removes its own object or cancels itself is
    // still listed.
    void Tick() {
        Record(At(gameObject().name + ".Tick"));
        if (onTick) onTick(*this);
    }
    void Tock() { Record(At(gameObject().name + ".Tock")); }
};

class InvokeTest : public EngineTest {
  protected:
    static Caller* MakeCaller(const std::string& name) {
        return TheScene().CreateObject(name)->AddComponent<Caller>();
    }
    static Events_t Calls() {
        Events_t out;
        for (const std::string& e : Events())
            if (e.find('@') != std::string::npos) out.push_back(e);
        return out;
    }
};

TEST_F(InvokeTest, RepeatingCallComesAfterTheDelayThenEveryRateOfGameTime) {
    struct Case {
        float timeScale, delay, rate;
        Events_t calls;  // scheduled in frame 1's Start, over 320 frames
    };
    // Sixty frames make a second, counted from frame 1. At scale 1 a delay of 0.5 s ends 30 frames
    // later, at 31, and a rate of 1 s adds 60 each time. At scale 0.5 the same values take 60 and
    // 120 frames: 61, 181, 301.
    const Case cases[] = {
        {1.0f, 0.5f, 1.0f, {"C.Tick@31", "C.Tick@91", "C.Tick@151", "C.Tick@211", "C.Tick@271"}},
        {0.5f, 0.5f, 1.0f, {"C.Tick@61", "C.Tick@181", "C.Tick@301"}},
        {1.0f, 0.0f, 2.0f, {"C.Tick@1", "C.Tick@121", "C.Tick@241"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " delay " << c.delay);
        // The frame count restarts here, so the numbers after @ count from 1 in every case.
        ResetAll();
        Events().clear();
        Time::timeScale = c.timeScale;
        Caller* caller = MakeCaller("C");
        caller->onStart = [&c](Caller& self) {
            self.InvokeRepeating("Tick", &Caller::Tick, c.delay, c.rate);
        };
        RunFrames(320);
        EXPECT_EQ(Calls(), c.calls);
    }
}

TEST_F(InvokeTest, OnceCallsRunOnceAndZeroDelayRunsInTheSameFramesCallPhase) {
    Caller* a = MakeCaller("A");
    MakeCaller("B");
    a->onUpdate = [](Caller& self) {
        if (Frame() == 2) self.Invoke("Tock", &Caller::Tock, 0.0f);
        if (Frame() == 3) self.Invoke("Tick", &Caller::Tick, 0.1f);
    };
    RunFrames(1);
    Events().clear();
    RunFrames(1);
    // Called after every Update and before the late pass.
    EXPECT_EQ(Events(),
              (Events_t{"A.Update", "B.Update", "A.Tock@2", "A.LateUpdate", "B.LateUpdate"}));
    RunFrames(20);
    // 0.1 s after frame 3 is reached in frame 9; each call runs once.
    EXPECT_EQ(Calls(), (Events_t{"A.Tock@2", "A.Tick@9"}));
    EXPECT_FALSE(a->IsInvoking("Tick"));
}

TEST_F(InvokeTest, CancelByNameStopsOnlyThatCall) {
    Caller* c = MakeCaller("C");
    c->onStart = [](Caller& self) {
        self.InvokeRepeating("Tick", &Caller::Tick, 0.0f, 0.1f);
        // Due 3 frames after frame 1 and then every 6 frames: 4, 10, 16 and so on.
        self.InvokeRepeating("Tock", &Caller::Tock, 0.05f, 0.1f);
    };
    RunFrames(10);
    ASSERT_TRUE(c->IsInvoking("Tick"));
    ASSERT_TRUE(c->IsInvoking("Tock"));
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking("Tick"));
    EXPECT_TRUE(c->IsInvoking("Tock"));
    EXPECT_FALSE(c->IsInvoking("Nothing"));
    Events().clear();
    RunFrames(27);  // 0.45 s
    EXPECT_TRUE(EventsWith("C.Tick").empty());
    // Frames 11 to 37 hold the calls due at 16, 22, 28 and 34.
    EXPECT_EQ(EventsWith("C.Tock").size(), 4u);

    // Without a name it cancels whatever is still scheduled on the component.
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking("Tock"));
    Events().clear();
    RunFrames(30);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(InvokeTest, CallsEndWithTheirObject) {
    struct Case {
        const char* what;
        std::function<void(Caller& victim)> act;  // in frame 10's Update
    };
    const Case cases[] = {
        {"removed by another object", [](Caller& v) { Destroy(&v.gameObject()); }},
        {"removes itself in its own call",
         [](Caller& v) { v.onTick = [](Caller& self) { Destroy(&self.gameObject()); }; }},
        {"cancels itself in its own call",
         [](Caller& v) { v.onTick = [](Caller& self) { self.CancelInvoke("Tick"); }; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAll();
        Events().clear();
        Caller* victim = MakeCaller("V");
        Caller* other = MakeCaller("O");
        // Both objects get the same schedule, one call per 3 frames, so O shows that ending V's
        // calls leaves those of others alone.
        for (Caller* k : {victim, other})
            k->onStart = [](Caller& self) {
                self.InvokeRepeating("Tick", &Caller::Tick, 0.0f, 0.05f);
            };
        // The pointer victim is followed in frame 10 alone, so it is not used once the object is
        // gone.
        other->onUpdate = [&](Caller&) {
            if (Frame() == 10) c.act(*victim);
        };
        RunFrames(10);
        const std::size_t before = EventsWith("V.Tick").size();
        const std::size_t otherBefore = EventsWith("O.Tick").size();
        RunFrames(30);
        // A victim that ends itself has its onTick set in frame 10 and acts in its next call. That
        // call may come after before was counted, hence the one extra.
        EXPECT_LE(EventsWith("V.Tick").size(), before + 1) << "at most the call of frame 10";
        // 30 frames at one call per 3 give about 10 calls; asking for 9 leaves room for one at the
        // edge.
        EXPECT_GE(EventsWith("O.Tick").size(), otherBefore + 9) << "the other object's calls go on";
    }
}

TEST_F(InvokeTest, CallScheduledInsideACallWaitsForTheNextPhase) {
    Caller* c = MakeCaller("C");
    c->onStart = [](Caller& self) { self.Invoke("Tick", &Caller::Tick, 0.0f); };
    // Tick runs inside the call phase of frame 1 and schedules Tock with no delay. If the phase
    // took up calls added while it runs, one that keeps rescheduling itself at zero delay would
    // never let the frame end.
    c->onTick = [](Caller& self) { self.Invoke("Tock", &Caller::Tock, 0.0f); };
    RunFrames(3);
    EXPECT_EQ(Calls(), (Events_t{"C.Tick@1", "C.Tock@2"}));
}

}  // namespace
}  // namespace Engine::Testing
