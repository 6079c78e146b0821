#pragma once
// Pointer notifications from the interface event system: what a widget receives when a mouse
// button or a finger presses, drags and lifts over it.
#include <cstdint>

#include "platform/math/Vec.h"

namespace Engine {

// Mouse pointers use these ids (one per button, sharing the cursor); a finger uses its own id.
constexpr std::int64_t kMouseLeftPointer = -1;
constexpr std::int64_t kMouseRightPointer = -2;
constexpr std::int64_t kMouseMiddlePointer = -3;

struct PointerEvent {
    Vec2 position;       // screen pixels, origin top-left
    Vec2 delta;          // movement since the last event of this pointer, screen pixels
    Vec2 pressPosition;  // where the press began
    int button = 0;      // 0 primary (left mouse or a finger), 1 right, 2 middle
    std::int64_t pointerId = kMouseLeftPointer;
};

enum PointerEventBits : std::uint32_t {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerBeginDrag = 1u << 3,
    kPointerDrag = 1u << 4,
    kPointerEndDrag = 1u << 5,
    kPointerAll = 0x3Fu,
};

// A component that takes pointer events. Each event goes to the nearest object, from the one
// under the pointer up through its parents, that has a handler accepting that event: a button
// on a swipe page takes the press while the page behind it takes the drag.
class IPointerHandler {
  public:
    virtual ~IPointerHandler() = default;

    // Which events this handler takes (kPointer* bits).
    virtual std::uint32_t PointerEvents() const { return kPointerAll; }
    // A drag starts only after the pointer moved a few pixels, so a shaky tap stays a click;
    // controls that follow the finger from the first pixel return false.
    virtual bool UsesDragThreshold() const { return true; }

    // The pointer pressed over this object.
    virtual void OnPointerDown(PointerEvent& /*e*/) {}
    // The pointer that pressed here lifted, wherever it is now.
    virtual void OnPointerUp(PointerEvent& /*e*/) {}
    // Pressed and lifted over this object without a drag handed elsewhere.
    virtual void OnPointerClick(PointerEvent& /*e*/) {}
    virtual void OnBeginDrag(PointerEvent& /*e*/) {}
    virtual void OnDrag(PointerEvent& /*e*/) {}
    virtual void OnEndDrag(PointerEvent& /*e*/) {}
};

}  // namespace Engine
