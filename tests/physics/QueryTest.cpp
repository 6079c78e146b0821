// Sphere overlap and check queries and ray casts over the grid.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/physics/PhysicsFixture.h"

namespace Engine::Testing {
namespace {

using Names_t = std::vector<std::string>;

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, OverlapSphereListsCollidersInCreationOrder) {
    // Spread over several cells so the grid's own order differs from creation order.
    Collider* a = Ball("A", {5, 0, 0}, 0.5f);
    Ball("B", {-5, 0, 0}, 0.5f, false, kOtherLayer);
    Ball("C", {0, 0, 0}, 0.5f);
    Ball("D", {0, -5.4f, 0}, 0.5f);
    Collider* e = Ball("E", {-3, 3, 0}, 0.5f);
    Ball("Far", {40, 40, 0}, 0.5f);
    std::vector<Collider*> found;
    struct Case {
        const char* what;
        Vec3 centre;
        float radius;
        std::uint32_t mask;
        Names_t expected;
    };
    // A ball is listed when its centre is no farther from the query centre than the sum of the two
    // radii. With radius 6 the reach is 6.5, which takes in D at 5.4. With 4.5 the reach is 5.0: A
    // and B at exactly 5 touch and count, E at about 4.24 is inside, and D falls out.
    const Case cases[] = {
        {"all near", {0, 0, 0}, 6.0f, kAllLayers, {"A", "B", "C", "D", "E"}},
        {"one layer", {0, 0, 0}, 6.0f, LayerBit(kMainLayer), {"A", "C", "D", "E"}},
        {"other layer", {0, 0, 0}, 6.0f, LayerBit(kOtherLayer), {"B"}},
        {"touching counts", {0, 0, 0}, 4.5f, kAllLayers, {"A", "B", "C", "E"}},
        {"nothing there", {20, 20, 0}, 1.0f, kAllLayers, {}},
        {"no layers", {0, 0, 0}, 6.0f, 0u, {}},
    };
    // The cases share one result list, so a query has to replace what the last one left: "nothing
    // there" comes right after a case that found four.
    auto run = [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            World().OverlapSphere(c.centre, c.radius, c.mask, found);
            EXPECT_EQ(Names(found), c.expected);
        }
    };
    run();
    // Leaving and joining the world again keeps a collider's place in the order.
    a->SetEnabled(false);
    e->gameObject().SetActive(false);
    World().OverlapSphere({0, 0, 0}, 6.0f, kAllLayers, found);
    EXPECT_EQ(Names(found), (Names_t{"B", "C", "D"}));
    // E comes back before A, so the second pass would list E ahead of A if the order followed
    // joining instead of creation.
    e->gameObject().SetActive(true);
    a->SetEnabled(true);
    RunFrames(1);
    run();
}

TEST_F(QueryTest, QueriesSeeCollidersWhereTheLastStepPutThem) {
    Collider* a = Ball("A", {0, 0, 0}, 0.5f);
    std::vector<Collider*> found;
    a->transform().SetPosition({10, 0, 0});
    RunFrames(1);
    World().OverlapSphere({10, 0, 0}, 0.1f, kAllLayers, found);
    EXPECT_EQ(Names(found), Names_t{"A"});
    // The old place must be given up too: a sphere of 0.4 at the origin would overlap A, radius
    // 0.5, if A were still filed there.
    EXPECT_FALSE(World().CheckSphere({0, 0, 0}, 0.4f, kAllLayers));
    // A layer change is seen after a frame as well: at the same spot the old layer's bit must miss
    // and the new one's must hit.
    a->gameObject().layer = kOtherLayer;
    RunFrames(1);
    EXPECT_FALSE(World().CheckSphere({10, 0, 0}, 0.1f, LayerBit(kMainLayer)));
    EXPECT_TRUE(World().CheckSphere({10, 0, 0}, 0.1f, LayerBit(kOtherLayer)));
}

