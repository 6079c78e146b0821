#include "platform/ui/UIButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIGraphic.h"

namespace Engine {

bool UIButton::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

void UIButton::Click() {
    if (!IsInteractable()) return;
    if (clickGate && !clickGate(*this)) return;
    // A listener may add or clear listeners: walk by index and re-read the size.
    for (std::size_t i = 0; i < onClick.size(); ++i) {
        auto listener = onClick[i];
        if (listener) listener();
    }
}

bool UIButton::IsHovered() const {
    return UIEventSystem::HoveredObject() == &gameObject();
}

bool UIButton::HasFocus() const {
    return UIEventSystem::FocusShown() && UIEventSystem::FocusedObject() == &gameObject();
}

void UIButton::ApplyTint(bool groupInteractable) {
    const bool usable = interactable && groupInteractable;
    // The ring's own tint hides it, so showing it never changes the object tree mid-walk.
    if (UIGraphic* ring = focusRing.Get())
        ring->stateTint = usable && HasFocus() ? Color::White() : Color{1.0f, 1.0f, 1.0f, 0.0f};
    if (UIGraphic* label = caption.Get())
        label->stateTint = usable ? Color::White() : disabledCaptionTint;
    if (!targetGraphic.Object()) targetGraphic = GetComponent<UIGraphic>();
    UIGraphic* g = targetGraphic.Get();
    if (!g) return;
    if (!usable)
        g->stateTint = disabledColor;
    else if (pressed_)
        g->stateTint = pressedColor;
    else
        g->stateTint = IsHovered() || HasFocus() ? highlightedColor : normalColor;
}

UIFrame UIButton::PressedFrame(const UIFrame& f, float scale) {
    // the middle stays where it is: the pivot moves toward it as everything shrinks
    const Vec2 middle{f.min.x + f.size.x * 0.5f, f.min.y + f.size.y * 0.5f};
    UIFrame out = f;
    out.scale = {f.scale.x * scale, f.scale.y * scale};
    const Vec2 at = f.LocalToScreen(middle);
    out.origin = {at.x - middle.x * out.scale.x, at.y + middle.y * out.scale.y};
    return out;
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
