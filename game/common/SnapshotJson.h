#pragma once
// The JSON helpers of the run snapshot (--state-json). Each folder adds its own part in a
// header of its own (MatchSnapshot.h, SnakesSnapshot.h, ...); game/scenes/StateSnapshot.cpp
// puts the parts together.
#include <nlohmann/json.hpp>

#include "platform/math/Vec.h"

namespace Coilrush {

// {x, y} of a point on the arena plane.
inline nlohmann::json PointJson(Engine::Vec3 p) {
    return {{"x", p.x}, {"y", p.y}};
}

}  // namespace Coilrush
