#pragma once
// What the player is doing this frame: keys and buttons held, pressed and released, the pointer
// and touches. Backends feed it; the game only reads it. Tests and scripted input feed it too.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace Engine {

enum class Key : std::uint8_t {
    Unknown,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    KeypadPlus,
    KeypadMinus,
    Left,
    Right,
    Up,
    Down,
    LeftAlt,
    RightAlt,
    LeftShift,
    RightShift,
    F11,
    Delete,
    Home,
    End,
    Count
};

// One step of text editing, in the order the player made them: typed text, or a press or an
// auto-repeat of an editing key (Backspace, Delete, Left, Right, Home, End, Return, Escape).
struct TextEdit {
    Key key = Key::Unknown;  // Unknown: text
    std::string text;        // UTF-8
};

// The buttons and axes of a game controller, in the usual layout: A below, B to the right.
enum class PadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};
enum class PadAxis : std::uint8_t {
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
    Count
};

struct Touch {
    std::int64_t fingerId = 0;
    Vec2 position;  // screen pixels, origin top-left
    bool began = false;
    bool ended = false;
};

class Input {
  public:
    // queries
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    // Button 0 is the primary (left mouse or first touch), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();  // screen pixels, origin top-left
    static const std::vector<Touch>& Touches();
    static bool AnyKeyDown();
    // How many changes of any input (a key, a button, the pointer, a finger, a pad, typed text)
    // have arrived since start: a count that stands still means an idle player.
    static std::uint64_t Events();
    // Text typed this frame (UTF-8), for a focused input field.
    static const std::string& TextInput();
    // This frame's typing and editing keys, in order (an input field replays them).
    static const std::vector<TextEdit>& TextEdits();
    // Text an input method is still composing (shown in the field, not yet typed), and the
    // cursor in it, in bytes. It lasts until the method commits or drops it.
    static const std::string& Composition();
    static int CompositionCursor();
    // An input field is taking typed text; a backend raises the on-screen keyboard and turns
    // the platform's text input on just then.
    static bool TextInputWanted();
    // Where the field being edited lies on screen (pixels), for the input method's window.
    static void TextInputArea(Vec2& topLeft, Vec2& size);
    static bool IsEditingKey(Key k);
    // The window lost focus or was minimised, or the app went to the background, this frame.
    static bool FocusLost();
    // Game controllers, all read as one: a button is held while any pad holds it. Sticks read
    // -1..1 with y down as the pad reports it; triggers 0..1. Nothing reads non-zero while no
    // pad is connected.
    static bool GetPadButton(PadButton b);
    static bool GetPadButtonDown(PadButton b);
    static float GetPadAxis(PadAxis a);
    static int PadCount();

    // feeding, by backends, tests and scripted input
    static void BeginFrame();  // clears this frame's pressed/released marks
    static void SetKey(Key k, bool down);
    // A key held long enough to repeat: an editing key edits again.
    static void RepeatKey(Key k);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vec2 screen);
    static void TouchDown(std::int64_t finger, Vec2 screen);
    static void TouchMove(std::int64_t finger, Vec2 screen);
    static void TouchUp(std::int64_t finger, Vec2 screen);
    static void AddTextInput(std::string_view utf8);
    static void SetComposition(std::string_view utf8, int cursor);
    // Wanting text input starts a fresh composition either way.
    static void SetTextInputWanted(bool wanted);
    static void SetTextInputArea(Vec2 topLeft, Vec2 size);
    static void NoteFocusLost();
    static void SetPadButton(PadButton b, bool down);
    static void SetPadAxis(PadAxis a, float value);  // clamped to its range
    // A pad came or went; the last one gone lets go of every button and axis.
    static void SetPadCount(int count);
    static void Reset();

    // The device is a phone or tablet (touch control); backends set it, --touch forces it.
    static inline bool isMobilePlatform = false;
};

}  // namespace Engine
