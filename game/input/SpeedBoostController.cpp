#include "game/input/SpeedBoostController.h"

#include "game/common/MatchData.h"

namespace Coilrush {
namespace {
constexpr int kPrimaryButton = 0;
}

// The event system sends each pointer's lift to where it pressed, so a count pairs them.
void SpeedBoostController::OnPointerDown(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton) return;
    if (pointersDown_++ > 0) return;
    // What the match's EnableSpeedBoostViaUI does; the player's input reads the flag.
    MatchData::state.speedBoostButtonIsPressed = true;
}

void SpeedBoostController::OnPointerUp(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton || pointersDown_ == 0) return;
    if (--pointersDown_ > 0) return;
    MatchData::state.speedBoostButtonIsPressed = false;
}

}  // namespace Coilrush
