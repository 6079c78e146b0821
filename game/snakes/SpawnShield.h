#pragma once
// A new player's spawn shield: for the first seconds of running match the snake is shielded.
// While it holds, touching another snake hurts neither side, and the bots steer clear of it.
// Boosting drops it at once: the player who boosts has taken the match into their own hands.
// It shows as a ring around the head that blinks in its last second, and a line on the toast
// says what the ring is once the match's opening panel has gone.
//
//   if (SpawnShield::Covers(snakeObject)) return;  // in a contact rule: nobody is hurt
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

// Seconds of running match the shield lasts when nothing ends it sooner.
constexpr float kSpawnShieldSeconds = 4.0f;

// Seconds left of a shield of length seconds after running seconds of match: none once the
// snake has boosted or the time is up.
float SpawnShieldLeft(float length, float running, bool boosted);

class SpawnShield : public Engine::Component {
  public:
    float length = kSpawnShieldSeconds;
    Engine::ObjectRef ring;  // the ring shown while the shield holds

    // Whether snakeObject (a snake's own object) is shielded now.
    static bool Covers(const Engine::GameObject* snakeObject);

    // ---- lifecycle ----
    void Awake() override;
    // Counts running time and notices a boost; the snake boosts in the late frame, so a boost
    // drops the shield from the next frame on.
    void Update() override;

    bool Holds() const { return left_ > 0.0f; }
    float SecondsLeft() const { return left_; }

  private:
    void ShowRing();

    float running_ = 0.0f;  // seconds of running match
    bool boosted_ = false;
    bool told_ = false;  // the player has been told what the ring is
    float left_ = 0.0f;
};

}  // namespace Coilrush
