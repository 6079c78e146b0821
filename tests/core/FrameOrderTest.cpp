// One frame from input to the next scene: every phase leaves a mark in the recorded list when it
// runs, and what the frame does without a hook (the screenshot on disk, the audio clock) is
// noted by the first mark that sees it happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/Presenter.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FrameSaves.h"
#include "platform/time/Routine.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRect.h"
#include "tests/core/HookRecorder.h"
#include "tests/storage/TempFolder.h"

namespace Engine::Testing {
namespace {

// What happened between two marks, noted once by the first mark after it.
struct Observed {
    std::string screenshotPath;
    bool soundStarted = false;
    bool screenshotSeen = false;
    bool soundEndSeen = false;
};
Observed gSeen;

void Mark(const std::string& phase) {
    if (!gSeen.screenshotSeen && std::filesystem::exists(gSeen.screenshotPath)) {
        gSeen.screenshotSeen = true;
        Record("screenshot written");
    }
    if (gSeen.soundStarted && !gSeen.soundEndSeen && AudioMixer::VoiceCount() == 0) {
        gSeen.soundEndSeen = true;
        Record("audio advanced");
    }
    Record(phase);
}

// A widget with hooks; once armed, its Update starts this frame's end-of-frame work.
class PhaseProbe : public Component, public IPointerHandler {
  public:
    void FixedUpdate() override { Mark("FixedUpdate"); }
    void Update() override {
        if (!armed) return;
        Mark("Update");
        StartCoroutine(AtEndOfFrame());
        // shorter than a frame: gone once the frame's audio has advanced
        gameObject().GetComponent<AudioSource>()->PlayOneShot(blip);
        gSeen.soundStarted = true;
        Destroy(victim);
        SceneManager::LoadScene("Next");
    }
    void LateUpdate() override {
        if (armed) Mark("LateUpdate");
    }
    void OnPointerDown(PointerEvent&) override { Mark("pointer down"); }

    void Called() { Mark("scheduled call"); }
    Routine AfterNextFrame() {
        co_await NextFrame();
        Mark("routine");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        Mark("end-of-frame routine");
    }

    bool armed = false;
    GameObject* victim = nullptr;
    AudioClipPtr blip;
};

class Victim : public Component {
  public:
    void OnDestroy() override { Mark("removed"); }
};

class SaveProbe final : public SavedAtFrameEnd {
  public:
    SaveProbe() { FrameSaves::Register(*this); }
    ~SaveProbe() { FrameSaves::Unregister(*this); }
    void SaveIfDirty() override {
        if (armed) Mark("saved");
    }
    bool armed = false;
};

class FrameOrderTest : public EngineTest {};

TEST_F(FrameOrderTest, EachPhaseOfAFrameComesInItsPlace) {
    TempFolder folder;
    gSeen = {};
    gSeen.screenshotPath = folder.File("shot.png");
    Time::fixedDeltaTime = kFrame;  // one physics step in the recorded frame
    const auto screen = MakeScreen(320, 180);
    Presenter presenter(*screen);
    FrameLoop::SetPresenter(&presenter);
    Renderer::AddOverlay(0, [](DrawList&) { Mark("drawn"); });
    SceneManager::Register("Next", [] { Mark("scene loaded"); });
    SaveProbe saves;

    auto* canvas = TheScene().CreateObject("Canvas")->AddComponent<UICanvas>();
    UIRect* rect = UIRect::Create("Probe", &canvas->transform());
    rect->sizeDelta = {200, 200};
    rect->gameObject().AddComponent<AudioSource>();
    auto* probe = rect->gameObject().AddComponent<PhaseProbe>();
    probe->victim = TheScene().CreateObject("Victim");
    probe->victim->AddComponent<Victim>();
    auto blip = std::make_shared<AudioClip>();
    blip->name = "blip";
    blip->samples.assign(32, 0.1f);
    probe->blip = blip;
    RunFrames(1);  // every Start has run; the clock is past zero

    // Due in the next frame: the press, the call, the routine, the tween and the screenshot.
    Input::SetMousePosition({160, 90});
    Input::SetMouseButton(0, true);
    probe->Invoke("Called", &PhaseProbe::Called, 0.0f);
    probe->StartCoroutine(probe->AfterNextFrame());
    TweenScale(rect->transform(), 2.0f, kFrame / 2).OnComplete([] { Mark("tween"); });
    presenter.RequestScreenshot(gSeen.screenshotPath, Time::unscaledTime + kFrame / 2);
    probe->armed = true;
    saves.armed = true;
    Events().clear();
    RunFrames(1);

    const std::vector<std::string> expected = {
        "pointer down",  // input, before any hook of the frame
        "FixedUpdate",
        "Update",
        "scheduled call",
        "routine",
        "tween",  // after routines
        "LateUpdate",
        "drawn",
        "screenshot written",  // of the frame just drawn
        "audio advanced",      // before the end-of-frame work
        "end-of-frame routine",
        "removed",
        "saved",  // after removals
        "scene loaded",
    };
    EXPECT_EQ(Events(), expected);
    EXPECT_TRUE(presenter.ScreenshotError().empty()) << presenter.ScreenshotError();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the frame's presses are spent
}

}  // namespace
}  // namespace Engine::Testing
