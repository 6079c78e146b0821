#include "game/input/SpeedBoostController.h"

#include "game/match/GameController.h"

namespace Coilrush {
namespace {
constexpr int kPrimaryButton = 0;
}

void SpeedBoostController::OnPointerDown(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton) return;
    if (GameController* gc = GameController::instance.Get()) gc->EnableSpeedBoostViaUI();
}

void SpeedBoostController::OnPointerUp(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton) return;
    if (GameController* gc = GameController::instance.Get()) gc->DisableSpeedBoostViaUI();
}

}  // namespace Coilrush
