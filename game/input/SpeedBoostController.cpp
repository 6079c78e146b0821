#include "game/input/SpeedBoostController.h"

#include "game/match/GameController.h"

namespace Coilrush {
namespace {
constexpr int kPrimaryButton = 0;
}

// The event system sends each pointer's lift to where it pressed, so a count pairs them.
void SpeedBoostController::OnPointerDown(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton) return;
    if (pointersDown_++ > 0) return;
    if (GameController* gc = GameController::instance.Get()) gc->EnableSpeedBoostViaUI();
}

void SpeedBoostController::OnPointerUp(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton || pointersDown_ == 0) return;
    if (--pointersDown_ > 0) return;
    if (GameController* gc = GameController::instance.Get()) gc->DisableSpeedBoostViaUI();
}

}  // namespace Coilrush
