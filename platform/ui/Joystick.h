#pragma once
// An on-screen stick: a drag inside the joystick's rectangle moves the handle within the
// background and reports a direction, each axis -1..1 (y up), exactly 0 inside the dead zone.
// On release the values drop to zero at once and the handle re-centres 0.1 s later.
// A floating variant derives from it, moves the background to the touch in OnPointerDown and
// then calls this class's handlers.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvent.h"

namespace Engine {

class UIRect;

enum class AxisOptions : std::uint8_t { Both, Horizontal, Vertical };

class Joystick : public Component, public IPointerHandler {
  public:
    Handle<UIRect> background;  // the visible base, a child of the joystick's rectangle
    Handle<UIRect> handle;      // the knob, a child of the background
    float handleRange = 1.0f;   // how far the knob travels, in background radii
    float deadZone = 0.0f;      // deflection (0..1 of the radius) that still reads as zero
    AxisOptions axisOptions = AxisOptions::Both;
    // Snapped axes read -1, 0 or 1: with both axes free, by which of eight directions the
    // stick points.
    bool snapX = false;
    bool snapY = false;

    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    // A screen point as the background's anchored position, when the background is a child of
    // this rectangle anchored at one point.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screen) const;

    // lifecycle: centres the background's pivot and the handle
    void Start() override;

    // pointer events
    std::uint32_t PointerEvents() const override {
        return kPointerDown | kPointerUp | kPointerBeginDrag | kPointerDrag | kPointerEndDrag;
    }
    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;

    // Puts the handle back in the middle (scheduled by name after a release).
    void ResetHandleState();

  protected:
    // Applies the dead zone and keeps the deflection within the circle.
    virtual void HandleInput(float magnitude, Vec2 normalised);
    Vec2 input_{};

  private:
    float Snap(float value, AxisOptions axis) const;
};

}  // namespace Engine
