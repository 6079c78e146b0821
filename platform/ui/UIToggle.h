#pragma once
// An on/off switch: a click flips isOn, shows the check graphic while on and runs
// onValueChanged with the new value.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/PointerEvent.h"

namespace Engine {

class UIGraphic;

class UIToggle : public Component, public IPointerHandler {
  public:
    bool interactable = true;
    Handle<UIGraphic> checkGraphic;  // enabled while on
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // runs the listeners when the value changes
    void SetIsOnWithoutNotify(bool on);

    void Start() override { ShowState(); }

    std::uint32_t PointerEvents() const override { return kPointerClick; }
    void OnPointerClick(PointerEvent& e) override;

  private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace Engine
