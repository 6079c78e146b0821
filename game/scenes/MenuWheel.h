#pragma once
// The wheel of fortune's panel content: the wheel with its sixteen prize slices, the pointer,
// the spin button with its ready and waiting labels, and the result panel, all wired to a
// WofController.
namespace Engine {
class Transform;
}

namespace Coilrush {

// Builds the wheel inside `card` (a panel's card, 640 x 700 layout units or more). The wheel's
// controller is the card's last child, so the slices are live by the time it wakes.
void BuildWheelOfFortune(Engine::Transform& card);

}  // namespace Coilrush
