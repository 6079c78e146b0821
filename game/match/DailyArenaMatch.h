#pragma once
// Sits in a daily arena's scene, created after the match controller: applies the day's twist,
// counts the day as played when the match begins, keeps the
// day's best when it ends, and gives the match-wide tuning back as it was when the arena goes
// (a twist such as a small arena changes it for this match only).
#include "game/common/DailyArena.h"
#include "game/common/MatchData.h"
#include "platform/core/Component.h"

namespace Coilrush {

class DailyArenaMatch : public Engine::Component {
  public:
    DailyArenaPick pick;  // DailyArena::next as the arena was built
    // The day's twist, from the scene's table: applied as this wakes, after the match
    // controller, once the tuning it changes is saved.
    void (*twist)() = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    MatchSettings savedSettings_;
    bool scored_ = false;
};

}  // namespace Coilrush
