#pragma once
// The game's one random stream: seeding it repeats a whole run.
#include <cstdint>

#include "platform/math/Vec.h"

namespace Engine {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    // a <= r < b; returns a when b <= a.
    static int Range(int a, int b);
    // a <= r <= b.
    static float Range(float a, float b);
    // [0, 1], both ends included.
    static float Value();
    // A point inside the unit ball.
    static Vec3 InsideUnitSphere();
    static std::uint32_t NextU32();

    // The stream's whole state: set aside and put back, so that draws made out of turn can be
    // taken from the place in the stream where they fell.
    struct State {
        std::uint64_t state = 0;
        std::uint64_t inc = 0;
        bool operator==(const State&) const = default;
    };
    static State Save();
    static void Restore(State s);
};

}  // namespace Engine
