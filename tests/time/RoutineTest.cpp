// Routines: the first run, each kind of wait, one step per frame at the end of the frame, and
// the end of a routine with its object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/time/Routine.h"
#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

using Events_t = std::vector<std::string>;

// The @ marks routine steps; the tests that check step order keep just the events containing it.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount);
}

// Writes "<name> freed" when the routine frame that holds it goes away.
struct Guard {
    std::string name;
    // The endless routines below never return, so there this runs only when the suspended routine
    // frame is destroyed from outside.
    ~Guard() { Record(name + " freed"); }
};

// The four waits differ in clock and in place: Seconds follows the scaled game time, Realtime
// ignores the scale, Next resumes between Update and LateUpdate of the following frame, and End
// resumes after LateUpdate, in the same frame if that point is still ahead.
enum class Wait { Seconds, Realtime, Next, End };

// Leaves a pair of events, begin@N and resumed@M, whose frame numbers give the length of the wait.
// The argument seconds matters to the two timed kinds alone.
Routine WaitOnce(Wait kind, float seconds) {
    Record(At("begin"));
    switch (kind) {
        case Wait::Seconds:
            co_await WaitForSeconds(seconds);
            break;
        case Wait::Realtime:
            co_await WaitForSecondsRealtime(seconds);
            break;
        case Wait::Next:
            co_await NextFrame();
            break;
        case Wait::End:
            co_await EndOfFrame();
            break;
    }
    Record(At("resumed"));
}

// Waits each kind in turn, writing "step N@frame" after each.
Routine WaitInTurn(std::vector<Wait> kinds) {
    // The vector is a by-value parameter, so the routine frame owns it. A reference to the
    // caller's temporary would dangle after the first wait, when this loop still has to read it.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        switch (kinds[i]) {
            case Wait::Seconds:
                // Zero seconds still costs a frame, so the timed kinds can be mixed with the
                // others without long runs.
                co_await WaitForSeconds(0.0f);
                break;
            case Wait::Realtime:
                co_await WaitForSecondsRealtime(0.0f);
                break;
            case Wait::Next:
                co_await NextFrame();
                break;
            case Wait::End:
                co_await EndOfFrame();
                break;
        }
        Record(At("step " + std::to_string(i + 1)));
    }
}

// Takes the name by value so that it outlives the caller's string. The loop has no exit: it stops
// when its owner ends the routine, and the guard then records it.
Routine EveryEndOfFrame(std::string name) {
    Guard g{name};
    for (;;) {
        Record(At(name));
        co_await EndOfFrame();
    }
}

Routine TickEveryFrame(std::string name) {
    Guard g{name};
    for (;;) {
        Record(At(name));
        co_await NextFrame();
    }
}

