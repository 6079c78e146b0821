#pragma once
// A headless scene with one canvas on the default 1280x720 screen, for behaviour tests of the
// widgets. The mouse and touches go through Engine::Input and real frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "tests/support/HeadlessFrame.h"

namespace Engine::Testing {

class UIScene : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        canvas = Scene::Current().CreateObject("Canvas")->AddComponent<UICanvas>();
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

    // A primary-button press in one frame and its release in the next, at a screen point.
    static void Click(Vec2 at, int button = 0) {
        Input::SetMousePosition(at);
        Input::SetMouseButton(button, true);
        RunFrames(1);
        Input::SetMouseButton(button, false);
        RunFrames(1);
    }
    static Vec2 CentreOf(const UIRect* r) {
        const Rect s = r->ScreenRect();
        return {s.x + s.w * 0.5f, s.y + s.h * 0.5f};
    }

    UICanvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace Engine::Testing
