#pragma once
// Turns the mouse and touches into pointer events for interface widgets. The frame loop calls
// Process() once per frame, after input is read and before any component's Update. Each mouse
// button and each finger is its own pointer, so two widgets (a joystick and a button) can be
// held at once.
//
// The pointer hits the topmost raycast target under it (later canvases above earlier ones,
// later siblings above earlier ones, children above parents): a graphic with raycastTarget, or
// any rectangle with a pointer handler. A canvas group with blocksRaycasts off hides its
// subtree from the pointer, and so does one faded until nothing of it is drawn. A drag goes to the
// nearest handler taking drags; once it starts, a different handler that took the press gets its
// pointer-up and no click.
//
// The keyboard and game pads move a focus between the buttons that can be pressed now (those
// not covered by a panel): Tab and Shift+Tab step through them in drawing order, the arrow keys
// and the d-pad go to the nearest one that way, Enter or the pad's A click the focused one,
// and Escape or the pad's B click the topmost cancel button. With nothing reachable focused,
// the focus goes to the topmost default button (UIButton::isDefault), which Enter presses even
// while its ring is hidden. The mouse hovers a button; a press with the mouse or a finger hides
// the focus ring until the next key.
#include <cstdint>

#include "platform/math/Vec.h"
#include "platform/ui/PointerEvent.h"

namespace Engine {

class GameObject;

class UIEventSystem {
  public:
    // Hit-tests and sends this frame's pointer events. Call it once per frame.
    static void Process();
    // The pointer (kMouse*Pointer or a finger id) is over an interface raycast target, as laid
    // out in the last Process.
    static bool IsPointerOverUI(std::int64_t pointerId = kMouseLeftPointer);
    // The raycast target under a screen point (topmost), or null.
    static GameObject* HitTest(Vec2 screen);
    // Screen pixels a pressed pointer must move before a drag begins.
    static inline float dragThreshold = 10.0f;
    // The button object the mouse rests over, or null.
    static GameObject* HoveredObject();
    // The focused button object (null when none) and whether its ring shows.
    static GameObject* FocusedObject();
    static bool FocusShown();
    static void SetFocus(GameObject* button, bool shown = true);
    // Something steers with the arrow keys this frame (the snake): next frame they move no
    // focus. Asked again every frame, so it lapses by itself.
    static void ClaimArrowKeys();
    // Forgets pressed pointers and laid-out targets (engine reset, scene load).
    static void Reset();
};

}  // namespace Engine
