// The loading screen with real components in a headless scene: the opening emblem is cut
// short, the bar lasts the minimum time, holds at 100 %, says "COMPLETED!" and lets the next
// scene in; a stalled load still creeps, up to its ceiling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/Loading.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/support/HeadlessFrame.h"

namespace {

// The parts of the screen that a test may leave out. When one is false, Open doesn't create the
// object and the matching field of Loading keeps its default.
struct Screen {
    bool emblem = true;
    bool elements = true;
};

class LoadingTest : public HeadlessFrame {
  protected:
    void SetUp() override {
        HeadlessFrame::SetUp();
        // A fixed seed makes whatever is drawn from Engine::Random repeat from run to run, so the
        // measured step sizes and rates don't vary.
        Engine::Random::Seed(7);
    }

    // The screen, loading `target`, which is built in `steps` steps.
    void Open(Screen parts, int steps) {
        // steps must be at least 1, because back() below needs an element to replace. Every step
        // but the last does nothing. The last creates "Arrived", so finding that object shows that
        // the whole list was run.
        std::vector<Engine::SceneManager::Builder> build(static_cast<std::size_t>(steps), [] {});
        build.back() = [] { Engine::Scene::Current().CreateObject("Arrived"); };
        Engine::SceneManager::Register("Next", std::move(build));
        // parts is captured by value, so the registered builder doesn't depend on Open's
        // parameter. The builder runs when the scene is loaded at the end of Open, and that is
        // when loading_ is set.
        Engine::SceneManager::Register("Screen", [this, parts] {
            Engine::Scene& scene = Engine::Scene::Current();
            Engine::UIRect* screen = Engine::UIRect::Create("LoadingScreen", nullptr);
            // The fields are filled in after AddComponent returns, so Loading can't rely on them
            // while it is being added.
            auto* l = scene.CreateObject("Loading")->AddComponent<Loading>();
            l->sceneToLoad = "Next";
            l->loadingCanvas = screen->gameObject().AddComponent<Engine::CanvasGroup>();
            l->loadingFill = Engine::UIRect::Create("Fill", &screen->transform())
                                 ->gameObject()
                                 .AddComponent<Engine::UIImage>();
            l->loadingText = Engine::UIRect::Create("Status", &screen->transform())
                                 ->gameObject()
                                 .AddComponent<Engine::UIText>();
            l->percentageText = Engine::UIRect::Create("Percent", &screen->transform())
                                    ->gameObject()
                                    .AddComponent<Engine::UIText>();
            if (parts.elements)
                l->loadingElementsParent =
                    Engine::UIRect::Create("Elements", &screen->transform())->gameObject().Ref();
            // The emblem has no parent, which keeps it out of the canvas group that is still at
            // alpha 0 while the emblem shows.
            if (parts.emblem)
                l->startAnimationObject =
                    Engine::UIRect::Create("Emblem", nullptr)->gameObject().Ref();
            loading_ = l;
        });
        // A failure here returns from Open only. The calling test goes on, with loading_ possibly
        // unset.
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Screen"));
    }
    bool Switched() const { return Engine::SceneManager::ActiveSceneName() == "Next"; }
    Loading& L() { return *loading_.Get(); }
    std::string Status() { return L().loadingText->text; }

