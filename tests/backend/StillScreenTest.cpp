// A window that already shows the frame is not drawn again: a still menu or a paused match
// rests between frames instead of redrawing the same picture. Run on SDL's invisible
// off-screen video driver, so it needs no display; headless runs are left as they were.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/Presenter.h"
#include "platform/core/Scene.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/time/Time.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "tests/support/HeadlessFrame.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {
namespace {

// The system's video and graphics libraries keep a few blocks for the life of the program once
// loaded (their own caches, never freed): not the game's to answer for, so what is allocated
// while a test here holds a window is left out of the leak check. The same presenter and frames
// run under the check in every other scene test.
void SystemLibrariesAllocate(bool begin) {
#if defined(__SANITIZE_ADDRESS__)
    if (begin)
        __lsan_disable();
    else
        __lsan_enable();
#else
    (void)begin;
#endif
}

class StillScreen : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        const char* old = getenv("SDL_VIDEODRIVER");
        oldDriver_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);  // named, so the backend accepts it
        SystemLibrariesAllocate(true);
    }
    void TearDown() override {
        FrameLoop::SetPresenter(nullptr);
        presenter_.reset();
        backend_.reset();
        SystemLibrariesAllocate(false);
        if (oldDriver_)
            setenv("SDL_VIDEODRIVER", oldDriver_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        HeadlessFrame::TearDown();
    }
    // A window (or the headless screen) showing one picture on a canvas.
    bool Open(bool headless) {
        BackendOptions options;
        options.width = 320;
        options.height = 180;
        options.headless = headless;
        std::string error;
        backend_ =
            headless ? Backend::CreateHeadless(options) : Backend::CreateWindowed(options, &error);
        if (!backend_) return false;
        presenter_ = std::make_unique<Presenter>(*backend_);
        FrameLoop::SetPresenter(presenter_.get());
        auto* canvas = Scene::Current().CreateObject("Canvas")->AddComponent<UICanvas>();
        UIRect* r = UIRect::Create("Picture", &canvas->transform());
        r->sizeDelta = {100.0f, 60.0f};
        picture_ = r->gameObject().AddComponent<UIImage>();
        picture_->color = {0.9f, 0.4f, 0.1f, 1.0f};
        return true;
    }
    // Frames of a tenth of a second each: still frames wait for input, so few are run.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame(0.1f);
    }

    std::optional<std::string> oldDriver_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Presenter> presenter_;
    UIImage* picture_ = nullptr;
};

TEST_F(StillScreen, AnUnchangedPictureIsNotDrawnAgainButAnyChangeIsAndItIsRefreshedNowAndThen) {
    if (!Open(false)) GTEST_SKIP() << "no off-screen video driver in this SDL";
    struct Step {
        const char* name;
        void (*change)(UIImage&);
        int frames;
        long presented;  // in all, after the step
    };
    const Step steps[] = {
        {"the first frame is drawn", [](UIImage&) {}, 1, 1},
        {"the same picture for half a second is not", [](UIImage&) {}, 5, 1},
        {"a picture that moved is",
         [](UIImage& p) { p.GetComponent<UIRect>()->anchoredPosition.x += 10.0f; }, 1, 2},
        {"a new colour is", [](UIImage& p) { p.color.g = 0.8f; }, 1, 3},
        {"a texture made or given new pixels is",
         [](UIImage&) { TextureStore::Create(Image(1, 1)); }, 1, 4},
        {"a still picture is drawn anew once a second", [](UIImage&) {}, 12, 5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change(*picture_);
        Frames(s.frames);
        EXPECT_EQ(presenter_->PresentedFrames(), s.presented);
    }
    EXPECT_EQ(presenter_->PresentedFrames() + presenter_->StillFrames(), 21);
}

TEST_F(StillScreen, AnIdleSceneThatMayRestIsDrawnAtItsLowerRateUntilInputComes) {
    if (!Open(false)) GTEST_SKIP() << "no off-screen video driver in this SDL";
    // Frames of a tenth of a second under a rest rate of 9 a second: every other one is drawn.
    Time::restFrameRate = 9;
    auto moving = [this](int frames) {
        const long before = presenter_->PresentedFrames();
        for (int i = 0; i < frames; ++i) {
            picture_->GetComponent<UIRect>()->anchoredPosition.x += 1.0f;
            Frames(1);
        }
        return presenter_->PresentedFrames() - before;
    };
    struct Step {
        const char* name;
        void (*input)();
        int frames;
        long drawn;  // -1: not counted (the moment the player turns idle)
    };
    const Step steps[] = {
        {"a player who just moved the mouse sees every frame",
         [] {
             Input::SetMousePosition({40.0f, 30.0f});
         },
         75, 75},
        {"turning idle", [] {}, 10, -1},
        {"an idle player gets every other frame", [] {}, 20, 10},
        {"a key brings back every frame at once", [] { Input::SetKey(Key::Space, true); }, 12, 12},
        {"idle again", [] {}, 90, -1},
        {"a finger brings back every frame too",
         [] {
             Input::TouchDown(1, {10.0f, 10.0f});
         },
         6, 6},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.input();
        const long drawn = moving(s.frames);
        if (s.drawn >= 0) {
            EXPECT_EQ(drawn, s.drawn);
        }
    }
    // A scene that never asked to rest draws every frame however idle the player is.
    Time::restFrameRate = -1;
    moving(90);
    EXPECT_EQ(moving(10), 10);
    EXPECT_GT(presenter_->RestedFrames(), 0);
}

TEST_F(StillScreen, HeadlessRunsAndScreenshotsTakeEveryFrameTheyAskFor) {
    ASSERT_TRUE(Open(true));
    presenter_->RequestScreenshot(testing::TempDir() + "still-screen.png", 0.0);
    Frames(1);
    EXPECT_EQ(presenter_->PresentedFrames(), 1);
    EXPECT_TRUE(presenter_->ScreenshotError().empty()) << presenter_->ScreenshotError();
    Frames(5);  // nobody looks at a headless screen between screenshots
    EXPECT_EQ(presenter_->PresentedFrames(), 1);
    EXPECT_EQ(presenter_->StillFrames(), 0);
}

}  // namespace
}  // namespace Engine
