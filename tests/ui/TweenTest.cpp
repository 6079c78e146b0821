// Tweens and sequences over real frames: timing, delays, time scale, the order callbacks run
// in, start values taken when a tween begins, and tweens of removed objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Tween.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

// Runs tweens and sequences on objects of the current scene and checks where their values and
// callbacks stand after a known number of frames, sixty to the second. A test starts its tweens,
// lets RunFrames advance them, then compares locals that the setter lambdas write by reference.
// Callbacks add their names to the shared log, so comparing it once checks both which ones ran and
// in what order. Tests about ending or removal also ask Tweens::ActiveCount what is still running.
class TweenScene : public UIScene {
  protected:
    GameObject* Obj(const char* name) { return Scene::Current().CreateObject(name); }
    std::vector<std::string> log;
};

TEST_F(TweenScene, ValueReachesItsTargetOnTimeAndCompletesOnce) {
    float value = -1.0f;
    int completions = 0;
    Tween t = TweenValue(Obj("holder"), 0.0f, 10.0f, 0.5f, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(value, 0.0f);  // a fixed start shows at once
    RunFrames(15);
    // 15 of the 30 frames that 0.5 s takes have run, so the linear value is half way from 0 to 10.
    EXPECT_NEAR(value, 5.0f, 0.01f);
    EXPECT_TRUE(t.IsActive());
    RunFrames(15);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Frames past the end show that a finished tween does not complete a second time.
    RunFrames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenScene, DelayAndTimeScale) {
    Time::timeScale = 0.5f;
    float scaled = 0.0f, real = 0.0f, delayed = 0.0f;
    GameObject* o = Obj("o");
    // At half speed the 30 frames below count as 0.25 s for this tween, while the unscaled ones
    // see the full 0.5 s.
    TweenValue(o, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    TweenValue(o, 0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUnscaled();
    // The delay comes on top of the duration: after 0.5 s real time, 0.25 s of the 0.5 s has
    // played, giving 0.5. The next 15 frames play the rest.
    TweenValue(o, 0.0f, 1.0f, 0.5f, [&](float v) { delayed = v; })
        .SetEase(Ease::Linear)
        .SetDelay(0.25f)
        .SetUnscaled();
    RunFrames(30);  // half a second of real time
    EXPECT_NEAR(scaled, 0.25f, 0.01f);
    EXPECT_NEAR(real, 0.5f, 0.01f);
    EXPECT_NEAR(delayed, 0.5f, 0.01f);
    Time::timeScale = 0.0f;  // a paused game stops scaled tweens only
    RunFrames(15);
    EXPECT_NEAR(scaled, 0.25f, 0.01f);
    EXPECT_NEAR(real, 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(delayed, 1.0f);
}

TEST_F(TweenScene, SequenceRunsItsPartsInTimelineOrder) {
    GameObject* logo = Obj("logo");
    logo->transform.localScale = {0, 0, 0};
    auto note = [this](const char* what) { return [this, what] { log.push_back(what); }; };
    Sequence s = Sequence::Create();
    s.Append(TweenScale(logo->transform, 2.0f, 0.2f).OnComplete(note("grow done")))
        .AppendCallback(note("callback after grow"))
        .Append(TweenScale(logo->transform, 1.0f, 0.2f).OnComplete(note("settle done")))
        .Join(TweenValue(logo, 0, 1, 0.1f, nullptr).OnComplete(note("joined short done")))
        .AppendInterval(0.1f)
        .AppendCallback(note("after interval"))
        .OnComplete(note("sequence done"));
    // The appended parts add up to 0.2 + 0.2 + 0.1. The joined tween ends inside the second scale
    // and adds nothing.
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-5f);

    RunFrames(12);  // 0.2 s: the first tween has just ended
    EXPECT_NEAR(logo->transform.localScale.x, 2.0f, 1e-4f);
    RunFrames(6);  // 0.3 s: the second scale started from 2, where the first left it
    // No ease is set on this tween, so only the range is checked and not an exact midpoint.
    EXPECT_GT(logo->transform.localScale.x, 1.0f);
    EXPECT_LT(logo->transform.localScale.x, 2.0f);
    RunFrames(20);
    EXPECT_NEAR(logo->transform.localScale.x, 1.0f, 1e-4f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"grow done", "callback after grow", "joined short done",
                                        "settle done", "after interval", "sequence done"}));
}

TEST_F(TweenScene, SequenceEaseReshapesTheWholeTimeline) {
    GameObject* o = Obj("o");
    float v = 0.0f;
    Sequence s = Sequence::Create();
    s.Append(TweenValue(o, 0, 1, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .SetEase([](float t) { return t * t; });
    RunFrames(30);  // half way in time, a quarter of the way by the curve
    EXPECT_NEAR(v, 0.25f, 0.01f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenScene, RemovedTargetsStopTheirTweensQuietly) {
    GameObject* panel = Obj("panel");
    CanvasGroup* g = panel->AddComponent<CanvasGroup>();
    g->alpha = 0.0f;
    bool completed = false;
    TweenAlpha(*g, 1.0f, 0.5f).OnComplete([&] { completed = true; });
    Sequence s = Sequence::Create();
    s.Append(TweenScale(panel->transform, 3.0f, 1.0f)).AppendCallback([&] { completed = true; });
    // Both animations are still running when the panel goes. The 60 frames after that would carry
    // either past its end, so a surviving callback would set the flag.
    RunFrames(5);
    Destroy(panel);
    RunFrames(60);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenScene, KillTweensOfStopsOnlyThatObjectsTweens) {
    GameObject* a = Obj("a");
    GameObject* b = Obj("b");
    float av = 0, bv = 0, seqv = 0, finished = 0;
    TweenValue(a, 0, 1, 1.0f, [&](float v) { av = v; });
    Tween toEnd = TweenValue(a, 0, 1, 1.0f, [&](float v) { finished = v; }).OnComplete([this] {
        log.push_back("completed by kill");
    });
    TweenValue(b, 0, 1, 1.0f, [&](float v) { bv = v; });
    Sequence s = Sequence::Create();
    s.Append(TweenValue(a, 0, 1, 1.0f, [&](float v) { seqv = v; }));
    RunFrames(10);
    toEnd.Kill(true);  // jumps to the end and runs the callback
    EXPECT_FLOAT_EQ(finished, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"completed by kill"});

    // The tween ended by Kill(true) above is no longer counted, and the sequence counts once, not
    // once more for the tween inside it.
    EXPECT_EQ(KillTweensOf(a), 2);  // the plain tween and the sequence holding one
    const float aWas = av, seqWas = seqv, bWas = bv;
    RunFrames(10);
    EXPECT_FLOAT_EQ(av, aWas);
    EXPECT_FLOAT_EQ(seqv, seqWas);
    EXPECT_GT(bv, bWas);
    // Only b's tween is left, 20 frames into its 60.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

TEST_F(TweenScene, CallbacksMayStartAndKillTweens) {
    GameObject* o = Obj("o");
    float second = 0.0f;
    // Declared ahead of the assignment so that the callback can reach the handle through its
    // reference capture.
    Tween first;
    first = TweenValue(o, 0, 1, 0.1f, nullptr).OnComplete([&] {
        log.push_back("first done");
        first.Kill();  // killing itself from its own callback is harmless
        TweenValue(o, 0, 1, 0.1f, [&](float v) { second = v; }).OnComplete([this] {
            log.push_back("second done");
        });
    });
    // Each tween takes 6 frames, and the second starts only when the first completes, so 20 frames
    // cover both.
    RunFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "second done"}));
    EXPECT_FLOAT_EQ(second, 1.0f);
}

}  // namespace
}  // namespace Engine::Testing
