/*
 * Simulates and draws pooled particles. Awake sizes the pool and seeds the random state, and
 * OnEnable adds the system to a shared list whose first member registers the overlay pass. Each
 * Update ages and moves the live particles, then fires due bursts through Emit; the pass later
 * calls DrawAll, which hands one camera projection to each listed system's Draw. Live particles
 * always fill the first count_ slots of pool_, so births append there and deaths close the gap.
 * Emit does nothing until Awake has given the pool its slots.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/time/Time.h"

namespace Engine {
namespace {

// Systems that are enabled, in the order they were enabled; the shared pass exists while any
// does, so a scene without effects pays nothing.
struct LiveSystems {
    std::vector<ParticleSystem*> systems;
    // Zero means no pass is registered; the renderer numbers its overlays from 1.
    int overlayId = 0;
};

LiveSystems& Live() {
    static LiveSystems live;
    return live;
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

// ---- look ----

void ParticleSystem::SetColors(Color only) {
    gradient[0] = {0.0f, only};
    gradientKeys = 1;
}

void ParticleSystem::SetColors(Color birth, Color death) {
    gradient[0] = {0.0f, birth};
    gradient[1] = {1.0f, death};
    gradientKeys = 2;
}

void ParticleSystem::SetColors(Color birth, Color middle, Color death) {
    gradient[0] = {0.0f, birth};
    gradient[1] = {0.5f, middle};
    gradient[2] = {1.0f, death};
    gradientKeys = 3;
}

// Finds the first key at or after t and blends from the key before it; past the last key, that
// key's colour holds. With three even keys, t = 0.75 lies halfway between middle and death. The
// fades then scale alpha only: fadeOut 0.35 at t = 0.825 leaves half.
Color ParticleSystem::ColorAt(float ageFraction) const {
    const float t = Clamp01(ageFraction);
    const int keys = std::clamp(gradientKeys, 1, kMaxColorKeys);
    Color c = gradient[static_cast<std::size_t>(keys - 1)].color;
    if (t <= gradient[0].t) {
        c = gradient[0].color;
    } else {
        for (int i = 0; i + 1 < keys; ++i) {
            const ColorKey& a = gradient[static_cast<std::size_t>(i)];
            const ColorKey& b = gradient[static_cast<std::size_t>(i + 1)];
            if (t <= b.t) {
                const float span = b.t - a.t;
                c = Mix(a.color, b.color, span > 1e-6f ? (t - a.t) / span : 1.0f);
                break;
            }
        }
    }
    if (fadeIn > 0.0f && t < fadeIn) c.a *= t / fadeIn;
    if (fadeOut > 0.0f && t > 1.0f - fadeOut) c.a *= (1.0f - t) / fadeOut;
    return c;
}

// Easing squares the remaining life: at half age e is 0.75, so a size going from 1 to 0 is already
// at 0.25 rather than 0.5.
float ParticleSystem::SizeFactorAt(float ageFraction) const {
    const float t = Clamp01(ageFraction);
    const float e = easeOutSize ? 1.0f - (1.0f - t) * (1.0f - t) : t;
    return Lerp(sizeAtBirth, sizeAtDeath, e);
}

// ---- control ----

void ParticleSystem::Play() {
    // Only arms the counter and timer. Update does the emitting, so even with no delay the first
    // burst waits for the next Update.
    burstsLeft_ = std::max(bursts, 0);
    burstTimer_ = std::max(startDelay, 0.0f);
}

void ParticleSystem::Stop() {
    burstsLeft_ = 0;
}

void ParticleSystem::Clear() {
    // The slots keep their old data, as Emit sets each field of a slot it reuses. Bursts still due
    // are not cancelled.
    count_ = 0;
}

float ParticleSystem::NextUnit() {
    // xorshift32: the effect's own sequence, seeded once from the shared stream when it wakes,
    // so a burst of forty sparks costs the shared random stream one draw, not a hundred.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, and dividing by the largest 24-bit value lets both 0
    // and 1 occur.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777215.0f);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || pool_.empty()) return;
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Vec3 s = t.lossyScale();
    const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    const float heading = t.rotationZ() + directionDeg;
    const int room = static_cast<int>(pool_.size()) - count_;
    // A full pool drops the surplus instead of replacing live particles: with 28 of 32 slots
    // taken, a burst of 12 gives birth to 4.
    const int n = std::min(count, room);
    for (int k = 0; k < n; ++k) {
        Particle& p = pool_[static_cast<std::size_t>(count_++)];
        // The spread is centred on the heading: 60 degrees around 90 gives directions from 60 to
        // 120.
        const float dirRad = (heading + (NextUnit() - 0.5f) * spreadDeg) * kDeg2Rad;
        const float spd = Pick(speed) * scale;
        Vec2 offset{0.0f, 0.0f};
        if (emitRadius > 0.0f) {
            const float a = NextUnit() * 360.0f * kDeg2Rad;
            // The square root keeps the density even over the disc; a plain random radius would
            // crowd births near the centre.
            const float r = emitRadius * scale * std::sqrt(NextUnit());
            offset = {std::cos(a) * r, std::sin(a) * r};
        }
        p.position = localSpace ? offset : origin.XY() + offset;
        p.velocity = {std::cos(dirRad) * spd, std::sin(dirRad) * spd};
        p.age = 0.0f;
        // The floor keeps the division of age by life in Draw away from zero.
        p.life = std::max(Pick(lifetime), 0.01f);
        p.size = Pick(startSize) * scale;
        p.rotation = Pick(startRotation);
        p.spin = Pick(spin);
    }
}

// ---- lifecycle ----

void ParticleSystem::Awake() {
    int size = maxParticles;
    if (size < 1 || size > kMaxPoolSize) {
        size = std::clamp(size, 1, kMaxPoolSize);
        Log::Warning("particles: pool of " + std::to_string(maxParticles) + " on \"" +
                     gameObject().name + "\" out of range, using " + std::to_string(size));
    }
    pool_.resize(static_cast<std::size_t>(size));
    rng_ = Random::NextU32() | 1u;  // xorshift never leaves zero
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    if (registered_) return;
    LiveSystems& live = Live();
    live.systems.push_back(this);
    registered_ = true;
    // Only the change from none to one registers the pass; later systems share it.
    if (live.systems.size() == 1)
        live.overlayId = Renderer::AddOverlay(kOverlayOrder, [](DrawList& out) { DrawAll(out); });
}

void ParticleSystem::OnDisable() {
    if (!registered_) return;
    LiveSystems& live = Live();
    std::erase(live.systems, this);
    registered_ = false;
    if (live.systems.empty() && live.overlayId) {
        Renderer::RemoveOverlay(live.overlayId);
        live.overlayId = 0;
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    if (count_ > 0) {
        const Vec3 s = transform().lossyScale();
        const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
        // The exponential makes drag independent of frame rate: two steps of 0.01 s slow a
        // particle as much as one of 0.02 s.
        const float keep = drag > 0.0f ? std::exp(-drag * dt) : 1.0f;
        const float fall = gravity * scale * dt;
        for (int i = 0; i < count_;) {
            Particle& p = pool_[static_cast<std::size_t>(i)];
            p.age += dt;
            if (p.age >= p.life) {
                // The index stays put so that the particle moved into this slot is also stepped
                // this frame.
                p = pool_[static_cast<std::size_t>(--count_)];  // swap-remove: order is free
                continue;
            }
            p.velocity = p.velocity * keep;
            p.velocity.y -= fall;
            p.position = p.position + p.velocity * dt;
            p.rotation += p.spin * dt;
            ++i;
        }
    }
    // Bursts after the step, so the first frame shows particles where they were born.
    if (burstsLeft_ > 0) {
        burstTimer_ -= dt;
        // Adding the interval to the overdue timer catches up after a long frame: from 0, with dt
        // 0.25 and interval 0.1, three bursts fire and 0.05 s remains. With no interval, all
        // remaining bursts fire at once.
        while (burstsLeft_ > 0 && burstTimer_ <= 0.0f) {
            // Rounds to nearest: 12 at a share of 0.3 gives 4. A burstCount of zero emits nothing
            // but still uses up the burst.
            Emit(burstCount > 0 ? std::max(1, static_cast<int>(burstCount * burstShare + 0.5f))
                                : 0);
            --burstsLeft_;
            burstTimer_ += std::max(burstInterval, 0.0f);
        }
    }
}

// ---- drawing ----

void ParticleSystem::Draw(DrawList& out, const ScreenProjection& view) const {
    if (count_ == 0) return;
    // Local particles follow the object's position only; turning or scaling it later does not move
    // those already born.
    const Vec2 origin = localSpace ? transform().position().XY() : Vec2{0.0f, 0.0f};
    const TextureId texture =
        sprite.texture && TextureStore::Get(sprite.texture) ? sprite.texture : 0;
    SpriteQuad q;
    q.texture = texture;
    q.uvMin = sprite.uvMin;
    q.uvMax = sprite.uvMax;
    q.additive = additive;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<std::size_t>(i)];
        const float t = p.age / p.life;
        const Color c = ColorAt(t);
        if (c.a <= 0.004f) continue;
        const float size = p.size * SizeFactorAt(t);
        if (size <= 0.0f) continue;
        const Vec2 centre = origin + p.position;
        const Vec2 half{size * 0.5f * aspect.x, size * 0.5f * aspect.y};
        // Half the quad's diagonal bounds it at any rotation, so the cull needs no trigonometry:
        // halves of 3 and 4 reach 5.
        const float reach = std::sqrt(half.x * half.x + half.y * half.y);
        if (centre.x + reach < view.viewMin.x || centre.x - reach > view.viewMax.x ||
            centre.y + reach < view.viewMin.y || centre.y - reach > view.viewMax.y)
            continue;
        q.centre = centre;
        q.halfSize = half;
        // A particle almost at rest has no usable direction, so it shows its own rotation.
        q.rotationDeg = alignToVelocity && p.velocity.SqrLength() > 1e-8f
                            ? std::atan2(p.velocity.y, p.velocity.x) * kRad2Deg
                            : p.rotation;
        q.color = c;
        EmitSpriteQuad(out, view, q);
    }
}

void ParticleSystem::DrawAll(DrawList& out) {
    const Camera* cam = Camera::main();
    if (!cam) return;
    const ScreenProjection view = ScreenProjection::Make(
        cam->transform().position().XY(), cam->orthographicSize, Screen::Width(), Screen::Height());
    for (const ParticleSystem* s : Live().systems)
        if (s->count_ > 0) s->Draw(out, view);
}

int ParticleSystem::LiveSystemCount() {
    // Counts enabled systems, including those with no particles out.
    return static_cast<int>(Live().systems.size());
}

}  // namespace Engine
