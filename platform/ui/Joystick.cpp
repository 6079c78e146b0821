/*
 * Turns a drag into a stick direction and moves the knob to match. Press and drag share one path:
 * OnDrag measures the pointer against the background's frame, HandleInput applies the dead zone
 * and the unit circle, and the result in input_ places the knob and feeds the axis getters.
 * Release clears input_ at once but leaves the knob to a delayed call.
 */
#include "platform/ui/Joystick.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/MathUtil.h"
#include "platform/ui/UIRect.h"

namespace Engine {

float Joystick::Horizontal() const {
    return snapX ? Snap(input_.x, AxisOptions::Horizontal) : input_.x;
}
float Joystick::Vertical() const {
    return snapY ? Snap(input_.y, AxisOptions::Vertical) : input_.y;
}

void Joystick::Start() {
    handleRange = std::fabs(handleRange);
    deadZone = Clamp01(std::fabs(deadZone));
    const Vec2 centre{0.5f, 0.5f};
    if (UIRect* bg = background.Get()) bg->pivot = centre;
    if (UIRect* knob = handle.Get()) {
        knob->SetAnchors(centre, centre);
        knob->pivot = centre;
        knob->anchoredPosition = {};
    }
}

void Joystick::OnPointerDown(PointerEvent& e) {
    CancelInvoke("ResetHandleState");  // a quick second touch must not be re-centred under it
    OnDrag(e);
}

void Joystick::OnDrag(PointerEvent& e) {
    UIRect* bg = background.Get();
    if (!bg) return;
    const UIFrame f = bg->ComputeFrame();
    const Vec2 radius = f.size * 0.5f;  // background layout units
    const Vec2 radiusPx{radius.x * f.scale.x, radius.y * f.scale.y};
    if (radiusPx.x <= 0.0f || radiusPx.y <= 0.0f) return;
    const Vec2 centre = f.LocalToScreen({f.min.x + radius.x, f.min.y + radius.y});
    // Deflection in radii, with y flipped because screen y grows downward: a centre at (100, 100),
    // a radius of 50 and a touch at (125, 75) give (0.5, 0.5).
    input_ = {(e.position.x - centre.x) / radiusPx.x, (centre.y - e.position.y) / radiusPx.y};
    // A locked axis is dropped before the length is taken, so movement along it cannot lift the
    // stick out of the dead zone.
    if (axisOptions == AxisOptions::Horizontal) input_.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) input_.x = 0.0f;
    const float magnitude = input_.Length();
    HandleInput(magnitude, magnitude > 0.0f ? input_ / magnitude : Vec2{});
    if (UIRect* knob = handle.Get())
        knob->anchoredPosition = {input_.x * radius.x * handleRange,
                                  input_.y * radius.y * handleRange};
}

void Joystick::HandleInput(float magnitude, Vec2 normalised) {
    // A deflection equal to the dead zone still reads as zero; beyond the circle only the
    // direction is kept.
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) input_ = normalised;
    } else {
        input_ = {};
    }
}

void Joystick::OnPointerUp(PointerEvent&) {
    input_ = {};
    Invoke("ResetHandleState", &Joystick::ResetHandleState, 0.1f);
}

void Joystick::ResetHandleState() {
    if (UIRect* knob = handle.Get()) knob->anchoredPosition = {};
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screen) const {
    const UIRect* base = GetComponent<UIRect>();
    const UIRect* bg = background.Get();
    if (!base || !bg) return {};
    Vec2 local;
    if (!base->ScreenPointToLocal(screen, local)) return {};
    const Vec2 size = base->Size();
    return {local.x - bg->anchorMax.x * size.x + base->pivot.x * size.x,
            local.y - bg->anchorMax.y * size.y + base->pivot.y * size.y};
}

float Joystick::Snap(float value, AxisOptions axis) const {
    if (value == 0.0f) return 0.0f;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // Angle from straight up, 0..180 degrees.
    const float len = input_.Length();
    const float angle =
        len > 0.0f ? std::acos(Clamp(input_.y / len, -1.0f, 1.0f)) * kRad2Deg : 0.0f;
    // Each axis is silent within 22.5 degrees of the other one. Input (0.3, 0.9) lies about 18
    // degrees from up, so horizontal reads 0 and vertical 1; at 45 degrees both read full.
    if (axis == AxisOptions::Horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
    return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
}

}  // namespace Engine
