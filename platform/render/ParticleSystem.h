#pragma once
// A small burst emitter for sparks, pops, rings and fireworks. Each system owns a fixed pool
// (sized when it wakes), simulates in scaled game time, and is drawn by one shared screen pass
// after the world sprites and before the interface. Nothing is allocated once it runs.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace Engine {

struct ScreenProjection;

// Inclusive range of a value drawn per particle.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

// The colour at age fraction t: 0 at birth, 1 at death.
struct ColorKey {
    float t = 0.0f;
    Color color = Color::White();
};

class ParticleSystem : public Component {
  public:
    static constexpr int kMaxColorKeys = 3;
    static constexpr int kMaxPoolSize = 1024;
    // Overlay order of the shared particle pass: the interface draws at 0 and above.
    static constexpr int kOverlayOrder = -100;

    // ---- look ----
    Sprite sprite;  // its size is ignored; particle sizes come from startSize
    bool additive = true;
    Vec2 aspect{1.0f, 1.0f};       // width and height factors of a particle's quad
    bool alignToVelocity = false;  // the quad's x axis follows the motion (sparks)

    // ---- emission ----
    int maxParticles = 32;  // the pool; fixed when the system wakes
    int burstCount = 12;    // particles per burst
    // The share of every burst that is emitted (at least one particle): the quality setting.
    static inline float burstShare = 1.0f;
    int bursts = 1;              // bursts per play
    float burstInterval = 0.0f;  // seconds between bursts
    float startDelay = 0.0f;     // seconds from Play to the first burst
    bool playOnAwake = true;
    float emitRadius = 0.0f;  // world units: birth points fill a disc this wide
    // Directions: spreadDeg wide around directionDeg, relative to the object's heading.
    float directionDeg = 0.0f;
    float spreadDeg = 360.0f;
    // Particles live relative to the object, so they follow it (effects on a moving parent).
    bool localSpace = false;

    // ---- per particle at birth; lengths are world units at scale 1 ----
    ParticleRange lifetime{0.4f, 0.8f};  // seconds
    ParticleRange speed{1.0f, 3.0f};     // world units per second
    ParticleRange startSize{0.3f, 0.5f};
    ParticleRange startRotation{0.0f, 360.0f};  // degrees
    ParticleRange spin{0.0f, 0.0f};             // degrees per second

    // ---- over life ----
    float sizeAtBirth = 1.0f;  // factors of the start size
    float sizeAtDeath = 0.0f;
    bool easeOutSize = false;  // fast at first, settling at the end (rings)
    std::array<ColorKey, kMaxColorKeys> gradient{};
    int gradientKeys = 1;  // keys in use, in order of t
    float fadeIn = 0.0f;   // fractions of life over which alpha rises and falls
    float fadeOut = 0.35f;
    float gravity = 0.0f;  // world units per second squared, toward -y
    float drag = 0.0f;     // share of velocity lost per second (exponential)

    // Even keys over life: one, two or three colours.
    void SetColors(Color only);
    void SetColors(Color birth, Color death);
    void SetColors(Color birth, Color middle, Color death);

    // ---- control ----
    void Play();  // restarts the bursts; particles already out keep going
    void Stop();  // no more bursts
    void Clear();
    void Emit(int count);
    int ParticleCount() const { return count_; }
    bool IsEmitting() const { return burstsLeft_ > 0; }
    bool IsAlive() const { return count_ > 0 || burstsLeft_ > 0; }
    int Capacity() const { return static_cast<int>(pool_.size()); }

    // A particle's state for inspection (tests, debug drawing); index below ParticleCount().
    struct Particle {
        Vec2 position;  // world, or relative to the object in local space
        Vec2 velocity;
        float age = 0.0f;
        float life = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
    };
    const Particle& ParticleAt(int i) const { return pool_[static_cast<std::size_t>(i)]; }
    Color ColorAt(float ageFraction) const;
    float SizeFactorAt(float ageFraction) const;

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // ---- drawing ----
    // This system's particles, culled to the view.
    void Draw(DrawList& out, const ScreenProjection& view) const;
    // Every live system, as the shared pass draws them through the main camera.
    static void DrawAll(DrawList& out);
    static int LiveSystemCount();

  private:
    float NextUnit();  // [0, 1]
    float Pick(ParticleRange r) { return r.min + (r.max - r.min) * NextUnit(); }

    std::vector<Particle> pool_;
    int count_ = 0;
    int burstsLeft_ = 0;
    float burstTimer_ = 0.0f;
    std::uint32_t rng_ = 0x9e3779b9u;
    bool registered_ = false;
};

}  // namespace Engine
