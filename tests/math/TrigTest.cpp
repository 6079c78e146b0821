// The game's own sine, cosine and atan2: within one float step of the true value over every
// range the game feeds them, with the C library's answers at zeros, infinities and NaN.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/Trig.h"

namespace Engine {
namespace {

// How many floats lie between two finite floats of the same sign (0 when equal).
std::int64_t UlpsApart(float a, float b) {
    const auto key = [](float v) {
        const auto bits = static_cast<std::int64_t>(std::bit_cast<std::int32_t>(v));
        return bits < 0 ? std::numeric_limits<std::int32_t>::min() - bits : bits;
    };
    const std::int64_t d = key(a) - key(b);
    return d < 0 ? -d : d;
}

struct Range {
    const char* what;
    float from, to;
};

// Steps through [from, to] in `steps` equal strides, plus the floats around each stride's
// start, where the reduction's rounding is likeliest to slip.
template <typename F>
void ForEachSample(const Range& r, int steps, F&& f) {
    for (int i = 0; i <= steps; ++i) {
        const float x =
            r.from + (r.to - r.from) * static_cast<float>(i) / static_cast<float>(steps);
        f(x);
        f(std::nextafter(x, -std::numeric_limits<float>::infinity()));
        f(std::nextafter(x, std::numeric_limits<float>::infinity()));
    }
}

// The double library's value rounded to float is the reference: its error is far below a float
// step. Series cut too short still land within one step, but miss the nearest float often: the
// misses are counted too.
TEST(TrigTest, SinAndCosStayWithinOneStepOfTheTrueValue) {
    const std::vector<Range> ranges = {
        {"tiny angles", -1e-3f, 1e-3f},
        {"one turn", -6.2831853f, 6.2831853f},
        {"around every quarter turn", 1.5707963f - 1e-4f, 1.5707963f + 1e-4f},
        {"around a half turn", 3.1415927f - 1e-4f, 3.1415927f + 1e-4f},
        {"a chain's heading after many laps", 990.0f, 1010.0f},
        {"degrees passed in by mistake", -40000.0f, 40000.0f},
        {"the largest reduced exactly", 1.5e7f, 1.6e7f},
    };
    for (const Range& r : ranges) {
        int worst = 0, samples = 0, misses = 0;
        ForEachSample(r, 20000, [&](float x) {
            float s = 0, c = 0;
            SinCos(x, s, c);
            const auto want_s = static_cast<float>(std::sin(static_cast<double>(x)));
            const auto want_c = static_cast<float>(std::cos(static_cast<double>(x)));
            const auto close = [](float got, float want) { return UlpsApart(got, want) <= 1; };
            if (!close(s, want_s) || !close(Sin(x), want_s)) {
                ADD_FAILURE() << r.what << ": sin(" << x << ") = " << Sin(x) << " / " << s
                              << ", want " << want_s;
                ++worst;
            }
            if (!close(c, want_c) || !close(Cos(x), want_c)) {
                ADD_FAILURE() << r.what << ": cos(" << x << ") = " << Cos(x) << " / " << c
                              << ", want " << want_c;
                ++worst;
            }
            samples += 2;
            misses += (s != want_s) + (c != want_c);
        });
        ASSERT_EQ(worst, 0) << r.what;
        EXPECT_LT(misses * 1000, samples)
            << r.what << ": " << misses << " of " << samples << " miss the nearest float";
    }
}

TEST(TrigTest, Atan2StaysWithinOneStepOfTheTrueValueAllRound) {
    struct Case {
        const char* what;
        float radius;
    };
    const std::vector<Case> cases = {
        {"unit circle", 1.0f},
        {"a sensor's reach", 40.0f},
        {"a tiny step", 1e-6f},
        {"the arena's far corner", 5e4f},
    };
    for (const Case& c : cases) {
        constexpr int kSteps = 100000;
        int misses = 0;
        for (int i = 0; i <= kSteps; ++i) {
            const double a = -3.14159265358979 + 6.28318530717959 * i / kSteps;
            const auto x = static_cast<float>(c.radius * std::cos(a));
            const auto y = static_cast<float>(c.radius * std::sin(a));
            const auto want = static_cast<float>(std::atan2(static_cast<double>(y), x));
            const float got = Atan2(y, x);
            ASSERT_LE(UlpsApart(got, want), 1)
                << c.what << ": atan2(" << y << ", " << x << ") = " << got << ", want " << want;
            misses += got != want;
        }
        EXPECT_LT(misses * 1000, kSteps) << c.what << ": " << misses << " miss the nearest float";
    }
}

TEST(TrigTest, EdgesAnswerAsTheCLibraryDoes) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float y, x;
    };
    const std::vector<Case> cases = {
        {"+0, +0", 0.0f, 0.0f},     {"-0, +0", -0.0f, 0.0f},  {"+0, -0", 0.0f, -0.0f},
        {"-0, -0", -0.0f, -0.0f},   {"+0, -1", 0.0f, -1.0f},  {"-0, -1", -0.0f, -1.0f},
        {"1, 0", 1.0f, 0.0f},       {"-1, -0", -1.0f, -0.0f}, {"inf, inf", inf, inf},
        {"-inf, -inf", -inf, -inf}, {"1, inf", 1.0f, inf},    {"1, -inf", 1.0f, -inf},
        {"-1, -inf", -1.0f, -inf},  {"inf, 1", inf, 1.0f},    {"1, 1e-30", 1.0f, 1e-30f},
    };
    for (const Case& c : cases) {
        const float got = Atan2(c.y, c.x);
        const float want = std::atan2(c.y, c.x);
        EXPECT_EQ(got, want) << "atan2(" << c.what << ")";
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << "atan2(" << c.what << ")";
    }
    EXPECT_TRUE(std::isnan(Atan2(nan, 1.0f)));
    EXPECT_TRUE(std::isnan(Atan2(1.0f, nan)));

    for (const float x : {0.0f, -0.0f}) {
        EXPECT_EQ(std::signbit(Sin(x)), std::signbit(x)) << x;
        EXPECT_EQ(Cos(x), 1.0f);
    }
    for (const float x : {inf, -inf, nan}) {
        float s = 0, c = 0;
        SinCos(x, s, c);
        EXPECT_TRUE(std::isnan(Sin(x)) && std::isnan(Cos(x)) && std::isnan(s) && std::isnan(c))
            << x;
    }
    // Beyond the exact reduction the answer is still a sine: bounded and the same each call.
    for (const float x : {2e7f, -3e9f, 3.4e38f}) {
        const float s = Sin(x), c = Cos(x);
        EXPECT_LE(std::fabs(s), 1.0f) << x;
        EXPECT_NEAR(s * s + c * c, 1.0f, 1e-6f) << x;
    }
}

}  // namespace
}  // namespace Engine
