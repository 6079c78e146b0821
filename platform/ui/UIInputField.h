#pragma once
// A single-line text entry. A press focuses it and puts the caret at the end; typed text
// (Engine::Input's text edits, UTF-8) goes in at the caret, up to characterLimit code points;
// Backspace and Delete remove whole code points, held ones repeat; Left, Right, Home and End
// move the caret. Text an input method is still composing shows at the caret, underlined.
// Return, or a press anywhere else, ends the edit and runs onEndEdit; Escape puts the text
// back as it was and ends the edit. While it edits, the platform's text input is on (a phone
// shows its keyboard) through Engine::Input, never through the backend itself.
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
    // The caret, as a byte offset into text (always at a code point's start).
    int caretPosition() const { return static_cast<int>(caret_); }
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
    // Replays this frame's typing and editing keys in order; false once one ended the edit.
    bool ApplyEdits(bool& changed);
    void Insert(const std::string& typed, bool& changed);
    void RefreshDisplay();
    void NotifyChanged();

    bool focused_ = false;
    std::uint64_t focusedFrame_ = 0;  // frame of the press that focused it or pressed it again
    std::size_t caret_ = 0;
    double blinkFrom_ = 0.0;  // real time the caret last moved: it shows steadily while typing
    std::string textBeforeEdit_;
    std::string shown_;
};

}  // namespace Engine
