#pragma once
// The art's own random numbers: a fixed-seed 64-bit split-mix stream, so every texture and sound
// comes out the same on every run and never disturbs the game's shared random stream.
#include <cstdint>

namespace Coilrush::Art {

class ArtRandom {
  public:
    explicit ArtRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextU64() {
        state_ += 0x9E3779B97F4A7C15ull;
        return Mix(state_);
    }
    // Uniform in [0, 1).
    float NextFloat() { return float(NextU64() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * NextFloat(); }
    // Uniform in [-1, 1): white noise for the synthesiser.
    float Signed() { return NextFloat() * 2.0f - 1.0f; }

    // The split-mix finaliser on its own: a stateless hash for lattice noise and per-cell values.
    static constexpr std::uint64_t Mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Hash of a 2D integer cell and a seed, as a float in [0, 1).
    static constexpr float Cell(int x, int y, std::uint64_t seed) {
        const std::uint64_t key = (std::uint64_t(std::uint32_t(x)) << 32) ^ std::uint32_t(y);
        return float(Mix(key ^ Mix(seed)) >> 40) * (1.0f / 16777216.0f);
    }

  private:
    std::uint64_t state_;
};

}  // namespace Coilrush::Art
