// Trigger enters: once per overlap, only to objects that handle them, and handlers that
// change colliders while the step reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/physics/PhysicsFixture.h"

namespace Engine::Testing {
namespace {

using Names_t = std::vector<std::string>;

class TriggerEnterTest : public PhysicsTest {};

TEST_F(TriggerEnterTest, EnterIsReportedOnceAndAgainAfterLeaving) {
    Ball("Head", {0, 0, 0}, 0.5f, true);
    Collider* food = Ball("Food", {0.6f, 0, 0}, 0.5f);
    food->gameObject().AddComponent<LifecycleRecorder>();  // no handler: never told
    struct Step {
        float foodX;
        Names_t enters;
    };
    // Both radii are 0.5, so the centres must be closer than 1.0. Exactly 1.0 is no overlap for
    // triggers, unlike in the queries: at -1.0 the food counts as having left, which is why -0.5
    // reports it again. Moves inside the overlap, such as 0.0 to -0.99, report nothing.
    const Step steps[] = {
        {0.6f, {"Head.Enter(Food)"}},
        {0.6f, {}},
        {0.9f, {}},
        {1.5f, {}},
        {5.0f, {}},
        {0.2f, {"Head.Enter(Food)"}},
        {0.0f, {}},
        {-0.99f, {}},
        {-1.0f, {}},
        {-0.5f, {"Head.Enter(Food)"}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++i << ", food at " << s.foodX);
        food->transform().SetPosition({s.foodX, 0, 0});
        EXPECT_EQ(StepEnters(), s.enters);
    }
}

TEST_F(TriggerEnterTest, OnlyObjectsWithAHandlerAreTold) {
    Ball("Body", {0, 0, 0}, 0.5f)->gameObject().AddComponent<LifecycleRecorder>();
    Ball("Head", {0.5f, 0, 0}, 0.5f, true);
    // A handler added after the collider has already joined the world still counts.
    GameObject* late = TheScene().CreateObject("Late");
    late->transform.SetPosition({-0.4f, 0, 0});
    late->AddComponent<Collider>();
    late->AddComponent<HookRecorder>();
    // A handler on a disabled component is not called.
    Collider* sleepy = Ball("Sleepy", {0, 0.5f, 0}, 0.5f, true);
    Handler(sleepy).SetEnabled(false);

    // The four colliders overlap one another, so each listener hears the other three. Body has no
    // handler and Sleepy's is disabled, yet both still show up as the other party.
    const Names_t expected = {"Head.Enter(Body)", "Head.Enter(Late)", "Head.Enter(Sleepy)",
                              "Late.Enter(Body)", "Late.Enter(Head)", "Late.Enter(Sleepy)"};
    Names_t first = StepEnters();
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, expected);
    EXPECT_TRUE(StepEnters().empty());
}

TEST_F(TriggerEnterTest, BothHeadsOfAHeadOnPairAreToldOnce) {
    Ball("A", {-1, 0, 0}, 0.5f, true);
    Collider* b = Ball("B", {3, 0, 0}, 0.5f, true);
    Names_t all;
    // The centres are 4 - 0.5f apart: 1.0 at f = 6, touching and not yet an overlap, and 0.5 at f
    // = 7. B then passes over A's centre at f = 8 and is 0.5 beyond it at f = 9, without a second
    // report.
    for (int f = 0; f < 10; ++f) {  // they meet at f = 7 and stay overlapping
        b->transform().SetPosition({3.0f - f * 0.5f, 0, 0});
        for (const std::string& e : StepEnters()) all.push_back(e);
    }
    EXPECT_EQ(all, (Names_t{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(TriggerEnterTest, HandlerThatDisablesItsOwnColliderHearsNoMoreThatStep) {
    struct Case {
        const char* what;
        std::function<void(HookRecorder&)> stop;
    };
    const Case cases[] = {
        {"collider disabled",
         [](HookRecorder& h) { h.GetComponent<Collider>()->SetEnabled(false); }},
        {"object deactivated", [](HookRecorder& h) { h.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts in a fresh world, so no collider or reported overlap carries over from
        // the one before.
        TearDown();
        SetUp();
        Collider* head = Ball("Head", {0, 0, 0}, 0.5f, true);
        for (const char* name : {"P1", "P2", "P3"}) Ball(name, {0.3f, 0, 0}, 0.5f);
        bool stopped = false;
        Handler(head).onTrigger = [&](HookRecorder& h, Collider&) {
            // The handler stays installed for the whole case. Without this guard it would stop the
            // head again after its return, and the last check would see P1 alone.
            if (stopped) return;
            stopped = true;
            c.stop(h);
        };
        EXPECT_EQ(StepEnters(), Names_t{"Head.Enter(P1)"});
        EXPECT_TRUE(StepEnters().empty());
        // Back in the world, every overlap is new again.
        head->gameObject().SetActive(true);
        head->SetEnabled(true);
        EXPECT_EQ(StepEnters(), (Names_t{"Head.Enter(P1)", "Head.Enter(P2)", "Head.Enter(P3)"}));
    }
}

TEST_F(TriggerEnterTest, ColliderDisabledByAnEarlierHandlerIsNotReportedLater) {
    Collider* first = Ball("Q1", {0, 0, 0}, 0.5f, true);
    Ball("Q2", {0, 3, 0}, 0.5f, true);
    // Food reaches 1.2 + 0.5 = 1.7 to either head, each 1.5 away. Other is 0.5 from Q2 but 2.0
    // from Food, so it gives Q2 one report that must survive Food's removal.
    Collider* food = Ball("Food", {0, 1.5f, 0}, 1.2f);  // overlaps both heads
    Ball("Other", {0, 3.5f, 0}, 0.2f);
    int eaten = 0;
    Handler(first).onTrigger = [&](HookRecorder&, Collider& c) {
        if (&c == food && eaten++ == 0) food->SetEnabled(false);
    };
    EXPECT_EQ(StepEnters(), (Names_t{"Q1.Enter(Food)", "Q2.Enter(Other)"}));
    food->SetEnabled(true);
    // Other never left Q2, so it is not reported again, while Food counts as new for both heads.
    // The eaten counter lets Food stay this time.
    EXPECT_EQ(StepEnters(), (Names_t{"Q1.Enter(Food)", "Q2.Enter(Food)"}));
}

TEST_F(TriggerEnterTest, RemovalInsideAHandlerWaitsForTheFrameEnd) {
    Collider* head = Ball("Head", {0, 0, 0}, 0.5f, true);
    Collider* a = Ball("A", {0.4f, 0, 0}, 0.5f);
    Ball("B", {-0.4f, 0, 0}, 0.5f);
    // Taken while the objects live, because the raw pointers must not be used once the frame has
    // removed them.
    const ObjectRef aRef = a->objectRef(), headRef = head->objectRef();
    Handler(head).onTrigger = [&](HookRecorder& h, Collider& c) {
        Record(c.gameObject().name + (c.objectRef().Alive() ? " alive" : " gone"));
        Destroy(&c.gameObject());
        Destroy(&h.gameObject());  // the head dies too, but hears the rest of this step
    };
    Events().clear();
    RunFrames(1);
    const Names_t expected = {"Head.Enter(A)", "A alive", "Head.Enter(B)", "B alive"};
    Names_t seen;
    // A collider found gone would be logged without "alive", leaving this list short and failing
    // the comparison.
    for (const std::string& e : Events())
        if (e.find("Enter") != std::string::npos || e.find(" alive") != std::string::npos)
            seen.push_back(e);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(aRef.Alive());
    EXPECT_FALSE(headRef.Alive());
    EXPECT_EQ(World().ColliderCount(), 0u);
    EXPECT_TRUE(StepEnters().empty());
}

TEST_F(TriggerEnterTest, HandlerThatAddsCollidersDoesNotDisturbTheStep) {
    Collider* head = Ball("Head", {0, 0, 0}, 0.5f, true);
    Ball("A", {0.4f, 0, 0}, 0.5f);
    Ball("B", {-0.4f, 0, 0}, 0.5f);
    int made = 0;
    // The handler runs twice, for A and for B, so 128 balls are made. New0 and New64 share x = 100
    // and both have handlers, so they would add enters of their own if new colliders were taken
    // into the running step.
    Handler(head).onTrigger = [&](HookRecorder&, Collider&) {
        // Enough new colliders to move the world's storage; new ones are seen next step.
        for (int i = 0; i < 64; ++i)
            Ball("New" + std::to_string(made++), {100.0f + i, 0, 0}, 0.5f, i == 0);
    };
    EXPECT_EQ(StepEnters(), (Names_t{"Head.Enter(A)", "Head.Enter(B)"}));
    EXPECT_EQ(World().ColliderCount(), 3u + 128u);
}

TEST_F(TriggerEnterTest, FreedSlotTakenDuringTheStepIsNotMistakenForTheOldCollider) {
    Collider* head = Ball("Head", {0, 0, 0}, 0.5f, true);
    Ball("A", {0.4f, 0, 0}, 0.5f);
    Collider* b = Ball("B", {-0.4f, 0, 0}, 0.5f);
    bool once = false;
    Handler(head).onTrigger = [&](HookRecorder&, Collider&) {
        if (once) return;
        once = true;
        b->SetEnabled(false);              // B leaves before its report...
        Ball("Far", {50.0f, 0, 0}, 0.5f);  // ...and a far collider joins
    };
    // Neither B, which has left, nor Far, which joined after it, may be reported: an overlap found
    // earlier in the step belongs to the collider that was there then.
    EXPECT_EQ(StepEnters(), Names_t{"Head.Enter(A)"});
}

TEST_F(TriggerEnterTest, BigCollidersAreFoundFromDistantCells) {
    Collider* big = Ball("Big", {0, 0, 0}, 2.0f);
    // The reach before scaling is 2 + 0.5, far short of 12.3; with the scale of 6 it is 12 + 0.5,
    // just enough.
    Ball("Head", {12.3f, 0, 0}, 0.5f, true);
    EXPECT_TRUE(StepEnters().empty());
    big->transform().localScale = {6, 6, 1};  // radius 12, reaching past two cells
    EXPECT_EQ(StepEnters(), Names_t{"Head.Enter(Big)"});

    std::vector<Collider*> found;
    World().OverlapSphere({11.9f, 0, 0}, 0.1f, kAllLayers, found);
    EXPECT_EQ(Names(found), (Names_t{"Big", "Head"}));
    EXPECT_TRUE(World().CheckSphere({0, -12.05f, 0}, 0.1f, kAllLayers));
    RaycastHit hit;
    // The ray ends at y = 10, short of Big's centre, but meets its top at y = 12 after 30 - 12 =
    // 18 units.
    ASSERT_TRUE(World().Raycast({0, 30, 0}, {0, -1, 0}, 20.0f, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name, "Big");
    EXPECT_NEAR(hit.distance, 18.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine::Testing
