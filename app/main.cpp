// Coilrush: command line, backend choice and the run loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/common/DevMode.h"
#include "game/input/TouchDemoFinger.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/StateSnapshot.h"
#include "game/shell/ClickScript.h"
#include "game/shell/CommandLine.h"
#include "platform/app/AppHost.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backend/Backend.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace {

// Ctrl+C or a polite kill ends the run like closing the window: progress is saved.
std::atomic<bool> gStopRequested{false};
extern "C" void OnStopSignal(int) {
    gStopRequested = true;
}

constexpr float kHeadlessFrame = 1.0f / 60.0f;  // fixed step so headless runs repeat exactly
constexpr double kDefaultHeadlessSeconds = 10.0;

bool WriteStateJson(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << Coilrush::BuildStateSnapshot().dump(2) << '\n';
    return static_cast<bool>(out);
}

std::string KnownScenes() {
    std::string s;
    for (int i = 0;; ++i) {
        const std::string& n = Engine::SceneManager::NameAt(i);
        if (n.empty()) break;
        s += (s.empty() ? "" : ", ") + n;
    }
    return s;
}

int Run(const Coilrush::Options& o) {
    using namespace Coilrush;
    DevMode::enabled = o.dev;
    Autopilot::enabled = o.autopilot;
    TouchDemoFinger::enabled = o.touchDemo;
    if (o.touch) Engine::Input::isMobilePlatform = true;

    RegisterScenes();
    const std::string sceneName = o.scene.empty() ? BootSceneName() : o.scene;
    if (!Engine::SceneManager::Exists(sceneName)) {
        std::fprintf(stderr, "coilrush: unknown scene \"%s\" (known: %s)\n", sceneName.c_str(),
                     KnownScenes().c_str());
        return 2;
    }

    // A seed repeats a run; without one, windowed play differs every time.
    std::uint64_t seed = o.seed ? *o.seed
                         : o.headless
                             ? 1
                             : static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
    Engine::Random::Seed(seed);

    Engine::BackendOptions bo;
    bo.width = o.width;
    bo.height = o.height;
    bo.fullscreen = o.fullscreen;
    bo.headless = o.headless;
    std::unique_ptr<Engine::Backend> backend;
    if (o.headless) {
        backend = Engine::Backend::CreateHeadless(bo);
    } else {
        std::string error;
        backend = Engine::Backend::CreateWindowed(bo, &error);
        if (!backend) {
            std::fprintf(stderr,
                         "coilrush: cannot open a window (%s); run with --headless, or take a "
                         "picture with --headless --screenshot out.png --at 3\n",
                         error.c_str());
            return 2;
        }
    }
    if (o.touch) Engine::Input::isMobilePlatform = true;
    // Sound only with a window; a device that fails to open leaves the game silent, not broken.
    if (!o.headless) Engine::SdlAudioDevice::Open();
    // Only a player at a desktop gets pages opened; test runs just note the request.
    if (!o.headless) Engine::AppHost::urlHandler = Engine::SdlOpenUrl;

    PreferenceStore& prefs = PreferenceStore::Instance();
    prefs.Open(o.prefsPath.empty() ? PreferenceStore::DefaultPath() : o.prefsPath);

    // Draw only when someone looks: a window, or a screenshot still to take.
    const bool wantsPicture = !o.headless || !o.screenshotPath.empty();
    bool screenshotTaken = o.screenshotPath.empty();
    int exitCode = 0;
    Engine::Renderer renderer;
    Engine::FrameLoop::render = [&] {
        if (!wantsPicture || (o.headless && screenshotTaken)) return;
        Engine::Camera::screenWidth = backend->Width();
        Engine::Camera::screenHeight = backend->Height();
        const Engine::DrawList& frame = renderer.BuildFrame(backend->Width(), backend->Height());
        backend->Present(frame, renderer.ClearColor());
        if (!screenshotTaken && Engine::Time::unscaledTime + 1e-9 >= o.screenshotAt) {
            std::string error;
            if (!backend->SaveScreenshot(o.screenshotPath, &error)) {
                std::fprintf(stderr, "coilrush: cannot write screenshot \"%s\": %s\n",
                             o.screenshotPath.c_str(), error.c_str());
                exitCode = 1;
            }
            screenshotTaken = true;
        }
    };
    ClickScript::Set(o.clicks);
    // scripted presses land after the frame's own work, before a load they ask for happens
    Engine::FrameLoop::frameEnd.push_back([] {
        ClickScript::RunDue();
        Engine::AudioMixer::AdvanceToClock();
        PreferenceStore::Instance().SaveIfDirty();
    });

    Engine::Camera::screenWidth = backend->Width();
    Engine::Camera::screenHeight = backend->Height();
    Engine::SceneManager::LoadSceneNow(sceneName);

    if (o.headless) {
        long frames = o.frames
                          ? *o.frames
                          : static_cast<long>(
                                (o.seconds ? *o.seconds : kDefaultHeadlessSeconds) * 60.0 + 0.5);
        if (!screenshotTaken) {
            long needed = static_cast<long>(o.screenshotAt * 60.0) + 2;
            if (needed > frames) frames = needed;
        }
        for (long f = 0; f < frames && !gStopRequested && !Engine::AppHost::QuitRequested(); ++f)
            Engine::FrameLoop::RunFrame(kHeadlessFrame);
    } else {
        auto last = std::chrono::steady_clock::now();
        while (!gStopRequested && !Engine::AppHost::QuitRequested() && backend->PumpEvents()) {
            auto now = std::chrono::steady_clock::now();
            float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            // A stall (dragging the window) must not become one giant step.
            Engine::FrameLoop::RunFrame(std::min(dt, 0.1f));
            if (!screenshotTaken) continue;
            if (o.seconds && Engine::Time::unscaledTime >= *o.seconds) break;
        }
    }

    if (!o.stateJsonPath.empty() && !WriteStateJson(o.stateJsonPath)) {
        std::fprintf(stderr, "coilrush: cannot write \"%s\"\n", o.stateJsonPath.c_str());
        exitCode = 1;
    }
    prefs.SaveIfDirty();
    Engine::FrameLoop::ResetEngine();
    Engine::SdlAudioDevice::Close();
    prefs.Close();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Coilrush::ParseResult parsed = Coilrush::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Coilrush::UsageText(), stdout);
        return 0;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    return Run(parsed.options);
}
