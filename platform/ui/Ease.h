#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; back and elastic curves
// overshoot in between).
#include <cstdint>
#include <functional>

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    OutBounce,
};

// A curve of the scene's own (progress in, value out), used in place of a named ease.
using EaseCurve = std::function<float(float)>;

float Evaluate(Ease ease, float t);

}  // namespace Engine
