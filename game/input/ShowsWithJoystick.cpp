#include "game/input/ShowsWithJoystick.h"

#include "platform/core/GameObject.h"

namespace Coilrush {

void ShowsWithJoystick::OnEnable() {
    Show(true);
}

void ShowsWithJoystick::OnDisable() {
    Show(false);
}

void ShowsWithJoystick::Show(bool shown) {
    // A companion on its way out of the scene is left as it is.
    if (Engine::GameObject* go = companion.Get(); go && !go->IsBeingDestroyed())
        go->SetActive(shown);
}

}  // namespace Coilrush
