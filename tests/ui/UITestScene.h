#pragma once
// A headless scene with one 1280x720 canvas and the interface runtime as its first object, for
// behaviour tests of the widgets. The mouse and touches go through Engine::Input and real frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIRuntime.h"

namespace Engine::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class UIScene : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetAll();
        Log::SetEcho(false);
        Camera::screenWidth = 1280;
        Camera::screenHeight = 720;
        Scene::Current().CreateObject("UI Runtime")->AddComponent<UIRuntime>();
        canvas = Scene::Current().CreateObject("Canvas")->AddComponent<UICanvas>();
    }
    void TearDown() override {
        ResetAll();
        Log::SetEcho(true);
        Camera::screenWidth = 1280;  // layout tests try other screens
        Camera::screenHeight = 720;
    }
    static void ResetAll() {
        FrameLoop::ResetEngine();
        Tweens::KillAll();
        UIEventSystem::Reset();
        Log::Clear();
    }

    // A rectangle anchored at the centre of its parent (the canvas when null).
    UIRect* Box(const std::string& name, Vec2 pos, Vec2 size, UIRect* parent = nullptr) {
        UIRect* r = UIRect::Create(name, parent ? &parent->transform() : &canvas->transform());
        r->anchoredPosition = pos;
        r->sizeDelta = size;
        return r;
    }
    UIImage* Image(const std::string& name, Vec2 pos, Vec2 size, UIRect* parent = nullptr) {
        return Box(name, pos, size, parent)->gameObject().AddComponent<UIImage>();
    }
    // A button that writes its name into clicks when clicked.
    UIButton* Button(const std::string& name, Vec2 pos, Vec2 size, UIRect* parent = nullptr) {
        UIImage* img = Image(name, pos, size, parent);
        UIButton* b = img->gameObject().AddComponent<UIButton>();
        b->AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame(kFrame);
    }
    // A primary-button press in one frame and its release in the next, at a screen point.
    static void Click(Vec2 at, int button = 0) {
        Input::SetMousePosition(at);
        Input::SetMouseButton(button, true);
        Frames(1);
        Input::SetMouseButton(button, false);
        Frames(1);
    }
    static Vec2 CentreOf(const UIRect* r) {
        const Rect s = r->ScreenRect();
        return {s.x + s.w * 0.5f, s.y + s.h * 0.5f};
    }

    UICanvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace Engine::Testing
