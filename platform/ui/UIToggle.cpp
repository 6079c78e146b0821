/*
 * Turns a press of button 0 into a new on/off value, shows it on the check graphic, then tells the
 * listeners.
 */
#include "platform/ui/UIToggle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIGraphic.h"

namespace Engine {

void UIToggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Indexed, and run through a copy, so a listener may change the list while it runs.
    for (std::size_t i = 0; i < onValueChanged.size(); ++i) {
        auto listener = onValueChanged[i];
        if (listener) listener(isOn_);
    }
}

void UIToggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void UIToggle::ShowState() {
    if (UIGraphic* check = checkGraphic.Get(); check && check->enabled() != isOn_)
        check->SetEnabled(isOn_);
}

void UIToggle::OnPointerClick(PointerEvent& e) {
    if (e.button != 0 || !interactable || !GroupsAllowInteraction(gameObject())) return;
    SetIsOn(!isOn_);
}

}  // namespace Engine
