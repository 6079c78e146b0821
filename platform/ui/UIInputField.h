#pragma once
// A single-line text entry. A press focuses it; typed text (Engine::Input::TextInput) is added
// up to characterLimit code points; Backspace deletes; Return, or a press anywhere else, ends
// the edit and runs onEndEdit; Escape puts the text back as it was and ends the edit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/PointerEvent.h"

namespace Engine {

class UIText;

class UIInputField : public Component, public IPointerHandler {
  public:
    std::string text;
    int characterLimit = 0;  // code points; 0 = no limit
    bool interactable = true;
    Handle<UIText> textComponent;  // shows the text (and the caret while editing)
    Handle<UIText> placeholder;    // shown while the text is empty and not being edited

    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (running onEndEdit) if it is being edited.
    void DeactivateInputField();
    // Changes the text without running the listeners.
    void SetTextWithoutNotify(std::string value);

    // Some field is being edited: keyboard shortcuts should stand back.
    static bool AnyFocused();

    // lifecycle
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // pointer events
    std::uint32_t PointerEvents() const override { return kPointerDown | kPointerClick; }
    void OnPointerDown(PointerEvent& e) override;

  private:
    void ApplyTypedText();
    void RefreshDisplay();
    void NotifyChanged();

    bool focused_ = false;
    std::uint64_t focusedFrame_ = 0;  // frame of the press that focused it or pressed it again
    std::string textBeforeEdit_;
    std::string shown_;
};

}  // namespace Engine
