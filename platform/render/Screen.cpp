#include "platform/render/Screen.h"

#include <cmath>

namespace Engine {

void Screen::SetSafeInsets(ScreenInsets points) {
    // Half the screen in points: an inset past it would leave nothing to lay out in.
    const float halfW = static_cast<float>(width_) * 0.5f / pixelsPerPoint_;
    const float halfH = static_cast<float>(height_) * 0.5f / pixelsPerPoint_;
    const auto sane = [](float v, float limit) {
        return std::isfinite(v) && v > 0.0f && v <= limit ? v : 0.0f;
    };
    insets_ = {sane(points.left, halfW), sane(points.top, halfH), sane(points.right, halfW),
               sane(points.bottom, halfH)};
}

}  // namespace Engine
