#pragma once
// A pressable interface button: a primary-button press and release over it runs onClick, in
// the order the listeners were added. It tints its target graphic for the normal, pressed and
// disabled looks; sounds are the listeners' business.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvent.h"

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
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic to tint; the graphic on this object when not set.
    Handle<UIGraphic> targetGraphic;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick.clear(); }

    // The button's own flag and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // Runs the listeners as a click would (when interactable).
    void Click();

    // Sets the target graphic's tint for the current state; groupInteractable is the canvas
    // groups' verdict, known to the draw pass that calls this.
    void ApplyTint(bool groupInteractable);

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
