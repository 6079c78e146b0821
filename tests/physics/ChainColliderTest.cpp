// A chain collider's points (a snake's body) in the grid: each point its own contact, filed
// straight from the owner's array, found by queries with its index, sized by the chain's scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/ChainCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace Engine::Testing {
namespace {

using Names_t = std::vector<std::string>;

// A head that writes down which chain point each contact touched.
class PointRecorder : public Component {
  public:
    void OnTriggerEnter(Collider& other) override {
        const ChainCollider* chain = other.AsChain();
        Record(gameObject().name + ".Enter(" + other.gameObject().name +
               (chain ? "#" + std::to_string(chain->touchedPart) : std::string()) + ")");
    }
};

class ChainColliderTest : public PhysicsTest {
  protected:
    // A chain of points along +x (one unit apart from startX) on its own object.
    ChainCollider* Chain(const std::string& name, int count, float startX = 0.0f,
                         int layer = kMainLayer) {
        for (int i = 0; i < count; ++i) points_.push_back({startX + static_cast<float>(i), 0.0f});
        GameObject* o = Scene::Current().CreateObject(name);
        o->layer = layer;
        auto* c = o->AddComponent<ChainCollider>();
        c->radius = 0.4f;
        c->points = points_.data();
        c->count = count;
        c->Resized();
        return c;
    }
    static Collider* Head(Vec3 at) {
        GameObject* o = Scene::Current().CreateObject("Head");
        o->layer = kMainLayer;
        o->transform.SetPosition(at);
        Scene::Current().BeginBuild();
        o->AddComponent<Collider>()->radius = 0.2f;
        o->AddComponent<PointRecorder>();
        Scene::Current().EndBuild();
        return o->GetComponent<Collider>();
    }
    std::vector<Vec2> points_ = [] {
        std::vector<Vec2> v;
        v.reserve(64);  // the chains keep pointing at these
        return v;
    }();
};

TEST_F(ChainColliderTest, EveryPointIsAContactOfItsOwn) {
    Chain("Body", 4);
    Collider* head = Head({-5.0f, 0.0f, 0.0f});
    struct Step {
        float headX;
        Names_t enters;
    };
    const Step steps[] = {
        {-5.0f, {}},
        {0.0f, {"Head.Enter(Body#0)"}},
        {0.1f, {}},                      // still on the same point
        {0.5f, {"Head.Enter(Body#1)"}},  // now on two: only the new one is news
        {1.0f, {}},
        {2.5f, {"Head.Enter(Body#2)", "Head.Enter(Body#3)"}},  // 2 and 3, left point 1 behind
        {0.0f, {"Head.Enter(Body#0)"}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++i << ", head at " << s.headX);
        head->transform().SetPosition({s.headX, 0.0f, 0.0f});
        EXPECT_EQ(StepEnters(), s.enters);
    }
}

TEST_F(ChainColliderTest, PointsFollowTheArrayAndItsSize) {
    ChainCollider* body = Chain("Body", 3);
    Collider* head = Head({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(StepEnters(), Names_t{"Head.Enter(Body#2)"});

    // The array moves the point away: the world reads it at the next step.
    points_[2] = {9.0f, 0.0f};
    EXPECT_EQ(StepEnters(), Names_t{});
    head->transform().SetPosition({9.0f, 0.0f, 0.0f});
    EXPECT_EQ(StepEnters(), Names_t{"Head.Enter(Body#2)"});

    // The tail goes: at once, not only at the next step.
    body->count = 2;
    body->Resized();
    std::vector<Overlap> found;
    World().OverlapSphere({9.0f, 0.0f, 0.0f}, 0.1f, kAllLayers, found);
    EXPECT_TRUE(found.size() == 1 && found[0].part == -1);  // only the head itself
    EXPECT_EQ(World().ColliderCount(), 3u);

    // A point that grows back where the head lies is a new contact.
    body->count = 3;
    body->Resized();
    EXPECT_EQ(StepEnters(), Names_t{"Head.Enter(Body#2)"});

    // A chain switched off leaves with all its points.
    body->SetEnabled(false);
    EXPECT_EQ(World().ColliderCount(), 1u);
    EXPECT_FALSE(World().CheckSphere({0.0f, 0.0f, 0.0f}, 0.1f, kAllLayers));
}

TEST_F(ChainColliderTest, QueriesNameThePointsInChainOrder) {
    ChainCollider* body = Chain("Body", 5);
    body->scale = 1.25f;  // every point's radius: 0.5
    StepEnters();

    std::vector<Overlap> found;
    World().OverlapSphere({2.0f, 0.3f, 0.0f}, 0.6f, kAllLayers, found);
    ASSERT_EQ(found.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].collider, body);
        EXPECT_EQ(found[i].part, i + 1);
        EXPECT_EQ(found[i].Centre(), (Vec3{static_cast<float>(i + 1), 0.0f, 0.0f}));
        EXPECT_FLOAT_EQ(found[i].Radius(), 0.5f);
    }
    // the plain list names the chain once for every point found
    std::vector<Collider*> plain;
    World().OverlapSphere({2.0f, 0.3f, 0.0f}, 0.6f, kAllLayers, plain);
    EXPECT_EQ(Names(plain), (Names_t{"Body", "Body", "Body"}));

    RaycastHit hit;
    ASSERT_TRUE(World().Raycast({10.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 20.0f, kAllLayers, hit));
    EXPECT_EQ(hit.collider, body);
    EXPECT_EQ(hit.part, 4);  // the nearest point along the ray
    EXPECT_FLOAT_EQ(hit.distance, 5.5f);
}

TEST_F(ChainColliderTest, ALargeColliderOnOneLayerIsFoundFromAFarCell) {
    // Each layer keeps its own largest radius; the queries of each still reach their own large
    // colliders from however many cells away their centre lies.
    Ball("Huge", {30.0f, 0.0f, 0.0f}, 20.0f, false, kOtherLayer);
    Chain("Body", 2, 40.0f);
    StepEnters();
    struct Case {
        const char* name;
        Vec3 at;
        std::uint32_t mask;
        Names_t found;
    };
    const Case cases[] = {
        {"the huge one from its edge", {11.0f, 0.0f, 0.0f}, LayerBit(kOtherLayer), {"Huge"}},
        {"not on the other layer", {11.0f, 0.0f, 0.0f}, LayerBit(kMainLayer), {}},
        {"both kinds", {40.5f, 0.0f, 0.0f}, kAllLayers, {"Huge", "Body", "Body"}},
        {"the points alone", {40.5f, 0.0f, 0.0f}, LayerBit(kMainLayer), {"Body", "Body"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Collider*> found;
        World().OverlapSphere(c.at, 0.5f, c.mask, found);
        EXPECT_EQ(Names(found), c.found);
        EXPECT_EQ(World().CheckSphere(c.at, 0.5f, c.mask), !c.found.empty());
    }
}

}  // namespace
}  // namespace Engine::Testing
