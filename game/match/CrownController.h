#pragma once
// The leader's crown: after each complete leaderboard refresh it moves to the new leader, then
// follows it every frame, sized to its head. While the leader is gone it waits outside the
// arena until the next refresh names another.
#include "game/common/CrownInfo.h"
#include "platform/math/Vec.h"

namespace Coilrush {

// Where the crown waits while nobody wears it: outside the arena, never in view.
inline constexpr Engine::Vec3 kCrownParking{200.0f, 200.0f, 0.0f};

class CrownController : public CrownInfo {  // target: the snake object wearing the crown
  public:
    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;  // listens to the leaderboard
    void OnDisable() override;
    void Update() override;

    // Takes the leader of the refresh that just completed.
    void UpdateCrownStatus();

    int updatesReceived() const { return crownStatusUpdateCounter; }

  private:
    int crownStatusUpdateCounter = 0;
    float scaleUpRatio = 1.02f;  // crown size relative to the leader's head
    int subscription_ = 0;
};

}  // namespace Coilrush
