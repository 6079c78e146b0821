#include "platform/ui/UIButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIGraphic.h"

namespace Engine {

bool UIButton::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

void UIButton::Click() {
    if (!IsInteractable()) return;
    // A listener may add or clear listeners: walk by index and re-read the size.
    for (std::size_t i = 0; i < onClick.size(); ++i) {
        auto listener = onClick[i];
        if (listener) listener();
    }
}

void UIButton::ApplyTint(bool groupInteractable) {
    if (!targetGraphic.Object()) targetGraphic = GetComponent<UIGraphic>();
    UIGraphic* g = targetGraphic.Get();
    if (!g) return;
    if (!interactable || !groupInteractable)
        g->stateTint = disabledColor;
    else
        g->stateTint = pressed_ ? pressedColor : normalColor;
}

void UIButton::OnPointerDown(PointerEvent& e) {
    if (e.button != 0) return;
    pressed_ = true;
}

void UIButton::OnPointerUp(PointerEvent& e) {
    if (e.button != 0) return;
    pressed_ = false;
}

void UIButton::OnPointerClick(PointerEvent& e) {
    if (e.button != 0) return;
    Click();
}

}  // namespace Engine