class RoutineTest : public EngineTest {
  protected:
    // An object whose Start runs body (the usual place to start routines).
    static HookRecorder* StartWith(const std::string& name, HookRecorder::Action body) {
        // Start runs in the first frame and not on creation, so callers can still set other hooks
        // or a parent on the returned recorder.
        HookRecorder* r = MakeRecorder(name);
        r->onStart = std::move(body);
        return r;
    }
    // The prefix must be narrow enough: "tick" would count "tick freed" along with the steps, so
    // tests that want steps alone pass "tick@".
    static int Count(const std::string& prefix) {
        return static_cast<int>(EventsWith(prefix).size());
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    StartWith("A", [](HookRecorder& self) {
        Record("start begins");
        self.StartCoroutine(WaitOnce(Wait::Next, 0));
        Record("start ends");
    });
    Events().clear();
    RunFrames(2);
    // begin@1 lies between the two Start records because StartCoroutine runs the body itself up to
    // the first wait. FixedUpdate is missing from frame 1, since 1/60 s is less than one 0.02 s
    // step; two frames together reach it.
    const Events_t expected = {"A.Start",   "start begins", "begin@1",       "start ends",
                               "A.Update",  "A.LateUpdate", "A.FixedUpdate", "A.Update",
                               "resumed@2", "A.LateUpdate"};
    EXPECT_EQ(Events(), expected);
}

TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
    struct Case {
        const char* what;
        Wait kind;
        float seconds;
        float timeScale;
        int resumedInFrame;  // started in frame 1
    };
    // The resuming frame is 1 + 60 * seconds / scale for game time: 0.25 s at half speed is 30
    // frames, so 31. Real time leaves out the scale, so 1 s ends at 61 even at a tenth.
    const Case cases[] = {
        {"one second of game time", Wait::Seconds, 1.0f, 1.0f, 61},
        {"game time runs at a tenth", Wait::Seconds, 1.0f, 0.1f, 601},
        {"half speed", Wait::Seconds, 0.25f, 0.5f, 31},
        {"no time still waits a frame", Wait::Seconds, 0.0f, 1.0f, 2},
        {"real time ignores the scale", Wait::Realtime, 1.0f, 0.1f, 61},
        {"next frame", Wait::Next, 0.0f, 1.0f, 2},
        {"end of this frame", Wait::End, 0.0f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAll();
        Events().clear();
        Time::timeScale = c.timeScale;
        StartWith("A",
                  [&c](HookRecorder& self) { self.StartCoroutine(WaitOnce(c.kind, c.seconds)); });
        // Stops at the first resume. The bound lies beyond the longest case, 601 frames, so a
        // routine that never wakes fails the check below and does not hang the test.
        for (int i = 0; i < 700 && Count("resumed") == 0; ++i) RunFrames(1);
        EXPECT_EQ(EventsWith("resumed"), Events_t{"resumed@" + std::to_string(c.resumedInFrame)});
    }
}

TEST_F(RoutineTest, EndOfFrameLoopStepsOncePerFrameAfterLateUpdate) {
    // Frame 1 shows fromStart twice: once from its first run inside Start, once from the
    // end-of-frame pass. Waiting again inside that pass means the next frame's end, or the loop
    // would spin there forever.
    StartWith("A", [](HookRecorder& self) { self.StartCoroutine(EveryEndOfFrame("fromStart")); });
    HookRecorder* b = MakeRecorder("B");
    b->onUpdate = [](HookRecorder& self) {
        if (Frame() == 3) self.StartCoroutine(EveryEndOfFrame("fromUpdate"));
    };
    b->onLateUpdate = [](HookRecorder&) { Record(At("late")); };
    RunFrames(5);
    Events_t steps;
    for (const std::string& e : Events())
        if (e.find('@') != std::string::npos) steps.push_back(e);
    // The first run happens where the routine is started, then exactly one step at the end of
    // each frame, after every LateUpdate.
    const Events_t expected = {
        "fromStart@1",  "late@1",       "fromStart@1", "late@2",       "fromStart@2",
        "fromUpdate@3", "late@3",       "fromStart@3", "fromUpdate@3", "late@4",
        "fromStart@4",  "fromUpdate@4", "late@5",      "fromStart@5",  "fromUpdate@5",
    };
    EXPECT_EQ(steps, expected);
}

// A routine moves between the frame's two passes as its waits change; once none waits for the
// end of the frame, one that starts waiting for it later must still be resumed there.
TEST_F(RoutineTest, WaitsOfChangingKindsEachResumeInTheirFrame) {
    StartWith("A", [](HookRecorder& self) {
        self.StartCoroutine(WaitInTurn({Wait::Next, Wait::End, Wait::End, Wait::Next, Wait::Seconds,
                                        Wait::End, Wait::Realtime}));
    });
    HookRecorder* b = MakeRecorder("B");
    b->onUpdate = [](HookRecorder& self) {
        // The first routine finishes in frame 6, and its last end-of-frame wait is over in frame
        // 5, so by frame 8 nothing has waited for that pass for a while.
        if (Frame() == 8) self.StartCoroutine(WaitOnce(Wait::End, 0));
    };
    RunFrames(9);
    Events_t steps;
    for (const std::string& e : Events())
        if (e.find('@') != std::string::npos) steps.push_back(e);
    // Step 2 shares frame 2 with step 1, because the end of the frame is still ahead after a Next
    // wait. Step 3 moves to frame 3, because its wait begins inside the end-of-frame pass.
    const Events_t expected = {"step 1@2", "step 2@2", "step 3@3", "step 4@4", "step 5@5",
                               "step 6@5", "step 7@6", "begin@8",  "resumed@8"};
    EXPECT_EQ(steps, expected);
}

TEST_F(RoutineTest, RoutineEndsWithItsObjectAndFreesItsLocals) {
    struct Case {
        const char* what;
        std::function<void(HookRecorder& owner, GameObject& parent)> act;
    };
    const Case cases[] = {
        {"object removed", [](HookRecorder& o, GameObject&) { Destroy(&o.gameObject()); }},
        {"parent removed", [](HookRecorder&, GameObject& p) { Destroy(&p); }},
        {"object deactivated",
         [](HookRecorder& o, GameObject&) { o.gameObject().SetActive(false); }},
        {"parent deactivated", [](HookRecorder&, GameObject& p) { p.SetActive(false); }},
        {"stopped", [](HookRecorder& o, GameObject&) { o.StopAllCoroutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAll();
        Events().clear();
        GameObject* parent = TheScene().CreateObject("Parent");
        HookRecorder* owner = StartWith("A", [](HookRecorder& self) {
            self.StartCoroutine(TickEveryFrame("tick"));
            // 100 s is far beyond this run, so a "resumed" event could only mean that ending the
            // routine had let its body run on.
            self.StartCoroutine(WaitOnce(Wait::Seconds, 100.0f));
        });
        owner->transform().SetParent(&parent->transform);
        HookRecorder* actor = MakeRecorder("Actor");
        // Taken while both objects exist: after a removal the raw pointers may no longer be
        // followed, whereas a reference can be asked whether its object is alive.
        const ObjectRef ownerRef = owner->objectRef(), parentRef = parent->Ref();
        actor->onUpdate = [&](HookRecorder&) {
            if (Frame() == 3) c.act(*owner, *parent);
        };
        RunFrames(3);
        EXPECT_EQ(Count("tick freed"), 1) << "the routine frame is freed by the end of the frame";
        const int ticks = Count("tick@");
        RunFrames(1);
        // Waking the object again does not resume the routine.
        if (ownerRef.Alive()) ownerRef.Get()->SetActive(true);
        if (parentRef.Alive()) parentRef.Get()->SetActive(true);
        RunFrames(3);
        EXPECT_EQ(Count("tick@"), ticks);
        // Frames 1 and 2 give a tick each. Whether frame 3 gives another depends on how the case
        // ends the routine, so 3 is an upper limit.
        EXPECT_LE(ticks, 3);
        EXPECT_EQ(Count("tick freed"), 1);
        EXPECT_EQ(Count("resumed"), 0);
    }
}

enum class SelfEnd { Deactivate, Remove, Stop };

// Ends the routine from inside its own body, when its frame is still executing and cannot be freed
// yet. After the switch the body no longer touches self, which may be on its way out.
Routine EndsItsOwnObject(HookRecorder& self, bool waitFirst, SelfEnd how) {
    Guard g{"body"};
    if (waitFirst) co_await NextFrame();
    switch (how) {
        case SelfEnd::Deactivate:
            self.gameObject().SetActive(false);
            break;
        case SelfEnd::Remove:
            Destroy(&self.gameObject());
            break;
        case SelfEnd::Stop:
            self.StopAllCoroutines();
            break;
    }
    Record("after");  // the running step finishes; the routine ends at its next wait
    co_await NextFrame();
    Record("never");
}

TEST_F(RoutineTest, RoutineMayEndItsOwnObjectOrItself) {
    struct Case {
        const char* what;
        bool waitFirst;  // act after a wait, or in the first run inside StartCoroutine
        SelfEnd how;
    };
    const Case cases[] = {
        {"deactivates in its first run", false, SelfEnd::Deactivate},
        {"deactivates after a wait", true, SelfEnd::Deactivate},
        {"removes in its first run", false, SelfEnd::Remove},
        {"removes after a wait", true, SelfEnd::Remove},
        {"stops its own routines after a wait", true, SelfEnd::Stop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAll();
        Events().clear();
        StartWith("A", [&c](HookRecorder& self) {
            self.StartCoroutine(EndsItsOwnObject(self, c.waitFirst, c.how));
        });
        // Enough to expose a routine that goes on: with waitFirst it acts in frame 2 and "never"
        // would come in frame 3, without it one frame earlier.
        RunFrames(4);
        EXPECT_EQ(EventsWith("after"), Events_t{"after"});
        EXPECT_EQ(Count("never"), 0);
        EXPECT_EQ(Count("body freed"), 1);
        // The scene must also drop its own entry for the routine, not just free the body.
        EXPECT_EQ(TheScene().RoutineCount(), 0u);
    }
}

TEST_F(RoutineTest, InactiveObjectStartsNoRoutine) {
    HookRecorder* r = MakeRecorder("A");
    r->gameObject().SetActive(false);
    r->StartCoroutine(TickEveryFrame("tick"));
    RunFrames(2);
    // The prefix covers "tick freed" too, so the guard inside the body was not even constructed.
    EXPECT_EQ(Count("tick"), 0) << "the body never ran";
    EXPECT_EQ(TheScene().RoutineCount(), 0u);
    EXPECT_TRUE(Logged(LogLevel::Warning, "\"A\""));
}

}  // namespace
}  // namespace Engine::Testing
