#include "game/presentation/CameraSnapshot.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace Coilrush {

// What the player sees: the drawing camera's world position (follow and shake together) and
// its view half-height.
void AddCameraSnapshot(nlohmann::json& root) {
    const Engine::Camera* cam = Engine::Camera::main();
    if (!cam) {
        root["camera"] = nullptr;
        return;
    }
    const Engine::Vec3 p = cam->transform().position();
    root["camera"] = {{"x", p.x}, {"y", p.y}, {"viewSize", cam->orthographicSize}};
}

}  // namespace Coilrush
