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

void IngameJoystick::OnDisable() {
    held_ = false;
    input_ = {};
}

void IngameJoystick::OnPointerDown(Engine::PointerEvent& e) {
    if (e.button != kPrimaryButton || held_) return;
    held_ = true;
    pointerId_ = e.pointerId;
    finger_ = e.position;
    if (Engine::UIRect* base = background.Get())
        base->anchoredPosition = ScreenPointToAnchoredPosition(e.position);
    ShowBase(background, showsBase);
    Joystick::OnPointerDown(e);
}

// A drag by any pointer but the one holding the stick (another button, another finger) must
// not move it.
void IngameJoystick::OnDrag(Engine::PointerEvent& e) {
    if (!Holds(e)) return;
    finger_ = e.position;
    Joystick::OnDrag(e);
}

void IngameJoystick::OnPointerUp(Engine::PointerEvent& e) {
    if (!Holds(e)) return;
    held_ = false;
    ShowBase(background, false);
    Joystick::OnPointerUp(e);
}

}  // namespace Coilrush
