#pragma once
// The wheel of fortune's panel content: the wheel with its sixteen prize slices, the pointer,
// the spin button with its ready and waiting labels, and the result panel, all wired to a
// WofController.
#include "platform/math/Vec.h"

namespace Engine {
class Transform;
}

namespace Coilrush {

// The wheel card's size in layout units: it fits a landscape and a portrait screen alike.
inline constexpr Engine::Vec2 kWheelCardSize{490.0f, 500.0f};

// Builds the wheel inside `card` (a panel's card, kWheelCardSize or more). The wheel's
// controller is the card's last child, so the slices are live by the time it wakes.
void BuildWheelOfFortune(Engine::Transform& card);

}  // namespace Coilrush
