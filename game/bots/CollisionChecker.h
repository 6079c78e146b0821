#pragma once
// A spawn-point probe: every 0.5 s it checks whether any snake lies close to its point, so the
// spawner does not drop a bot onto another snake. Its answer may be up to 0.5 s old.
#include <cstdint>

#include "platform/core/GameObject.h"

namespace Coilrush {

constexpr float kSpawnCheckRate = 0.5f;  // seconds between two checks

class CollisionChecker : public Engine::Component {
  public:
    bool isFree = true;  // no snake within searchRadius at the last check

    // ---- lifecycle ----
    void Awake() override { isFree = true; }
    void Start() override;

    // ---- checking ----
    void RunCollisionCheck();

  private:
    float searchRadius = 8.5f;  // world units
    std::uint32_t snakeMask = 0;
};

}  // namespace Coilrush
