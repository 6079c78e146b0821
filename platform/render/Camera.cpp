/*
 * Keeps the enabled cameras in one list and converts between screen pixels and world units for an
 * orthographic view. OnEnable appends and OnDisable erases, so main() gives the camera that was
 * enabled earliest among those still on. Both conversions pass through coordinates from -1 to 1
 * across the view, scaled by HalfExtents.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace Engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

Camera* Camera::main() {
    auto& c = Cameras();
    return c.empty() ? nullptr : c.front();
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

Vec2 Camera::HalfExtents() const {
    float aspect = Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.0f;
    return {orthographicSize * aspect, orthographicSize};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Vec3 cam = transform().position();
    Vec2 half = HalfExtents();
    float nx = Screen::Width() > 0 ? s.x / float(Screen::Width()) * 2.0f - 1.0f : 0.0f;
    // Pixel y grows downwards and world y upwards, hence the flip: on a screen 200 pixels high, y
    // = 50 gives ny = 0.5.
    float ny = Screen::Height() > 0 ? 1.0f - s.y / float(Screen::Height()) * 2.0f : 0.0f;
    return {cam.x + nx * half.x, cam.y + ny * half.y, cam.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 cam = transform().position();
    Vec2 half = HalfExtents();
    float nx = half.x > 0 ? (w.x - cam.x) / half.x : 0.0f;
    float ny = half.y > 0 ? (w.y - cam.y) / half.y : 0.0f;
    return {(nx + 1.0f) * 0.5f * float(Screen::Width()),
            (1.0f - ny) * 0.5f * float(Screen::Height()), w.z - cam.z};
}

}  // namespace Engine
