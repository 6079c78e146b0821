// The menu as a player sees it, drawn off-screen by the renderer the screenshots use: it is never
// a still picture (a snake roams behind it), and a button held down looks pressed: smaller, its
// middle where it was, the same size again once let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/scenes/Scenes.h"
#include "game/shell/MenuManager.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRect.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

class MenuMotionTest : public HeadlessFrame {
  protected:
    static constexpr int kW = 1280, kH = 720;

    void SetUp() override {
        HeadlessFrame::SetUp();
        RegisterScenes();
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Menu"));
        for (int f = 0; f < 600 && !MenuManager::instance.Get(); ++f) RunFrames(1);
        ASSERT_TRUE(MenuManager::instance.Get());
        RunFrames(240);  // past the opening rise and everything else that comes in once
    }

    Engine::Image Draw() {
        Engine::Image img;
        std::string error;
        EXPECT_TRUE(
            canvas_.Render(renderer_.BuildFrame(), renderer_.ClearColor(), kW, kH, img, &error))
            << error;
        return img;
    }

    // The bounds of what is drawn inside `around` over the dark backdrop: how far the button's
    // own drawing reaches.
    static Engine::Rect Drawn(const Engine::Image& img, const Engine::Rect& around) {
        // anything well brighter than the dark backdrop around the button
        const auto green = [](const std::uint8_t* p) { return p[0] + p[1] + p[2] > 90; };
        int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
        for (int y = static_cast<int>(around.y); y < static_cast<int>(around.y + around.h); ++y)
            for (int x = static_cast<int>(around.x); x < static_cast<int>(around.x + around.w); ++x)
                if (x >= 0 && y >= 0 && x < img.width && y < img.height && green(img.At(x, y))) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }

    Engine::Renderer renderer_;
    Engine::OffscreenCanvas canvas_;
    std::unique_ptr<Engine::Backend> screen_ = MakeScreen(kW, kH);
};

TEST_F(MenuMotionTest, TheMenuKeepsMovingWhileNobodyTouchesIt) {
    Draw();  // the first picture also fills the renderer's caches
    RunFrames(1);
    const Engine::Image before = Draw();
    RunFrames(78);  // 1.3 s
    const Engine::Image after = Draw();
    ASSERT_EQ(before.rgba.size(), after.rgba.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 3 < before.rgba.size(); i += 4)
        if (before.rgba[i] != after.rgba[i] || before.rgba[i + 1] != after.rgba[i + 1] ||
            before.rgba[i + 2] != after.rgba[i + 2])
            ++changed;
    // a snake part is some 2,000 pixels; a few of them move well past their own width
    EXPECT_GT(changed, 4000u) << "the menu stood still: " << changed << " pixels changed";
}

TEST_F(MenuMotionTest, AHeldButtonDrawsSmallerAboutItsMiddleAndComesBackWhenLetGo) {
    // the roaming snake is green too: out of the way here
    if (Engine::GameObject* snake = Engine::Scene::Current().Find("MenuSnake"))
        snake->SetActive(false);
    Engine::GameObject* play = Engine::Scene::Current().Find("PlayButton");
    ASSERT_NE(play, nullptr);
    const Engine::Rect r = play->GetComponent<Engine::UIRect>()->ScreenRect();
    const Engine::Rect around{r.x - 3.0f, r.y - 3.0f, r.w + 6.0f, r.h + 6.0f};
    const Engine::Vec2 corner{5.0f, static_cast<float>(kH) - 5.0f};

    Engine::Input::SetMousePosition({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    Engine::Input::SetMouseButton(0, true);
    RunFrames(1);
    const Engine::Rect down = Drawn(Draw(), around);

    // let go away from it: no click, and the button is drawn its full size again
    Engine::Input::SetMousePosition(corner);
    RunFrames(1);
    Engine::Input::SetMouseButton(0, false);
    RunFrames(1);
    const Engine::Rect up = Drawn(Draw(), around);
    EXPECT_NEAR(up.w, r.w, 2.0f);
    EXPECT_NEAR(up.h, r.h, 2.0f);
    const Engine::GameObject* modes = MenuManager::instance->modeSelectionPanel.Get();
    ASSERT_NE(modes, nullptr);
    EXPECT_FALSE(modes->activeSelf()) << "a press let go elsewhere is no click";

    EXPECT_LT(down.w, up.w * 0.97f) << "a held button looks as it does untouched";
    EXPECT_LT(down.h, up.h * 0.97f);
    EXPECT_NEAR(down.x + down.w * 0.5f, up.x + up.w * 0.5f, 2.0f) << "it shrinks off its middle";
    EXPECT_NEAR(down.y + down.h * 0.5f, up.y + up.h * 0.5f, 2.0f);
}

}  // namespace
}  // namespace Coilrush