// Colliders are refiled only when they leave their cell's bounds: walking them over cell
// edges (exactly on them too, and below zero), and over more cells than the grid first holds,
// must keep every query finding them where they are and nowhere else.
TEST_F(QueryTest, CollidersWalkingOverCellEdgesAreFoundWhereTheyAre) {
    const float cell = PhysicsWorld::cellSize;
    Collider* a = Ball("A", {-2.0f * cell, -cell, 0}, 0.1f);
    Collider* b = Ball("B", {0, 0, 0}, 0.1f);
    std::vector<Collider*> found;
    // Over the 49 positions A goes from -2 to 10 cells in x and from -1 to 5 in y, so both axes
    // cross zero. B strides 25 cells right and 13 down at a time, ending 1200 columns from where
    // it started.
    for (int step = 0; step <= 48; ++step) {
        // A moves a quarter of a cell a step, so it stands on an edge every fourth step; B
        // jumps to a new far cell every step.
        const Vec3 pa{-2.0f * cell + step * 0.25f * cell, -cell + step * 0.125f * cell, 0};
        const Vec3 pb{-600.0f + step * 25.0f * cell, 300.0f - step * 13.0f * cell, 0};
        a->transform().SetPosition(pa);
        b->transform().SetPosition(pb);
        RunFrames(1);
        SCOPED_TRACE("step " + std::to_string(step));
        World().OverlapSphere(pa, 0.05f, kAllLayers, found);
        ASSERT_EQ(Names(found), Names_t{"A"});
        World().OverlapSphere(pb, 0.05f, kAllLayers, found);
        ASSERT_EQ(Names(found), Names_t{"B"});
        ASSERT_FALSE(World().CheckSphere(pa - Vec3{cell, 0, 0}, 0.5f, kAllLayers));
    }
    // a field of colliders over a thousand cells, each found alone in its own
    std::vector<Collider*> field;
    // Forty columns by thirty rows give 1200 cells, from column -20 and row -15 up to column 19
    // and row 14. The 0.5 offset keeps the balls off the cell corners and clear of A, which still
    // stands on the corner at 10 by 5 cells.
    for (int i = 0; i < 1200; ++i)
        field.push_back(Ball("F" + std::to_string(i),
                             {(i % 40 - 20) * cell + 0.5f, (i / 40 - 15) * cell + 0.5f, 0}, 0.1f));
    RunFrames(1);
    for (int i = 0; i < 1200; i += 7) {
        World().OverlapSphere(field[i]->transform().position(), 0.2f, kAllLayers, found);
        ASSERT_EQ(Names(found), Names_t{"F" + std::to_string(i)});
    }
}

