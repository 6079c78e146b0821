// World and local position, rotation and scale under parents, and reparenting.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/HookRecorder.h"
#include "tests/math/VecExpect.h"

namespace Engine::Testing {
namespace {

// One absolute tolerance serves positions, scales and angles in degrees alike.
constexpr float kTol = 1e-4f;

// The call inside must stay qualified: this overload hides the three-argument one of the enclosing
// namespace from an unqualified lookup.
void ExpectNear(Vec3 actual, Vec3 expected) {
    Testing::ExpectNear(actual, expected, kTol);
}

struct Pose {
    Vec3 position;
    float rotationZ;
    Vec3 scale;
};

class TransformTest : public EngineTest {
  protected:
    // The parent is set first because SetPosition and SetRotationZ take world values and turn them
    // into local ones against the current parent. The scale is written straight to localScale, so
    // under a scaled parent it is not the world scale.
    static GameObject* Make(const char* name, const Pose& p, Transform* parent = nullptr) {
        GameObject* o = TheScene().CreateObject(name);
        o->transform.SetParent(parent);
        o->transform.SetPosition(p.position);
        o->transform.SetRotationZ(p.rotationZ);
        o->transform.localScale = p.scale;
        return o;
    }
};

// World position is the local one scaled by the parent, turned by it, then added to its position.
// In the quarter-turn case (1, 0) doubles to (2, 0), turns to (0, 2) and lands at (10, 7).
// Rotations add, 90 + 30 = 120, and scales multiply per axis, 1.5 x 2 = 3.
TEST_F(TransformTest, ChildWorldValuesFollowTheParent) {
    struct Case {
        const char* what;
        Pose parent;
        Vec3 childLocal;
        float childLocalRotation;
        Vec3 childLocalScale;
        Vec3 world;
        float worldRotation;
        Vec3 worldScale;
    };
    const Case cases[] = {
        {"offset only",
         {{10, 5, 0}, 0, {1, 1, 1}},
         {1, 2, 0},
         10,
         {1, 1, 1},
         {11, 7, 0},
         10,
         {1, 1, 1}},
        {"turned a quarter and doubled",
         {{10, 5, 0}, 90, {2, 2, 2}},
         {1, 0, 0},
         30,
         {1.5f, 1.5f, 1},
         {10, 7, 0},
         120,
         {3, 3, 2}},
        {"half turn",
         {{0, 0, 0}, 180, {1, 1, 1}},
         {3, 1, 0},
         -90,
         {1, 1, 1},
         {-3, -1, 0},
         90,
         {1, 1, 1}},
        {"uneven scale",
         {{1, 1, 0}, 0, {2, 3, 1}},
         {1, 1, 0},
         0,
         {0.5f, 1, 1},
         {3, 4, 0},
         0,
         {1, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = Make("P", c.parent);
        GameObject* child = TheScene().CreateObject("C");
        // Passing false leaves the local values alone on attaching; the next lines then write them
        // directly, so no world setter is involved before the checks.
        child->transform.SetParent(&parent->transform, false);
        child->transform.localPosition = c.childLocal;
        child->transform.localRotationZ = c.childLocalRotation;
        child->transform.localScale = c.childLocalScale;

        ExpectNear(child->transform.position(), c.world);
        EXPECT_NEAR(child->transform.rotationZ(), c.worldRotation, kTol);
        ExpectNear(child->transform.lossyScale(), c.worldScale);

        // Setting the world values back gives the same local values.
        child->transform.SetPosition(c.world);
        child->transform.SetRotationZ(c.worldRotation);
        ExpectNear(child->transform.localPosition, c.childLocal);
        EXPECT_NEAR(child->transform.localRotationZ, c.childLocalRotation, kTol);
        // A point off both axes, so that an error in either axis of the round trip shows.
        const Vec3 local{0.25f, -2.0f, 0.0f};
        ExpectNear(child->transform.InverseTransformPoint(child->transform.TransformPoint(local)),
                   local);
    }
}

// Three levels: each level's world values build on every level above it, not just the nearest.
TEST_F(TransformTest, GrandchildWorldValuesComposeEveryLevel) {
    // The top takes mid's (1, 0) to (0, 2) and so to (10, 2), with world rotation 180 and scale 2.
    // From there low's (1, 1) becomes (-2, -2), which gives (8, 0). Low's own scale makes 6 in the
    // world, so its point (1, 0) lies 6 to the left, at (2, 0).
    GameObject* top = Make("G", {{10, 0, 0}, 90, {2, 2, 2}});
    GameObject* mid = TheScene().CreateObject("P");
    mid->transform.SetParent(&top->transform, false);
    mid->transform.localPosition = {1, 0, 0};
    mid->transform.localRotationZ = 90;
    GameObject* low = TheScene().CreateObject("C");
    low->transform.SetParent(&mid->transform, false);
    low->transform.localPosition = {1, 1, 0};
    low->transform.localScale = {3, 3, 3};

    const Transform& t = low->transform;
    ExpectNear(mid->transform.position(), {10, 2, 0});
    ExpectNear(t.position(), {8, 0, 0});
    EXPECT_NEAR(t.rotationZ(), 180, kTol);
    ExpectNear(t.lossyScale(), {6, 6, 6});
    ExpectNear(t.TransformPoint({1, 0, 0}), {2, 0, 0});
    const Vec3 local{0.25f, -2.0f, 0.0f};
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(local)), local);
    // The world setter has to undo both ancestors, not just the nearest; t refers to the same
    // transform and sees the change.
    low->transform.SetPosition({0, 0, 0});
    ExpectNear(t.position(), {0, 0, 0});
}

// The parents scale x and y equally, so a turned child's world scale can be kept exactly. Under
// the second parent the 45 degree child needs local rotation -45 and local scale 0.75. Objects of
// earlier passes stay in the scene under the same names, so the checks go through pointers and not
// through name searches.
TEST_F(TransformTest, ReparentingKeepsWorldValuesUnlessAskedNotTo) {
    const Pose parents[] = {
        {{0, 0, 0}, 0, {1, 1, 1}},
        {{10, -4, 0}, 90, {2, 2, 1}},
        {{-3, 7, 0}, -135, {0.5f, 0.5f, 1}},
    };
    const Pose childPose{{4, 3, 0}, 45, {1.5f, 1.5f, 1}};
    for (const Pose& pp : parents) {
        SCOPED_TRACE(testing::Message() << "parent rotation " << pp.rotationZ);
        GameObject* grand = Make("G", {{1, 1, 0}, 30, {1, 1, 1}});
        GameObject* parent = Make("P", pp, &grand->transform);
        GameObject* child = Make("C", childPose);

        child->transform.SetParent(&parent->transform);
        ExpectNear(child->transform.position(), childPose.position);
        EXPECT_NEAR(child->transform.rotationZ(), childPose.rotationZ, kTol);
        ExpectNear(child->transform.lossyScale(), childPose.scale);
        EXPECT_EQ(&child->transform.root(), &grand->transform);

        child->transform.SetParent(nullptr);
        ExpectNear(child->transform.position(), childPose.position);
        EXPECT_NEAR(child->transform.rotationZ(), childPose.rotationZ, kTol);
        // With no parent, local and world scale are the same, so the local field itself must hold
        // the kept value.
        ExpectNear(child->transform.localScale, childPose.scale);

        // Without keeping world values the local ones stay as they were.
        child->transform.SetParent(&parent->transform, false);
        ExpectNear(child->transform.localPosition, childPose.position);
        EXPECT_NEAR(child->transform.localRotationZ, childPose.rotationZ, kTol);
        ExpectNear(child->transform.localScale, childPose.scale);
        // After attaching, detaching and attaching again, one entry shows that no stale or
        // duplicate child was left in the list.
        EXPECT_EQ(parent->transform.children().size(), 1u);
        EXPECT_TRUE(grand->transform.children().size() == 1u);
    }
}

TEST_F(TransformTest, HeadingMovesAlongTheObjectsOwnAxis) {
    GameObject* parent = Make("P", {{0, 0, 0}, 90, {1, 1, 1}});
    GameObject* o = Make("O", {{1, 1, 0}, 0, {1, 1, 1}}, &parent->transform);
    // A world angle: under the parent's 90 degrees the local rotation becomes 90. The 2.5 forward
    // then goes along -x, from 1 to -1.5; read as a local angle, it would send the object along y.
    o->transform.SetRotationZ(180.0f);  // world heading: -x
    ExpectNear(o->transform.right(), {-1, 0, 0});
    o->transform.TranslateForward(2.5f);
    ExpectNear(o->transform.position(), {-1.5f, 1, 0});
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefusedWithAWarning) {
    GameObject* a = Make("A", {{1, 0, 0}, 0, {1, 1, 1}});
    GameObject* b = Make("B", {{2, 0, 0}, 0, {1, 1, 1}}, &a->transform);
    GameObject* c = Make("C", {{3, 0, 0}, 0, {1, 1, 1}}, &b->transform);
    // The chain is a, b, c, so this would close a cycle and the next line would make a its own
    // parent. Both must leave the hierarchy and the positions as they were, with a still the root.
    a->transform.SetParent(&c->transform);
    a->transform.SetParent(&a->transform);
    EXPECT_EQ(a->transform.parent(), nullptr);
    EXPECT_EQ(&c->transform.root(), &a->transform);
    ExpectNear(c->transform.position(), {3, 0, 0});
    EXPECT_TRUE(Logged(LogLevel::Warning, "A"));
}

}  // namespace
}  // namespace Engine::Testing
