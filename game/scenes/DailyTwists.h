#pragma once
// The daily arena's twists: a small table of changes to one match (more food, a crowd, a
// smaller arena, ...), each for the modes it suits. The day's pick chooses the entry; the
// Game scene applies it once the match controller has set the mode up.
#include <string>

#include "game/common/DailyArena.h"

namespace Coilrush {

struct DailyTwist {
    const char* name;   // "Double food"
    const char* blurb;  // one line for the card
    bool (*fits)(int mode);
    void (*apply)();
};

// The pick's twist: the first entry from its roll on that fits its mode.
const DailyTwist& TwistOf(const DailyArenaPick& pick);
// "Elimination + Double food"
std::string DailyArenaTitle(const DailyArenaPick& pick);
// What changes the match for the pick's twist: to be run after GameController::Awake.
void (*DailyTwistApplier(const DailyArenaPick& pick))();

}  // namespace Coilrush
