/*
 * Turns the edits that Input collects each frame into changes of a UTF-8 string with a caret held
 * as a byte offset, and mirrors the result into a UIText. A press or ActivateInputField takes the
 * focus, which gFocused shares between fields so that a newly focused one ends the other's edit.
 * While focused, Update first decides whether the edit must end, then pulls the caret back into
 * the text, replays the edits through ApplyEdits and reports what changed. RefreshDisplay then
 * runs in either state, since text is public and may be set at any time.
 */
#include "platform/ui/UIInputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Utf8.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Engine {
namespace {
Handle<UIInputField> gFocused;  // one field edits at a time

// In UTF-8 the second and later bytes of a code point have the form 10xxxxxx; masking with 0xC0
// keeps the two top bits. The cast avoids sign extension where char is signed.
bool Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that start a code point, so "é" (two bytes) adds one.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (char c : s) n += !Continuation(c);
    return n;
}

// The start of the code point before / after the one at i.
std::size_t PrevCodePoint(const std::string& s, std::size_t i) {
    // The index steps back before the byte is tested, so even a caret at the end of the text is
    // never read past. With "é" and i = 2, byte 1 is a continuation, byte 0 is not, and the result
    // is 0. At 0 it stays 0.
    while (i > 0 && Continuation(s[--i])) {
    }
    return i;
}
std::size_t NextCodePoint(const std::string& s, std::size_t i) {
    if (i < s.size()) ++i;
    while (i < s.size() && Continuation(s[i])) ++i;
    return i;
}

void Run(const std::vector<std::function<void(const std::string&)>>& listeners,
         const std::string& value) {
    // A listener may change the list or the text: walk by index, hand each a copy.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        // The function object is copied too: if the listener adds to the list, the vector may
        // reallocate and destroy the element while it is running.
        auto listener = listeners[i];
        const std::string copy = value;
        if (listener) listener(copy);
    }
}
}  // namespace

bool UIInputField::AnyFocused() {
    return gFocused.Get() != nullptr;
}

// The other field is ended before this one asks for text input, because ending it turns text input
// off; the reverse order would leave this field focused without a keyboard. A field that is
// already focused returns early, so a second press neither moves the caret nor replaces the text
// Escape goes back to.
void UIInputField::ActivateInputField() {
    if (focused_ || !interactable || !GroupsAllowInteraction(gameObject())) return;
    if (UIInputField* other = gFocused.Get(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    focusedFrame_ = Time::frameCount;
    textBeforeEdit_ = text;
    caret_ = text.size();
    blinkFrom_ = Time::unscaledTime;
    gFocused = this;
    Input::SetTextInputWanted(true);
    RefreshDisplay();
}

// The focus is given up before the listeners run, so one that calls this again returns at once,
// and one that focuses another field does not have its text input switched off afterwards.
void UIInputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (gFocused.Get() == this) gFocused.Reset();
    Input::SetTextInputWanted(false);
    RefreshDisplay();
    Run(onEndEdit, text);
}

// The caret is left alone here: RefreshDisplay limits it to the new length for display, and the
// next focused Update corrects it before any edit uses it.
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
    // Recorded even when the field already has the focus. Update compares it with the current
    // frame, and without it would take this very press for one elsewhere and end the edit.
    focusedFrame_ = Time::frameCount;
    ActivateInputField();
}

void UIInputField::NotifyChanged() {
    Run(onValueChanged, text);
}

// Inserts the printable code points of typed one at a time, moving the caret past each. DecodeUtf8
// advances i, which is what lets the skipped ones continue without looping forever. At the limit
// the rest is dropped: with a limit of 5 and "abcd" present, typing "xy" adds just the "x".
void UIInputField::Insert(const std::string& typed, bool& changed) {
    std::size_t count = CodePoints(text);
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t begin = i;
        const char32_t cp = DecodeUtf8(typed, i);
        if (cp == kReplacementChar || cp < 0x20 || cp == 0x7F) continue;  // not printable
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        text.insert(caret_, typed, begin, i - begin);
        caret_ += i - begin;
        ++count;
        changed = true;
    }
}

