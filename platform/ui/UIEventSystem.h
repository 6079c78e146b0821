#pragma once
// Turns the mouse and touches into pointer events for interface widgets. The frame loop calls
// Process() once per frame, after input is read and before any component's Update. Each mouse
// button and each finger is its own pointer, so two widgets (a joystick and a button) can be
// held at once.
//
// The pointer hits the topmost raycast target under it (later canvases above earlier ones,
// later siblings above earlier ones, children above parents): a graphic with raycastTarget, or
// any rectangle with a pointer handler. A canvas group with blocksRaycasts off hides its
// subtree from the pointer. A drag goes to the nearest handler taking drags; once it starts,
// a different handler that took the press gets its pointer-up and no click.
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
    // Forgets pressed pointers and laid-out targets (engine reset, scene load).
    static void Reset();
};

}  // namespace Engine
