/*
 * Keeps one shared record of the player's input, which backends, tests and scripts write and the
 * game reads through plain queries. Held state lasts until a release is reported, while pressed
 * and released marks, typed text and the focus flag pile up during a frame and are wiped together
 * by BeginFrame. The frame loop calls that last, so whatever arrives between two calls is seen by
 * one frame's updates. Nothing here takes a lock, so feeding and reading belong on one thread.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Count);
constexpr std::size_t kPadAxes = static_cast<std::size_t>(PadAxis::Count);
struct State {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mouse{};
    std::vector<Touch> touches;
    bool anyDown = false;
    bool focusLost = false;  // this frame
    std::string text;
    std::vector<TextEdit> edits;
    std::string composition;
    int compositionCursor = 0;
    bool textWanted = false;
    Vec2 textAreaTopLeft{}, textAreaSize{};
    std::array<bool, kPadButtons> padHeld{}, padDown{};
    std::array<float, kPadAxes> padAxis{};
    int pads = 0;
    // Meant for comparing two readings, not for counting actions: a first finger landing adds 2,
    // one for the touch and one for the mouse button it presses.
    std::uint64_t events = 0;  // every change the backend reported, since start
};
State& S() {
    // Built on first use, so input can be fed or read even while other globals are still being set
    // up.
    static State s;
    return s;
}
// Key::Count and anything beyond read as the never-pressed Unknown key.
std::size_t Idx(Key k) {
    auto i = static_cast<std::size_t>(k);
    return i < kKeys ? i : 0;
}
std::size_t PadIdx(PadButton b) {
    // The remainder only keeps the index inside the array; callers turn away Count and above
    // first, or such a value would alias a real button.
    return static_cast<std::size_t>(b) % kPadButtons;
}
std::size_t PadIdx(PadAxis a) {
    return static_cast<std::size_t>(a) % kPadAxes;
}
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
}  // namespace

bool Input::GetKey(Key k) {
    return S().held[Idx(k)];
}
bool Input::GetKeyDown(Key k) {
    return S().down[Idx(k)];
}
bool Input::GetKeyUp(Key k) {
    return S().up[Idx(k)];
}
bool Input::GetMouseButton(int b) {
    // The range check must come first, as the array access itself is unchecked.
    return ValidButton(b) && S().mouseHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().mouseDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && S().mouseUp[b];
}
Vec2 Input::MousePosition() {
    return S().mouse;
}
const std::vector<Touch>& Input::Touches() {
    // This is the live list, not a copy: a finger landing or BeginFrame can invalidate iterators
    // into it.
    return S().touches;
}
bool Input::AnyKeyDown() {
    return S().anyDown;
}
std::uint64_t Input::Events() {
    return S().events;
}
const std::string& Input::TextInput() {
    return S().text;
}
const std::vector<TextEdit>& Input::TextEdits() {
    return S().edits;
}
const std::string& Input::Composition() {
    return S().composition;
}
int Input::CompositionCursor() {
    return S().compositionCursor;
}
bool Input::TextInputWanted() {
    return S().textWanted;
}
void Input::TextInputArea(Vec2& topLeft, Vec2& size) {
    topLeft = S().textAreaTopLeft;
    size = S().textAreaSize;
}
bool Input::IsEditingKey(Key k) {
    switch (k) {
        case Key::Backspace:
        case Key::Delete:
        case Key::Left:
        case Key::Right:
        case Key::Home:
        case Key::End:
        case Key::Return:
        case Key::Escape:
            return true;
        default:
            return false;
    }
}

bool Input::GetPadButton(PadButton b) {
    return b < PadButton::Count && S().padHeld[PadIdx(b)];
}
bool Input::GetPadButtonDown(PadButton b) {
    return b < PadButton::Count && S().padDown[PadIdx(b)];
}
float Input::GetPadAxis(PadAxis a) {
    return a < PadAxis::Count ? S().padAxis[PadIdx(a)] : 0.0f;
}
int Input::PadCount() {
    return S().pads;
}

void Input::SetPadButton(PadButton b, bool isDown) {
    if (b >= PadButton::Count) return;
    State& s = S();
    const std::size_t i = PadIdx(b);
    // A repeated report of the same state stops here, so a button kept down gives one press mark,
    // not one per report.
    if (s.padHeld[i] == isDown) return;
    ++s.events;
    s.padHeld[i] = isDown;
    if (isDown) s.padDown[i] = s.anyDown = true;
}

void Input::SetPadAxis(PadAxis a, float value) {
    // A NaN would pass through the clamp and, being unequal to itself, count as a new event on
    // each report.
    if (a >= PadAxis::Count || std::isnan(value)) return;
    const bool trigger = a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger;
    float& axis = S().padAxis[PadIdx(a)];
    const float clamped = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    // Compared after clamping: a stick reported at 1.2 and then 1.5 is 1 both times and counts
    // once.
    if (axis != clamped) ++S().events;
    axis = clamped;
}

void Input::SetPadCount(int count) {
    State& s = S();
    s.pads = std::max(0, count);
    if (s.pads > 0) return;
    // Cleared directly, since no release report can be counted on from a pad that is gone;
    // otherwise a held button would stay held.
    s.padHeld.fill(false);
    s.padAxis.fill(0.0f);
}

void Input::BeginFrame() {
    State& s = S();
    s.padDown.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.anyDown = false;
    s.focusLost = false;
    s.text.clear();
    s.edits.clear();  // keeps its capacity: no allocation per frame once warm
    // Lifted fingers stay listed until here, so a tap that starts and ends within one frame is
    // still seen, with both flags set.
    std::erase_if(s.touches, [](const Touch& t) { return t.ended; });
    for (auto& t : s.touches) t.began = false;
}

void Input::SetKey(Key k, bool isDown) {
    State& s = S();
    std::size_t i = Idx(k);
    if (s.held[i] == isDown) return;
    ++s.events;
    s.held[i] = isDown;
    (isDown ? s.down : s.up)[i] = true;
    if (isDown) s.anyDown = true;
    if (isDown && IsEditingKey(k)) s.edits.push_back({k, {}});
}

void Input::RepeatKey(Key k) {
    // SetKey ignores a second press of a held key, so auto-repeat comes through here; it adds an
    // edit but no new press mark.
    if (!S().held[Idx(k)]) return;
    ++S().events;
    if (IsEditingKey(k)) S().edits.push_back({k, {}});
}

void Input::SetMouseButton(int b, bool isDown) {
    if (!ValidButton(b)) return;
    State& s = S();
    if (s.mouseHeld[b] == isDown) return;
    ++s.events;
    s.mouseHeld[b] = isDown;
    (isDown ? s.mouseDown : s.mouseUp)[b] = true;
    if (isDown) s.anyDown = true;
}

void Input::SetMousePosition(Vec2 p) {
    State& s = S();
    if (s.mouse.x != p.x || s.mouse.y != p.y) ++s.events;
    s.mouse = p;
}

// The first finger also drives the primary pointer, as phones do for single-touch UIs.
void Input::TouchDown(std::int64_t finger, Vec2 p) {
    State& s = S();
    // Worked out before the new touch is added, which would otherwise count as a finger already
    // down.
    bool first =
        std::none_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return !t.ended; });
    ++s.events;
    s.touches.push_back({finger, p, true, false});
    if (first) {
        s.mouse = p;
        SetMouseButton(0, true);
    }
}

void Input::TouchMove(std::int64_t finger, Vec2 p) {
    State& s = S();
    ++s.events;
    // Ended touches are skipped because they linger until BeginFrame, and a backend may reuse a
    // finger's id within the same frame.
    for (std::size_t i = 0; i < s.touches.size(); ++i)
        if (s.touches[i].fingerId == finger && !s.touches[i].ended) {
            s.touches[i].position = p;
            if (i == 0) s.mouse = p;
        }
}

void Input::TouchUp(std::int64_t finger, Vec2 p) {
    State& s = S();
    ++s.events;
    for (std::size_t i = 0; i < s.touches.size(); ++i)
        if (s.touches[i].fingerId == finger && !s.touches[i].ended) {
            s.touches[i].position = p;
            s.touches[i].ended = true;
            // Only the oldest listed touch releases the button: with two fingers down, lifting the
            // second leaves it held.
            if (i == 0) {
                s.mouse = p;
                SetMouseButton(0, false);
            }
        }
}

void Input::AddTextInput(std::string_view utf8) {
    if (utf8.empty()) return;
    State& s = S();
    ++s.events;
    s.text.append(utf8);
    // Kept in order with the editing keys: "ab", Backspace, "c" leaves "abc" in text, but
    // replaying the three edits gives "ac".
    s.edits.push_back({Key::Unknown, std::string(utf8)});
}
void Input::SetComposition(std::string_view utf8, int cursor) {
    State& s = S();
    ++s.events;
    s.composition.assign(utf8.data(), utf8.size());
    // The cursor counts bytes, so 9 in a 5-byte text becomes 5 and a negative one 0.
    s.compositionCursor = std::clamp(cursor, 0, static_cast<int>(utf8.size()));
}
void Input::SetTextInputWanted(bool wanted) {
    State& s = S();
    // Asking again for the current state must not wipe a composition in progress.
    if (s.textWanted == wanted) return;
    s.textWanted = wanted;
    s.composition.clear();
    s.compositionCursor = 0;
}
void Input::SetTextInputArea(Vec2 topLeft, Vec2 size) {
    S().textAreaTopLeft = topLeft;
    S().textAreaSize = size;
}

void Input::NoteFocusLost() {
    S().focusLost = true;
}

bool Input::FocusLost() {
    return S().focusLost;
}

void Input::Reset() {
    // The event count returns to 0 as well, so a count remembered from before no longer compares.
    S() = State{};
    isMobilePlatform = false;
}

}  // namespace Engine
