#include "game/scenes/MenuBackdrop.h"

#include <array>
#include <cmath>

#include "game/scenes/SkinArt.h"
#include "game/scenes/UiKit.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kViewHalfHeight = 6.0f;  // world units the camera shows above its middle
constexpr float kCameraDepth = -10.0f;
constexpr int kParts = 14;
constexpr float kPartLag = 0.42f;  // seconds of path between one part and the next
constexpr float kPartScale = 0.56f;
constexpr float kCrossing = 70.0f;  // seconds for one loop of the path

// The snake's head follows a slow closed curve that fills most of the screen; each part is
// where the head was a moment earlier, so the body keeps to the head's path.
class MenuRoamer : public Engine::Component {
  public:
    std::array<Engine::ObjectRef, kParts + 1> parts;  // the head first
    Engine::Handle<Engine::Camera> camera;

    void Update() override {
        const float t = Engine::Time::TimeSinceLevelLoad();
        const float w = static_cast<float>(Engine::Screen::Width());
        const float h = static_cast<float>(Engine::Screen::Height());
        // the shorter side shows twice kViewHalfHeight, so the snake is the same size to the
        // eye on a phone held either way
        const float halfW = w >= h ? kViewHalfHeight * w / h : kViewHalfHeight;
        const float halfH = w >= h ? kViewHalfHeight : kViewHalfHeight * h / w;
        if (Engine::Camera* cam = camera.Get()) cam->orthographicSize = halfH;
        const float rx = halfW * 0.78f, ry = halfH * 0.72f;
        for (int i = 0; i <= kParts; ++i) {
            Engine::GameObject* part = parts[static_cast<std::size_t>(i)].Get();
            if (!part) continue;
            const float at = t - kPartLag * static_cast<float>(i);
            const Engine::Vec2 p = PathAt(at, rx, ry);
            part->transform.localPosition.x = p.x;
            part->transform.localPosition.y = p.y;
            if (i == 0) {
                const Engine::Vec2 ahead = PathAt(at + 0.05f, rx, ry);
                part->transform.localRotationZ =
                    std::atan2(ahead.y - p.y, ahead.x - p.x) * 57.2957795f;
            }
        }
    }

  private:
    static Engine::Vec2 PathAt(float t, float rx, float ry) {
        const float w = 6.2831853f / kCrossing;
        return {rx * std::sin(w * t * 2.0f + 0.4f), ry * std::sin(w * t * 3.0f)};
    }
};

}  // namespace

void BuildMenuBackdrop(int skinID) {
    Engine::Scene& scene = Engine::Scene::Current();
    Engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->transform.localPosition = {0.0f, 0.0f, kCameraDepth};
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographicSize = kViewHalfHeight;
    camera->backgroundColor = UiKit::kBackdrop;

    Engine::GameObject* snake = scene.CreateObject("MenuSnake");
    auto* roamer = snake->AddComponent<MenuRoamer>();
    roamer->camera = camera;
    // the tail first, so the parts nearer the head lie on top
    for (int i = kParts; i >= 0; --i) {
        Engine::GameObject* part = scene.CreateObject(i == 0 ? "MenuSnake Head" : "MenuSnake Part");
        part->transform.SetParent(&snake->transform, false);
        part->transform.localPosition.z = 0.001f * static_cast<float>(i);
        const float size =
            kPartScale *
            (i == 0 ? 1.0f : 1.0f - 0.25f * static_cast<float>(i) / static_cast<float>(kParts));
        part->transform.localScale = {size, size, 1.0f};
        auto* shape = part->AddComponent<Engine::SpriteRenderer>();
        shape->sprite = i == 0 ? SkinArt::HeadSprite(skinID) : SkinArt::BodySprite(skinID);
        shape->color = {1.0f, 1.0f, 1.0f, 0.45f};  // held back: the menu is the subject
        roamer->parts[static_cast<std::size_t>(i)] = part->Ref();
    }
    roamer->Update();  // in place from the first frame
}

}  // namespace Coilrush
