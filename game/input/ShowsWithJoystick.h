#pragma once
// Shows its companion exactly while its own object is shown: the boost button appears and
// disappears with the touch joystick (hidden before the match, after it, and in mouse play),
// whichever component shows or hides the joystick.
//
//   stick->gameObject().AddComponent<ShowsWithJoystick>()->companion = boostButton->Ref();
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Coilrush {

class ShowsWithJoystick : public Engine::Component {
  public:
    Engine::ObjectRef companion;  // scene-set: the object shown and hidden along

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(bool shown);
};

}  // namespace Coilrush
