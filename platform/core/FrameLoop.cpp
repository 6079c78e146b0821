#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIEventSystem.h"

namespace Engine {
namespace {
double gFixedAccumulator = 0.0;
constexpr int kMaxFixedStepsPerFrame = 8;  // a long stall must not snowball into more work
}  // namespace

void FrameLoop::RunFrame(float realSeconds) {
    Scene& scene = Scene::Current();

    if (!(realSeconds >= 0.0f) || !std::isfinite(realSeconds)) {
        // A clock that jumps back or reports nonsense must not poison every later time value.
        Log::Warning("frame: frame time " + std::to_string(realSeconds) + " s, using 0");
        realSeconds = 0.0f;
    }

    // clock
    ++Time::frameCount;
    Time::unscaledDeltaTime = realSeconds;
    Time::unscaledTime += realSeconds;
    const float frameDelta = realSeconds * Time::timeScale;
    Time::deltaTime = frameDelta;
    Time::time += frameDelta;

    // components that are new since the last frame
    scene.RunPendingStarts();

    // physics at a fixed step of game time
    gFixedAccumulator += frameDelta;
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
    scene.RunLateUpdate();

    if (render) render();

    scene.ResumeEndOfFrameRoutines();
    scene.FlushDestroyed();
    for (auto& fn : frameEnd) fn();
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
    Tweens::KillAll();
    UIEventSystem::Reset();
    SceneManager::Reset();
    Input::Reset();
    Time::Reset();
    Camera::screenWidth = 1280;  // tests that draw leave their screen size behind
    Camera::screenHeight = 720;
    gFixedAccumulator = 0.0;
    render = nullptr;
    frameEnd.clear();
}

}  // namespace Engine
