/*
 * Counts down a snake's shield and keeps its ring in step. Update advances the clock only while
 * the match runs, latches a boost, then recomputes left_, which Holds, Covers and ShowRing all
 * read; so left_ must be refreshed before the ring is drawn.
 */
#include "game/snakes/SpawnShield.h"

#include <cmath>

#include "game/common/MatchData.h"
#include "game/presentation/MatchFeedback.h"
#include "game/snakes/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kBlinkSeconds = 1.0f;  // the ring blinks this long before the shield drops
constexpr float kBlinkRate = 6.0f;     // blinks per second
constexpr float kRingAlpha = 0.85f;
constexpr float kTellAfter = 1.0f;  // seconds: the opening panel has gone by then

}  // namespace

float SpawnShieldLeft(float length, float running, bool boosted) {
    if (boosted || !(running < length)) return 0.0f;
    return length - running;
}

bool SpawnShield::Covers(const Engine::GameObject* snakeObject) {
    if (!snakeObject) return false;
    const SpawnShield* shield = snakeObject->GetComponent<SpawnShield>();
    return shield && shield->enabled() && shield->Holds();
}

void SpawnShield::Awake() {
    running_ = 0.0f;
    boosted_ = false;
    told_ = false;
    // Set here as well, so Covers is already right before the first Update.
    left_ = SpawnShieldLeft(length, running_, boosted_);
    ShowRing();
}

void SpawnShield::Update() {
    if (MatchData::state.isGameStarted && !MatchData::state.isGameFinished)
        running_ += Engine::Time::deltaTime;
    if (const auto* player = GetComponent<PlayerController>(); player && player->boosting())
        boosted_ = true;
    left_ = SpawnShieldLeft(length, running_, boosted_);
    ShowRing();
    // Said once, and only if the shield outlasts the wait: with length 4 and running_ at 1.0,
    // left_ is 3.0 and the message gets 3.
    if (!told_ && Holds() && running_ >= kTellAfter) {
        told_ = true;
        MatchFeedback::ShieldUp(static_cast<int>(std::ceil(left_)));
    }
}

void SpawnShield::ShowRing() {
    Engine::GameObject* r = ring.Get();
    if (!r) return;
    if (r->activeSelf() != Holds()) r->SetActive(Holds());
    if (!Holds()) return;
    if (auto* shape = r->GetComponent<Engine::SpriteRenderer>()) {
        // Steady while there is time, blinking in the last second so the end is no surprise.
        float alpha = kRingAlpha;
        // The absolute cosine peaks six times a second. At left_ = 1 it is 1, so blinking starts
        // from the steady 0.85 without a jump; at 1/12 it is 0 and alpha dips to about 0.30, never
        // to nothing.
        if (left_ < kBlinkSeconds)
            alpha *= 0.35f + 0.65f * std::fabs(std::cos(left_ * kBlinkRate * 3.14159265f));
        shape->color.a = alpha;
    }
}

}  // namespace Coilrush
