#pragma once
// Where a laid-out interface rectangle sits on screen. Layout units are the canvas's reference
// units with y pointing up, as interface layouts are written; the frame maps them to screen
// pixels (origin top-left, y down). No rotation: a frame is an offset and a per-axis scale.
#include <algorithm>

#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"

namespace Engine {

struct UIFrame {
    Vec2 origin;             // the rectangle's pivot, in screen pixels
    Vec2 scale{1.0f, 1.0f};  // screen pixels per layout unit (canvas scale x local scales)
    Vec2 min;                // lower-left corner, layout units relative to the pivot
    Vec2 size;               // layout units
    // The part of the screen that can show, in screen pixels: drawing may skip what lies
    // outside it. Empty: no limit.
    Rect view;

    Vec2 LocalToScreen(Vec2 local) const {
        return {origin.x + local.x * scale.x, origin.y - local.y * scale.y};
    }
    Vec2 ScreenToLocal(Vec2 screen) const {
        const float sx = scale.x != 0.0f ? scale.x : 1e-6f;
        const float sy = scale.y != 0.0f ? scale.y : 1e-6f;
        return {(screen.x - origin.x) / sx, (origin.y - screen.y) / sy};
    }
    // The rectangle in screen pixels; a negative size (anchors past each other) counts as empty.
    Rect ScreenRect() const {
        const Vec2 topLeft = LocalToScreen({min.x, min.y + size.y});
        return {topLeft.x, topLeft.y, std::max(0.0f, size.x * scale.x),
                std::max(0.0f, size.y * scale.y)};
    }
};

}  // namespace Engine
