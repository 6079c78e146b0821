#include "platform/ui/UIInputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Utf8.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIText.h"

namespace Engine {
namespace {
Handle<UIInputField> gFocused;  // one field edits at a time

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

void Run(const std::vector<std::function<void(const std::string&)>>& listeners,
         const std::string& value) {
    // A listener may change the list or the text: walk by index, hand each a copy.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        auto listener = listeners[i];
        const std::string copy = value;
        if (listener) listener(copy);
    }
}
}  // namespace

bool UIInputField::AnyFocused() {
    return gFocused.Get() != nullptr;
}

void UIInputField::ActivateInputField() {
    if (focused_ || !interactable || !GroupsAllowInteraction(gameObject())) return;
    if (UIInputField* other = gFocused.Get(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    focusedFrame_ = Time::frameCount;
    textBeforeEdit_ = text;
    gFocused = this;
    Input::SetTextInputWanted(true);
    RefreshDisplay();
}

void UIInputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (gFocused.Get() == this) gFocused.Reset();
    Input::SetTextInputWanted(false);
    RefreshDisplay();
    Run(onEndEdit, text);
}

void UIInputField::SetTextWithoutNotify(std::string value) {
    text = std::move(value);
    RefreshDisplay();
}

void UIInputField::Start() {
    RefreshDisplay();
}

void UIInputField::OnDisable() {
    DeactivateInputField();
}

void UIInputField::OnPointerDown(PointerEvent& e) {
    if (e.button != 0) return;
    focusedFrame_ = Time::frameCount;
    ActivateInputField();
}

void UIInputField::NotifyChanged() {
    Run(onValueChanged, text);
}

void UIInputField::ApplyTypedText() {
    bool changed = false;
    if (Input::GetKeyDown(Key::Backspace) && !text.empty()) {
        PopCodePoint(text);
        changed = true;
    }
    const std::string& typed = Input::TextInput();
    std::size_t count = CodePoints(text);
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t begin = i;
        const char32_t cp = DecodeUtf8(typed, i);
        if (cp == kReplacementChar || cp < 0x20 || cp == 0x7F) continue;  // not printable
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        text.append(typed, begin, i - begin);
        ++count;
        changed = true;
    }
    if (changed) NotifyChanged();
}

void UIInputField::Update() {
    if (focused_) {
        const bool pressedElsewhere = focusedFrame_ != Time::frameCount &&
                                      (Input::GetMouseButtonDown(0) ||
                                       std::any_of(Input::Touches().begin(), Input::Touches().end(),
                                                   [](const Touch& t) { return t.began; }));
        if (!interactable || !GroupsAllowInteraction(gameObject()) || pressedElsewhere) {
            DeactivateInputField();
        } else if (Input::GetKeyDown(Key::Escape)) {
            const bool changed = text != textBeforeEdit_;
            text = textBeforeEdit_;
            if (changed) NotifyChanged();
            DeactivateInputField();
        } else {
            ApplyTypedText();
            if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
        }
    }
    RefreshDisplay();
}

void UIInputField::RefreshDisplay() {
    if (UIText* shown = textComponent.Get()) {
        shown_ = text;
        // The caret blinks in real time, twice a second.
        if (focused_ && std::fmod(Time::unscaledTime, 1.0) < 0.5) shown_ += '|';
        if (shown->text != shown_) shown->text = shown_;
    }
    if (UIText* hint = placeholder.Get()) {
        const bool show = text.empty() && !focused_;
        if (hint->enabled() != show) hint->SetEnabled(show);
    }
}

}  // namespace Engine
