// The random stream: ranges and their ends, the unit ball, and repeatable seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace Engine {
namespace {

// Draws long runs of values and checks them against exact bounds, or against shares loose enough
// to absorb chance. Random is one shared stream, so each test seeds it first and doesn't depend on
// what was drawn before. Integer ranges shut out their maximum; float ranges and plain values
// include both ends.
TEST(RandomTest, IntegerRangeExcludesItsMaximum) {
    struct Case {
        int a, b;
        std::set<int> expected;  // every value that may come out
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 6, {5}}, {5, 5, {5}},  // empty range: a
        {7, 2, {7}},                                                        // reversed: a
    };
    Random::Seed(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.a, c.b));
        EXPECT_EQ(seen, c.expected);
    }
    // The width here is 2^32 - 1, too large for an int, so b - a computed in int would overflow.
    for (int i = 0; i < 2000; ++i) {
        const int r = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(r, INT_MAX);
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothEndsAndReachesThem) {
    struct Case {
        float a, b;
    };
    // Pairs whose difference rounds so that a + (b - a) lands above b.
    const Case cases[] = {{-3.3f, 0.7f}, {5.1f, 0.3f}, {0.0f, 1.0f}, {2.5f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
        // This seed draws both 0 and 1 as plain values within the first 180 000 draws.
        Random::Seed(1086);
        // {5.1, 0.3} is reversed: a float range still spans it, whereas a reversed integer range
        // gives a.
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        // Each starts at the opposite end, so the draws themselves must carry it across the range.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 200000; ++i) {
            const float r = Random::Range(c.a, c.b);
            ASSERT_GE(r, lo);
            ASSERT_LE(r, hi);
            seenLo = std::min(seenLo, r);
            seenHi = std::max(seenHi, r);
        }
        EXPECT_EQ(seenLo, lo);
        EXPECT_EQ(seenHi, hi);
    }
}

TEST(RandomTest, PlainValueCoversTheClosedUnitInterval) {
    Random::Seed(1086);
    float lo = 1.0f, hi = 0.0f;
    // The sum nears 100 000, where floats lie 1/128 apart; adding up in float would lose much of
    // each value.
    double sum = 0.0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 1.0f);
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(RandomTest, InsideUnitSphereFillsTheBall) {
    Random::Seed(3);
    int octants[8] = {};
    int outerShell = 0;
    for (int i = 0; i < 20000; ++i) {
        const Vec3 p = Random::InsideUnitSphere();
        ASSERT_LE(p.Length(), 1.0f + 1e-6f);
        // Shifts bind tighter than |, so x, y and z set bits 0, 1 and 2: signs +, -, + give 1 | 0
        // | 4 = 5.
        ++octants[(p.x > 0) | (p.y > 0) << 1 | (p.z > 0) << 2];
        if (p.Length() > 0.8f) ++outerShell;
    }
    // An even split puts 2500 points in each octant.
    for (int count : octants) EXPECT_GT(count, 2000);
    // The shell beyond 0.8 holds 1 - 0.8^3 = 49 % of the ball's volume.
    EXPECT_NEAR(outerShell / 20000.0, 0.488, 0.03);
}

TEST(RandomTest, SameSeedRepeatsTheWholeSequence) {
    // Mixing all four kinds of draw also catches one that keeps state which Seed doesn't reset.
    auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-5.0f, 5.0f));
            out.push_back(Random::Value());
            out.push_back(Random::InsideUnitSphere().x);
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    EXPECT_NE(draw(0), draw(1));
}

}  // namespace
}  // namespace Engine
