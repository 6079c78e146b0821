// A paused game: objects not marked to run while paused get no hooks, routines or scheduled
// calls, physics does not step and the mixer holds every voice; marked objects and their
// children run on. The first frame after a pause is an ordinary one, however long it waited.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "tests/core/HookRecorder.h"

namespace Engine::Testing {
namespace {

class Ticker : public Component {
  public:
    int updates = 0, routineSteps = 0, calls = 0;
    void Start() override {
        StartCoroutine(Count());
        InvokeRepeating("Call", &Ticker::Call, 0.0f, 0.0f);
    }
    void Update() override { ++updates; }
    void Call() { ++calls; }

  private:
    Routine Count() {
        for (;;) {
            ++routineSteps;
            co_await NextFrame();
        }
    }
};

class PauseTest : public EngineTest {};

TEST_F(PauseTest, OnlyWhatRunsWhilePausedRunsAndTheClockHolds) {
    Ticker* match = TheScene().CreateObject("Match")->AddComponent<Ticker>();
    GameObject* panel = TheScene().CreateObject("PausePanel");
    panel->runsWhilePaused = true;
    GameObject* button = TheScene().CreateObject("Resume");
    button->transform.SetParent(&panel->transform, false);
    Ticker* ui = button->AddComponent<Ticker>();
    HookRecorder* physics = MakeRecorder("Physics");
    int steps = 0;
    physics->onFixedUpdate = [&steps](HookRecorder&) { ++steps; };
    RunFrames(3);

    struct Counts {
        int updates, routineSteps, calls;
    } before{match->updates, match->routineSteps, match->calls};
    const int uiBefore = ui->updates, stepsBefore = steps;
    Time::paused = true;
    Time::timeScale = 0.0f;
    RunFrames(30);
    EXPECT_EQ(match->updates, before.updates);
    EXPECT_EQ(match->routineSteps, before.routineSteps);
    EXPECT_EQ(match->calls, before.calls);
    EXPECT_EQ(steps, stepsBefore);
    EXPECT_EQ(ui->updates, uiBefore + 30);  // the panel's children run on
    EXPECT_GE(ui->routineSteps, 30);

    Time::paused = false;
    Time::timeScale = 1.0f;
    FrameLoop::RunFrame(5.0f);  // the window slept in the background
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, kFrame);
    EXPECT_EQ(match->updates, before.updates + 1);
    FrameLoop::RunFrame(0.05f);  // later frames keep their own length
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.05f);
}

TEST_F(PauseTest, PausedMixerHoldsEveryVoice) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->samples.assign(kAudioSampleRate / 5, 0.25f);  // 0.2 s
    auto* source = TheScene().CreateObject("Speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    AudioMixer::SetPaused(true);
    RunFrames(60);
    EXPECT_TRUE(source->isPlaying());
    float out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    AudioMixer::Mix(out, 4, 2);
    for (float sample : out) EXPECT_EQ(sample, 0.0f);
    AudioMixer::SetPaused(false);
    RunFrames(11);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace Engine::Testing