TEST_F(QueryTest, CheckSphereAnswersWhetherAnythingIsThere) {
    Ball("A", {0, 0, 0}, 1.0f);
    Ball("F", {4, 0, 0}, 1.0f, false, kOtherLayer);
    struct Case {
        Vec3 centre;
        float radius;
        std::uint32_t mask;
        bool expected;
    };
    // Reach is again the sum of the radii: A is 1.5 away from x = 1.5, within 1.0 + 0.6 but beyond
    // 1.0 + 0.4. The sphere at x = 2 is exactly 2.0 from both A and F, so touching counts here as
    // well.
    const Case cases[] = {
        {{1.5f, 0, 0}, 0.6f, kAllLayers, true},
        {{1.5f, 0, 0}, 0.4f, kAllLayers, false},
        {{4, 0, 0}, 0.1f, LayerBit(kMainLayer), false},
        {{4, 0, 0}, 0.1f, LayerBit(kOtherLayer), true},
        {{2, 0, 0}, 1.0f, LayerBit(kMainLayer) | LayerBit(kOtherLayer), true},
        {{-30, 7, 0}, 3.0f, kAllLayers, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(World().CheckSphere(c.centre, c.radius, c.mask), c.expected)
            << c.centre.x << "," << c.centre.y << " r " << c.radius;
}

TEST_F(QueryTest, RaycastReportsTheNearestHitOnTheMask) {
    Ball("Near", {3, 0, 0}, 0.5f);
    Ball("Farther", {6, 0, 0}, 0.5f);
    Ball("FoodNear", {1.5f, 0, 0}, 0.25f, false, kOtherLayer);
    Ball("Around", {0, 0, 0}, 1.0f);  // contains the origin
    Collider* wide = Ball("Wide", {0, 8, 0}, 0.5f);
    wide->transform().localScale = {4, 4, 1};  // radius 2
    Ball("Behind", {-4, 0, 0}, 0.5f);
    RunFrames(1);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Vec3 direction;
        float maxDistance;
        std::uint32_t mask;
        const char* hit;  // nullptr: nothing
        float distance;
    };
    // Expected distances run from the origin to the ball's near surface: 3 - 0.5 for Near, 1.5 -
    // 0.25 for FoodNear, 8 - 2 for Wide, 4 - 0.5 for Behind. Around encloses the origin and is
    // expected in no case, so a ray passes over a ball it starts in.
    const Case cases[] = {
        {"food is nearer on its own layer", {1, 0, 0}, 10, kAllLayers, "FoodNear", 1.25f},
        {"the mask passes over the food", {1, 0, 0}, 10, LayerBit(kMainLayer), "Near", 2.5f},
        {"length of the direction does not matter",
         {7, 0, 0},
         10,
         LayerBit(kMainLayer),
         "Near",
         2.5f},
        {"too short to reach", {1, 0, 0}, 2.4f, LayerBit(kMainLayer), nullptr, 0},
        {"scale enlarges the radius", {0, 1, 0}, 10, kAllLayers, "Wide", 6.0f},
        {"behind the origin is only hit looking back", {-1, 0, 0}, 10, kAllLayers, "Behind", 3.5f},
        {"open space", {0, -1, 0}, 10, kAllLayers, nullptr, 0},
        {"no direction", {0, 0, 0}, 10, kAllLayers, nullptr, 0},
        {"no length", {1, 0, 0}, 0, kAllLayers, nullptr, 0},
        {"endless ray", {1, 0, 0}, inf, LayerBit(kMainLayer), "Near", 2.5f},
        {"very long ray", {0, 1, 0}, 1e9f, kAllLayers, "Wide", 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool any = World().Raycast({0, 0, 0}, c.direction, c.maxDistance, c.mask, hit);
        ASSERT_EQ(any, c.hit != nullptr);
        if (!any) continue;
        EXPECT_EQ(hit.gameObject()->name, c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The ray starts at the origin, so the hit point is the unit direction times the distance.
        // A zero direction does not get here, because its case is a miss.
        const Vec3 d = c.direction.Normalized();
        EXPECT_NEAR(hit.point.x, d.x * c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.y, d.y * c.distance, 1e-4f);
    }
}

TEST_F(QueryTest, LongRaysAndWideQueriesFindFarColliders) {
    Ball("Edge", {900, 0, 0}, 0.5f);
    Ball("Corner", {-700, -700, 0}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {1, 0, 0}, 2000.0f, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 899.5f, 1e-2f);
    std::vector<Collider*> found;
    World().OverlapSphere({0, 0, 0}, 1e6f, kAllLayers, found);
    EXPECT_EQ(Names(found), (Names_t{"Edge", "Corner"}));
    EXPECT_TRUE(World().CheckSphere({0, 0, 0}, 1e7f, kAllLayers));
    // Nonsense in, nothing out, and no crash.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(World().Raycast({nan, 0, 0}, {1, 0, 0}, 10.0f, kAllLayers, hit));
    // The list still holds Edge and Corner from the query above, so an empty result shows that a
    // NaN centre clears it as well.
    World().OverlapSphere({nan, nan, 0}, 1.0f, kAllLayers, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace Engine::Testing
