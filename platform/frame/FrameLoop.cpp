#include "platform/frame/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/backend/Presenter.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FrameSaves.h"
#include "platform/time/Time.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIText.h"

namespace Engine {
namespace {
double gFixedAccumulator = 0.0;
constexpr int kMaxFixedStepsPerFrame = 8;  // a long stall must not snowball into more work
Presenter* gPresenter = nullptr;
bool gWasPaused = false;
void (*gScriptedInput)() = nullptr;
}  // namespace

double FrameLoop::FixedStepCarry() {
    return gFixedAccumulator;
}

void FrameLoop::SetFixedStepCarry(double seconds) {
    gFixedAccumulator = seconds;
}

void FrameLoop::SetScriptedInput(void (*step)()) {
    gScriptedInput = step;
}

void FrameLoop::SetPresenter(Presenter* presenter) {
    gPresenter = presenter;
}

void FrameLoop::RunFrame(float realSeconds) {
    Scene& scene = Scene::Current();

    if (!(realSeconds >= 0.0f) || !std::isfinite(realSeconds)) {
        // A clock that jumps back or reports nonsense must not poison every later time value.
        Log::Warning("frame: frame time " + std::to_string(realSeconds) + " s, using 0");
        realSeconds = 0.0f;
    }
    // The first frame after a pause (or a window that slept in the background) would carry
    // the whole wait: it counts as one ordinary frame.
    if (gWasPaused && !Time::paused) realSeconds = std::min(realSeconds, kHeadlessFrame);
    gWasPaused = Time::paused;

    // clock
    ++Time::frameCount;
    Time::unscaledDeltaTime = realSeconds;
    Time::unscaledTime += realSeconds;
    const float frameDelta = realSeconds * Time::timeScale;
    Time::deltaTime = frameDelta;
    Time::time += frameDelta;

    // components that are new since the last frame
    scene.RunPendingStarts();

    // input, then the pointer events it makes, so widgets hear this frame's pointer before any
    // component's Update reads the same input
    if (gPresenter) gPresenter->PumpEvents();
    UIEventSystem::Process();
    if (gScriptedInput) gScriptedInput();

    // physics at a fixed step of game time
    if (!Time::paused) gFixedAccumulator += frameDelta;
    int steps = 0;
    while (gFixedAccumulator + 1e-9 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        gFixedAccumulator -= Time::fixedDeltaTime;
        ++steps;
        Time::deltaTime = Time::fixedDeltaTime;
        scene.RunFixedUpdate();
        PhysicsWorld::Instance().Step();
    }
    if (steps == kMaxFixedStepsPerFrame) gFixedAccumulator = 0.0;
    Time::deltaTime = frameDelta;

    // per-frame work
    scene.RunUpdate();
    scene.RunScheduledCalls();
    scene.ResumeRoutines();
    Tweens::Update();
    scene.RunLateUpdate();

    // render and present, then the screenshot of the frame just presented
    if (gPresenter) {
        gPresenter->Present();
        gPresenter->TakeScreenshotIfDue();
    }

    // audio: without a device, voices play out with this frame's clock
    AudioMixer::AdvanceToClock();

    // end of the frame
    scene.ResumeEndOfFrameRoutines();
    scene.FlushDestroyed();
    FrameSaves::SaveAll();  // after removals: what an object did as it went is saved too
    SceneManager::ProcessPendingLoad();

    // this frame's key presses are spent
    Input::BeginFrame();
}

void FrameLoop::ResetEngine() {
    Scene& scene = Scene::Current();
    scene.Clear(true);
    scene.name.clear();
    scene.buildIndex = -1;
    PhysicsWorld::Instance().Reset();
    AudioMixer::Reset();
    Renderer::ClearOverlays();
    Tweens::KillAll();
    UIEventSystem::Reset();
    UIText::textScale = 1.0f;
    SceneManager::Reset();
    Input::Reset();
    Time::Reset();
    UtcClock::Reset();
    gFixedAccumulator = 0.0;
    gPresenter = nullptr;
    gWasPaused = false;
    gScriptedInput = nullptr;
    Renderer::drawDetail = true;
    Renderer::smoothScaling = true;
    ParticleSystem::burstShare = 1.0f;
}

}  // namespace Engine
