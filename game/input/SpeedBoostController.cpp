#include "game/input/SpeedBoostController.h"

#include "game/common/SceneServices.h"

namespace Coilrush {
namespace {
constexpr int kPrimaryButton = 0;
}

// The event system sends each pointer's lift to where it pressed, so a count pairs them.
void SpeedBoostController::OnPointerDown(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton) return;
    if (pointersDown_++ > 0) return;
    SceneServices::Get().BoostButton(true);  // the match's EnableSpeedBoostViaUI
}

void SpeedBoostController::OnPointerUp(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton || pointersDown_ == 0) return;
    if (--pointersDown_ > 0) return;
    SceneServices::Get().BoostButton(false);  // the match's DisableSpeedBoostViaUI
}

}  // namespace Coilrush
