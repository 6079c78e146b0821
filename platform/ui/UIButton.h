#pragma once
// A pressable interface button: a primary-button press and release over it runs onClick, in
// the order the listeners were added. It tints its target graphic for the normal, hovered,
// pressed and disabled looks, and shows its focus ring while the keyboard or a game pad has
// moved the focus onto it (Enter or the pad's A then clicks it); sounds are the listeners'
// business.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UIFrame.h"

namespace Engine {

class UIGraphic;

class UIButton : public Component, public IPointerHandler {
  public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    // The name of the public method the click calls ("LoadMenu", "DisplayHelpPanel"), so a
    // scripted click or a log can name the button by what it does. Empty when it says nothing.
    std::string clickMethod;

    Color normalColor = Color::White();
    Color highlightedColor{1.14f, 1.14f, 1.14f, 1.0f};  // the mouse is over it
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // How big the button looks while pressed (about its middle), with what it holds.
    float pressedScale = 0.94f;
    // The graphic to tint; the graphic on this object when not set.
    Handle<UIGraphic> targetGraphic;
    // Drawn only while the button has the focus; none when not set.
    Handle<UIGraphic> focusRing;
    // The button's label, faded with it while it cannot be pressed (a bright caption on a
    // dimmed button still reads as pressable); none when not set.
    Handle<UIGraphic> caption;
    Color disabledCaptionTint{1.0f, 1.0f, 1.0f, 0.45f};
    // Escape or the pad's B press the topmost visible cancel button: a panel's close button.
    bool isCancel = false;
    // Where the keyboard and pad focus rests when a screen or panel opens: with nothing (else)
    // focused, the topmost default button a press could reach takes the focus, so Enter or the
    // pad's A press it at once.
    bool isDefault = false;

    // Asked before every click runs (null: every click runs): a match's recorder notes the
    // player's presses here, and a replay refuses the viewer's presses on the replayed arena.
    using ClickGate = bool (*)(const UIButton& button);
    static inline ClickGate clickGate = nullptr;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick.clear(); }

    // The button's own flag and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The mouse pointer rests over it (touches never hover).
    bool IsHovered() const;
    // The keyboard or pad focus is on it and shown.
    bool HasFocus() const;
    // Runs the listeners as a click would (when interactable and the gate lets it).
    void Click();

    // Sets the target graphic's tint for the current state; groupInteractable is the canvas
    // groups' verdict, known to the draw pass that calls this.
    void ApplyTint(bool groupInteractable);

    // A frame shrunk to `scale` about its middle: how a pressed button is drawn.
    static UIFrame PressedFrame(const UIFrame& f, float scale);

    // pointer events
    std::uint32_t PointerEvents() const override {
        return kPointerDown | kPointerUp | kPointerClick;
    }
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerClick(PointerEvent& e) override;

    void OnDisable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace Engine
