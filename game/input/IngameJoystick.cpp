#include "game/input/IngameJoystick.h"

#include "game/common/MatchData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIRect.h"

namespace Coilrush {
namespace {

constexpr int kMouseControl = 1;
constexpr int kPrimaryButton = 0;

void ShowBase(const Engine::Handle<Engine::UIRect>& base, bool shown) {
    if (Engine::UIRect* r = base.Get()) r->gameObject().SetActive(shown);
}

}  // namespace

void IngameJoystick::Start() {
    Joystick::Start();
    ShowBase(background, false);
    if (MatchData::state.controlType == kMouseControl) gameObject().SetActive(false);
}

void IngameJoystick::OnPointerDown(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton) return;
    if (Engine::UIRect* base = background.Get())
        base->anchoredPosition = ScreenPointToAnchoredPosition(e.position);
    ShowBase(background, true);
    Joystick::OnPointerDown(e);
}

// A drag with another button never pressed the stick, so it must not move it either.
void IngameJoystick::OnDrag(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton) return;
    Joystick::OnDrag(e);
}

void IngameJoystick::OnPointerUp(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton) return;
    ShowBase(background, false);
    Joystick::OnPointerUp(e);
}

}  // namespace Coilrush