// changed gathers edits not yet reported. The two keys that end the edit report them here and
// clear the flag, so that onValueChanged comes before onEndEdit and Update does not report again.
bool UIInputField::ApplyEdits(bool& changed) {
    // While an input method composes, the editing keys are its own.
    const bool composing = !Input::Composition().empty();
    for (const TextEdit& edit : Input::TextEdits()) {
        const std::size_t caretWas = caret_;
        switch (edit.key) {
            case Key::Unknown:
                Insert(edit.text, changed);
                break;
            case Key::Return:
                if (composing) break;
                if (changed) NotifyChanged();
                changed = false;
                DeactivateInputField();
                return false;
            case Key::Escape: {
                if (composing) break;
                // Edits from earlier frames were already reported, so changed alone is not enough:
                // if "ab" became "abc" a frame ago, the listeners must still hear that the text is
                // "ab" again.
                changed = changed || text != textBeforeEdit_;
                text = textBeforeEdit_;
                if (changed) NotifyChanged();
                changed = false;
                DeactivateInputField();
                return false;
            }
            case Key::Backspace:
                if (composing || caret_ == 0) break;
                caret_ = PrevCodePoint(text, caret_);
                // caretWas is the old caret, so the gap between the two is the whole code point:
                // for "aé" the caret goes from 3 to 1 and two bytes are erased.
                text.erase(caret_, caretWas - caret_);
                changed = true;
                break;
            case Key::Delete:
                if (composing || caret_ >= text.size()) break;
                text.erase(caret_, NextCodePoint(text, caret_) - caret_);
                changed = true;
                break;
            case Key::Left:
                if (!composing) caret_ = PrevCodePoint(text, caret_);
                break;
            case Key::Right:
                if (!composing) caret_ = NextCodePoint(text, caret_);
                break;
            case Key::Home:
                if (!composing) caret_ = 0;
                break;
            case Key::End:
                if (!composing) caret_ = text.size();
                break;
            default:
                break;
        }
        // Typed text restarts the blink even when nothing was inserted, for example at the
        // character limit.
        if (caret_ != caretWas || edit.key == Key::Unknown) blinkFrom_ = Time::unscaledTime;
    }
    return true;
}

void UIInputField::Update() {
    if (focused_) {
        // The frame that focused the field is left out, as the button or touch that did it still
        // counts as just pressed.
        const bool pressedElsewhere = focusedFrame_ != Time::frameCount &&
                                      (Input::GetMouseButtonDown(0) ||
                                       std::any_of(Input::Touches().begin(), Input::Touches().end(),
                                                   [](const Touch& t) { return t.began; }));
        if (!interactable || !GroupsAllowInteraction(gameObject()) || pressedElsewhere) {
            DeactivateInputField();
        } else {
            // The text may have been set from outside: keep the caret on a code point inside it.
            caret_ = std::min(caret_, text.size());
            while (caret_ > 0 && caret_ < text.size() && Continuation(text[caret_])) --caret_;
            bool changed = false;
            // Several edits in one frame give a single notification with the final text.
            if (ApplyEdits(changed) && changed) NotifyChanged();
        }
        // Tested again because an edit key or a listener may have ended the edit just above.
        if (focused_)
            if (const UIRect* rect = GetComponent<UIRect>()) {
                const Rect r = rect->ComputeFrame().ScreenRect();
                Input::SetTextInputArea({r.x, r.y}, {r.w, r.h});
            }
    }
    RefreshDisplay();
}

// Builds the shown string apart from text, so an unfinished composition never enters the value.
// With text "abcd", caret 2 and "xy" being composed with its cursor at 1, it shows "abxycd", puts
// the caret at 3 and underlines bytes 2 to 4.
void UIInputField::RefreshDisplay() {
    if (UIText* shown = textComponent.Get()) {
        if (focused_) {
            // What is being composed shows at the caret, as part of the text until committed.
            const std::string& composing = Input::Composition();
            const std::size_t at = std::min(caret_, text.size());
            shown_.assign(text, 0, at);
            shown_ += composing;
            shown_.append(text, at);
            shown->caretIndex = static_cast<int>(at) + Input::CompositionCursor();
            shown->underlineFrom = static_cast<int>(at);
            shown->underlineTo = static_cast<int>(at + composing.size());
            // The caret blinks in real time, twice a second.
            shown->caretShown = std::fmod(Time::unscaledTime - blinkFrom_, 1.0) < 0.5;
        } else {
            shown_ = text;
            // A negative index tells UIText that nothing is being edited, which also resets its
            // scroll.
            shown->caretIndex = -1;
            shown->underlineFrom = shown->underlineTo = 0;
        }
        if (shown->text != shown_) shown->text = shown_;
    }
    if (UIText* hint = placeholder.Get()) {
        const bool show = text.empty() && !focused_;
        if (hint->enabled() != show) hint->SetEnabled(show);
    }
}

}  // namespace Engine
