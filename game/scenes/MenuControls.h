#pragma once
// The settings' "Controls & sound" page, built in code for the menu scene.
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Coilrush {

class ControlsPanel;

// Builds the page (closed) under the menu's canvas and returns its controller.
ControlsPanel* BuildControlsPanel(Engine::Transform& root);

}  // namespace Coilrush