    Engine::Handle<Loading> loading_;
};

TEST_F(LoadingTest, InstantLoadStillShowsTheBarForTheMinimumThenHoldsAndCompletes) {
    Open({}, 1);
    // -1 stands for "not seen yet". Each moment is stored once, on the first frame that shows it.
    double loadStart = -1, full = -1, completed = -1, switched = -1;
    float lastFill = 0.0f;
    std::string lastPercent;
    for (int f = 0; f < 60 * 10 && switched < 0; ++f) {
        RunFrames(1);
        // Checked before anything goes through L(), since the loading screen's components belong
        // to the scene that has just been replaced.
        if (Switched()) {
            switched = Engine::Time::time;
            break;
        }
        if (loadStart < 0 && Engine::SceneManager::IsLoadingInBackground())
            loadStart = Engine::Time::time;
        const float fill = L().loadingFill->fillAmount;
        // A fill of 0.985 may be followed by 1.0, but nothing between 0.99 and 1.0 may ever be
        // shown.
        EXPECT_FALSE(fill >= 0.99f && fill < 1.0f) << "the bar jumps to 100 % at 0.99";
        EXPECT_GE(fill, lastFill) << "never goes back";
        lastFill = fill;
        lastPercent = L().percentageText->text;
        if (full < 0 && fill == 1.0f) {
            full = Engine::Time::time;
            EXPECT_EQ(lastPercent, "100%") << "in the same frame";
        }
        if (completed < 0 && Status() == "COMPLETED!") completed = Engine::Time::time;
    }
    // Rules out the -1 markers before they enter the subtractions below.
    ASSERT_GE(loadStart, 0.0);
    ASSERT_GE(completed, 0.0);
    ASSERT_GE(switched, 0.0);
    // If loading starts at 0.4 s, "COMPLETED!" is due at 3.9 s and the new scene at 4.2 s. The
    // tolerance of 0.05 s is three frames.
    EXPECT_NEAR(completed - loadStart, 3.0 + 0.5, 0.05) << "the minimum, then the hold";
    EXPECT_NEAR(switched - completed, 0.3, 0.05);
    EXPECT_LT(full - loadStart, 3.0);
    EXPECT_NE(Engine::Scene::Current().Find("Arrived"), nullptr);
}

TEST_F(LoadingTest, OpeningEmblemIsCutShortAndTheScreenFadesInAfterIt) {
    Open({}, 1);
    // Fetched while the emblem is still active. It is only switched off later, not destroyed, so
    // the pointer can still be asked for its state.
    Engine::GameObject* emblem = L().startAnimationObject.Get();
    ASSERT_NE(emblem, nullptr);
    RunFrames(1);
    // Loading is under way from the first frame, while the canvas is still transparent and lets
    // input through.
    EXPECT_TRUE(L().loadingStarted);
    EXPECT_FLOAT_EQ(L().loadingCanvas->alpha, 0.0f);
    EXPECT_FALSE(L().loadingCanvas->blocksRaycasts);
    RunFrames(20);  // 0.33 s: the emblem has shrunk away
    EXPECT_FALSE(emblem->activeSelf());
    EXPECT_TRUE(L().loadingCanvas->blocksRaycasts);
    RunFrames(80);  // the 0.8 s fade and the 1.2 s slide are over
    EXPECT_FLOAT_EQ(L().loadingCanvas->alpha, 1.0f);
    EXPECT_NEAR(L().loadingElementsParent.Get()->GetComponent<Engine::UIRect>()->anchoredPosition.y,
                0.0f, 1.0f)
        << "slid up into place";
}

TEST_F(LoadingTest, WithoutItsOptionalPartsTheScreenStillLoads) {
    Open({false, false}, 3);
    // Six seconds leave room for the 3 s minimum, the 0.5 s hold and the 0.3 s before the switch,
    // 3.8 s in all.
    RunFrames(60 * 6);
    EXPECT_TRUE(Switched());
}

TEST_F(LoadingTest, StalledLoadCreepsInSmallStepsUpToItsCeiling) {
    // The test runs at most 60 + 7200 + 600 = 7860 frames, so even at one step a frame the load
    // would stay below 8 %. Whatever progress shows beyond that comes from the creep.
    Open({false, false}, 100000);  // the real progress barely moves
    RunFrames(60);
    float last = L().targetProgress;
    int steps = 0, frames = 0;
    // The limit of 7200 frames keeps a stuck bar from hanging the test. With steps averaging
    // 0.003, reaching 0.95 takes about 317 of them, or some 3170 frames at one step in ten.
    for (; frames < 60 * 120 && last < 0.95f; ++frames) {
        RunFrames(1);
        const float t = L().targetProgress;
        if (t != last) {
            ++steps;
            EXPECT_GE(t - last, 0.001f - 1e-6f);
            EXPECT_LE(t - last, 0.005f + 1e-6f);
        }
        last = t;
    }
    ASSERT_GE(last, 0.95f);
    // The last step may start just under 0.95 and add up to 0.005, so the target can come to rest
    // as high as 0.955.
    EXPECT_LE(last, 0.955f + 1e-6f);
    EXPECT_NEAR(static_cast<double>(steps) / frames, 0.1, 0.03) << "about one frame in ten";
    RunFrames(600);
    EXPECT_FLOAT_EQ(L().targetProgress, last) << "it stays there";
    EXPECT_FALSE(Switched());
    // The bar jumps to 100 % at 0.99, so staying below that keeps a stalled load from looking
    // finished.
    EXPECT_LT(L().currentProgress, 0.99f);
}

}  // namespace
