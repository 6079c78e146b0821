#include "platform/core/Random.h"

namespace Engine {
namespace {
// PCG32: small state, good statistics, and the same sequence on every platform.
struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t inc = 0xda3e39cb94b95bdbULL;
    std::uint32_t Next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};
Pcg32& Gen() {
    static Pcg32 gen;
    return gen;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Pcg32& g = Gen();
    g.state = 0;
    g.inc = (seed << 1u) | 1u;
    g.Next();
    g.state += 0x853c49e6748fea9bULL ^ seed;
    g.Next();
}

Random::State Random::Save() {
    const Pcg32& g = Gen();
    return {g.state, g.inc};
}

void Random::Restore(State s) {
    Pcg32& g = Gen();
    g.state = s.state;
    g.inc = s.inc;
}

std::uint32_t Random::NextU32() {
    return Gen().Next();
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(Gen().Next() % span));
}

float Random::Value() {
    // 24 bits give every float step in [0, 1] and reach 1 exactly.
    return static_cast<float>(Gen().Next() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    // a + (b - a) * t can round a hair past b: the far end is taken exactly and the rest is
    // held inside the closed range.
    const float t = Value();
    if (t >= 1.0f) return b;
    const float r = a + (b - a) * t;
    const float lo = a < b ? a : b, hi = a < b ? b : a;
    return r < lo ? lo : (r > hi ? hi : r);
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

}  // namespace Engine
