#pragma once
// The menu's daily arena card: a modal with the day's mode and twist, the day's best and the
// streak, and the button that plays the day's arena.
namespace Engine {
class Transform;
}

namespace Coilrush {

class DailyArenaCard;

DailyArenaCard& BuildDailyPanel(Engine::Transform& root);

}  // namespace Coilrush
