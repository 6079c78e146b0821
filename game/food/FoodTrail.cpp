#include "game/food/FoodTrail.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"

namespace Coilrush {
namespace {

constexpr float kMinStreak = 0.04f;  // world units: shorter than this shows no tail
constexpr float kFullStreak = 0.6f;  // world units: from here the tail is fully opaque

}  // namespace

void FoodTrail::SetTint(Engine::Color tint) {
    if (Engine::SpriteRenderer* c = core.Get()) c->color = {tint.r, tint.g, tint.b, c->color.a};
    if (Engine::SpriteRenderer* g = glow.Get()) g->color = {tint.r, tint.g, tint.b, g->color.a};
}

void FoodTrail::Restart() {
    // An item that came back somewhere else must not draw a tail across the arena.
    count_ = 0;
    newest_ = 0;
    ShowStreak(false);
}

void FoodTrail::ShowStreak(bool shown) {
    if (shown == streakShown_) return;
    streakShown_ = shown;
    if (Engine::SpriteRenderer* c = core.Get()) c->SetEnabled(shown);
    if (Engine::SpriteRenderer* g = glow.Get()) g->SetEnabled(shown);
}

void FoodTrail::LateUpdate() {
    Engine::Transform* item = transform().parent();
    const Engine::Vec3 now3 = item ? item->position() : transform().position();
    const Engine::Vec2 now = now3.XY();

    if (count_ > 0 && (samples_[newest_] - now).SqrLength() < 1e-8f && !streakShown_) return;
    newest_ = (newest_ + 1) % kSamples;
    samples_[newest_] = now;
    count_ = std::min(count_ + 1, kSamples);

    const int oldest = (newest_ - (count_ - 1) + kSamples) % kSamples;
    const Engine::Vec2 tail = samples_[oldest];
    const Engine::Vec2 along = now - tail;
    const float length = along.Length();
    if (length < kMinStreak) {
        ShowStreak(false);
        return;
    }
    ShowStreak(true);

    const Engine::Vec2 mid = (now + tail) * 0.5f;
    // Keep the trail's own depth under the item; only its place on the plane moves.
    const float depth = transform().localPosition.z;
    const Engine::Vec3 local =
        item ? item->InverseTransformPoint({mid.x, mid.y, now3.z}) : Engine::Vec3{mid.x, mid.y, 0};
    transform().localPosition = {local.x, local.y, depth};
    transform().SetRotationZ(Engine::Atan2(along.y, along.x) * Engine::kRad2Deg);
    transform().localScale = {length + width, width, 1.0f};

    const float fade = Engine::Clamp01((length - kMinStreak) / (kFullStreak - kMinStreak));
    if (Engine::SpriteRenderer* c = core.Get()) c->color.a = coreAlpha_ * fade;
    if (Engine::SpriteRenderer* g = glow.Get()) g->color.a = glowAlpha_ * fade;
}

}  // namespace Coilrush
