#pragma once
// The menu's statistics page, built in code (closed) for the menu scene.
namespace Engine {
class Transform;
}  // namespace Engine

namespace Coilrush {

class StatsPanel;

// Builds the page under the menu's canvas and returns its controller.
StatsPanel* BuildStatsPanel(Engine::Transform& root);

}  // namespace Coilrush
