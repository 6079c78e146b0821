// Coilrush: command line, backend choice and the run loop.
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "ReplayDriver.h"
#include "SoakRunner.h"
#include "app/WindowIcon.h"
#include "game/common/DevMode.h"
#include "game/input/ReplayFile.h"
#include "game/input/ReplaySession.h"
#include "game/input/TouchDemoFinger.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/StateSnapshot.h"
#include "game/shell/AudioLibrary.h"
#include "game/shell/ClickScript.h"
#include "game/shell/CommandLine.h"
#include "game/shell/LanguageChoice.h"
#include "platform/app/AppHost.h"
#include "platform/app/HostPage.h"
#include "platform/app/MainLoop.h"
#include "platform/app/OutputFile.h"
#include "platform/app/Process.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/WavFile.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Presenter.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlLocales.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/log/Console.h"
#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/WebStorage.h"
#include "platform/time/Time.h"
#include "platform/time/UtcClock.h"

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;

// Every message the program itself prints is one line, whatever a value in it holds: the
// caller quotes what it echoes, and anything that still could break the line is escaped here.
void PrintError(const std::string& message) {
    std::string line;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        line += byte < 0x20 || byte == 0x7f ? Coilrush::Escaped(std::string_view(&c, 1))
                                            : std::string(1, c);
    }
    Engine::Console::Write(Engine::Console::Stream::kErr, line + '\n');
}

// When main began: the start-up figure counts from here (and, for a script that notes the
// time it launched us, the wall clock at the first frame is printed too).
const std::chrono::steady_clock::time_point gMainStarted = std::chrono::steady_clock::now();

void PrintFirstFrame() {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gMainStarted)
            .count();
    const auto wallNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    Engine::Console::Write(Engine::Console::Stream::kOut,
                           "first-frame: " + std::to_string(ms) + " ms after main, scene " +
                               Engine::SceneManager::ActiveSceneName() + ", wall clock " +
                               std::to_string(wallNs) + " ns\n");
}

// Ctrl+C, a polite kill or a closed terminal ends the run like closing the window: progress is
// saved.
bool StopRequested() {
    return Engine::Process::StopRequested() || Engine::AppHost::QuitRequested();
}

// The outputs are checked before the run: a path that can never take the file is a bad
// argument, known before any time is spent or the profile is touched.
bool CheckOutputs(const Coilrush::Options& o) {
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--state-json", &o.stateJsonPath},
        {"--screenshot", &o.screenshotPath},
        {"--audio-out", &o.audioOutPath},
        {"--record", &o.recordPath}};
    for (const auto& [option, path] : outputs) {
        std::string error;
        if (!path->empty() && !Engine::CheckOutputPath(*path, &error)) {
            PrintError("coilrush: " + std::string(option) + " " + Coilrush::Quoted(*path) + ": " +
                       error);
            return false;
        }
    }
    return true;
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

// A window, or no window at all; null, after saying why on stderr, when the run cannot go on.
// A screenshot needs no display: without one, the run falls back to the headless backend.
std::unique_ptr<Engine::Backend> MakeBackend(const Coilrush::Options& o, bool* headless) {
    Engine::BackendOptions bo;
    bo.width = o.width;
    bo.height = o.height;
    bo.fullscreen = o.fullscreen;
    bo.headless = o.headless;
#ifndef __EMSCRIPTEN__
    bo.iconRgb = Coilrush::kWindowIconRgb;  // a page's tab shows the page's own icon
    bo.iconSize = Coilrush::kWindowIconSize;
#endif
    *headless = o.headless;
    if (o.headless) return Engine::Backend::CreateHeadless(bo);
    std::string error;
    if (auto window = Engine::Backend::CreateWindowed(bo, &error)) return window;
    if (!o.screenshotPath.empty()) {
        Engine::Log::Info("window: cannot open one (" + error + "); drawing off-screen");
        *headless = true;
        bo.headless = true;
        return Engine::Backend::CreateHeadless(bo);
    }
    PrintError("coilrush: cannot open a window (" + error +
               "); run with --headless, or take a picture with --screenshot out.png --at 3");
    return nullptr;
}

// Headless frames for the run: --frames, --seconds or the default. A run given no length lasts
// until its screenshot; a given length already holds it (the parser refuses a later --at), and
// gains at most the two frames that draw a picture asked for at its very end.
long HeadlessFrames(const Coilrush::Options& o) {
    long frames =
        o.frames
            ? *o.frames
            : static_cast<long>((o.seconds ? *o.seconds : kDefaultHeadlessSeconds) * 60.0 + 0.5);
    if (!o.screenshotPath.empty())
        frames = std::max(frames, static_cast<long>(o.screenshotAt * 60.0) + 2);
    return frames;
}

int Run(const Coilrush::Options& o) {
    using namespace Coilrush;
    DevMode::enabled = o.dev;
    if (o.verbose) Engine::Log::SetEchoLevel(Engine::LogLevel::Info);
    Autopilot::enabled = o.autopilot;
    TouchDemoFinger::enabled = o.touchDemo;
    if (o.clockUtc) Engine::UtcClock::Set(*o.clockUtc);

    RegisterScenes();
    // A replay is read whole before anything else: a file that cannot be trusted is refused
    // with one line, and the run never starts.
    std::optional<Replay> replay;
    if (!o.replayPath.empty()) {
        const Engine::TextRead read = Engine::ReadRegularFile(o.replayPath, Replay::kMaxTextBytes);
        ReplayRead parsed;
        if (read.status == Engine::TextReadStatus::kRead) parsed = ReadReplay(read.text);
        if (!parsed.replay) {
            PrintError("coilrush: --replay " + Quoted(o.replayPath) + ": " +
                       (read.status == Engine::TextReadStatus::kMissing ? "no such file"
                        : read.status == Engine::TextReadStatus::kRefused
                            ? read.reason
                            : "refused: " + parsed.error));
            return 2;
        }
        replay = std::move(parsed.replay);
    }
    const std::string sceneName = replay ? "Game" : o.scene.empty() ? BootSceneName() : o.scene;
    if (!Engine::SceneManager::Exists(sceneName)) {
        PrintError("coilrush: unknown scene " + Quoted(sceneName) + " (known: " + KnownScenes() +
                   ")");
        return 2;
    }

    // backend
    bool headless = true;
    std::shared_ptr<Engine::Backend> backend = MakeBackend(o, &headless);
    if (!backend) return 2;
    // A browser page on a touch-first device plays with the touch controls, as a phone does.
    if (o.touch || Engine::HostPage::SaysMobile()) Engine::Input::isMobilePlatform = true;
    // Only a player at a desktop gets pages opened; test runs just note the request.
    if (!headless) Engine::AppHost::urlHandler = Engine::SdlOpenUrl;
    // A seed repeats a run; without one, windowed play differs every time.
    Engine::Random::Seed(o.seed ? *o.seed
                         : headless
                             ? 1
                             : static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count()));
    Engine::UseBrowserStorage();  // a browser page keeps the profile in its own storage
    PreferenceStore& prefs = PreferenceStore::Instance();
    // A replay plays with the profile it recorded, in memory: the player's is never opened.
    if (!replay) prefs.Open(o.prefsPath.empty() ? PreferenceStore::DefaultPath() : o.prefsPath);
    // A headless run is a test or a picture: it repeats whatever the machine's language.
    ChooseLanguage(prefs, o.language,
                   headless ? std::vector<std::string>{} : Engine::SdlPreferredLocales());
    // Every match a player plays is kept for watching again; a test run only when asked.
    ReplaySession::recordMatches = !headless || !o.recordPath.empty();
    ReplaySession::recordPath = o.recordPath;
    if (replay) {
        if (const std::string error = ReplaySession::StartReplay(std::move(*replay), true);
            !error.empty()) {
            PrintError("coilrush: --replay " + Quoted(o.replayPath) + ": refused: " + error);
            return 2;
        }
    }

    // presenter
    auto presenter = std::make_shared<Engine::Presenter>(*backend);
    if (!o.screenshotPath.empty()) presenter->RequestScreenshot(o.screenshotPath, o.screenshotAt);
    Engine::FrameLoop::SetPresenter(presenter.get());
    ClickScript::Set(o.clicks);
    ReplaySession::Install();  // the scripted presses' step in the frame, and the buttons' gate
    Engine::HostPage::stateJson = [] { return BuildStateSnapshot().dump(); };

    // The run's sound, from its first frame, when it is asked for (headless runs only).
    Engine::AudioRecorder recorder;
    if (!o.audioOutPath.empty())
        recorder.Start(HeadlessFrames(o) * double(Engine::FrameLoop::kHeadlessFrame));

    // The music takes longer to make than the first frame: a window shows that frame while
    // the tracks are synthesised beside it.
    if (!headless) AudioLibrary::MakeMusicInBackground(true);

    // boot scene
    Engine::SceneManager::LoadSceneNow(sceneName);

    // loop
    if (headless) {
        const long frames = HeadlessFrames(o);
        std::optional<SoakRunner> soak;
        if (o.soak) soak.emplace(o.soakMatchSeconds);
        long f = 0;
        // A replay runs to its last recorded frame, unless a length cuts it short.
        // (The boot before its arena takes a few frames; 600 is far more than it needs.)
        const bool toTheEnd = !o.replayPath.empty() && !o.frames && !o.seconds;
        const long last = toTheEnd ? 600 + ReplaySession::ReplayFrameCount() : frames;
        for (; f < last && !StopRequested(); ++f) {
            if (!o.replayPath.empty() && ReplaySession::ReplayLive() &&
                !ReplaySession::ReplayFramesLeft())
                break;
            ReplayDriver::RunFrames(Engine::FrameLoop::kHeadlessFrame, presenter.get(), true);
            if (soak) soak->AfterFrame(f);
        }
        if (soak) soak->Finish(f);
    } else {
        // The frames hold on to what they use: in a browser they outlive this function.
        const bool ended = Engine::MainLoop::Run(
            [backend, presenter, seconds = o.seconds, firstFrame = o.firstFrame](float dt) {
                if (StopRequested() || !presenter->WindowOpen()) return false;
                ReplayDriver::RunFrames(dt, presenter.get(), false);
                // The start-up figure is taken at the first frame that shows something: the
                // boot's own frame, before the loading screen, is only the clear colour.
                if (firstFrame && presenter->PresentedFrames() > 0 &&
                    !presenter->renderer().Frame().Batches().empty()) {
                    PrintFirstFrame();
                    return false;
                }
                if (!Engine::SdlAudioDevice::Tried() && presenter->PresentedFrames() > 0 &&
                    !presenter->renderer().Frame().Batches().empty()) {
                    // Sound only with a window, opened once the first frame is on screen: a
                    // system with no sound device may keep the open waiting for a while. A
                    // device that fails to open leaves the game silent, not broken. The music
                    // is made from now on too.
                    Engine::SdlAudioDevice::Open();
                    AudioLibrary::BeginMusic();
                }
                if (presenter->ScreenshotPending()) return true;
                return !(seconds && Engine::Time::unscaledTime >= *seconds);
            });
        if (!ended) return 0;  // the page runs the frames from now on
    }

    // The match under way when the run ends is kept (and written to --record) as it stands.
    ReplaySession::EndOfRun();
    int exitCode = 0;
    if (!o.replayPath.empty() && ReplaySession::EndedAsRecorded() == false) exitCode = 3;
    if (!presenter->ScreenshotError().empty()) {
        PrintError("coilrush: " + presenter->ScreenshotError());
        exitCode = 1;
    }
    std::string error;
    if (!o.stateJsonPath.empty() &&
        !Engine::WriteOutputFile(o.stateJsonPath, BuildStateSnapshot().dump(2) + '\n', &error)) {
        PrintError("coilrush: cannot write --state-json " + Quoted(o.stateJsonPath) + ": " + error);
        exitCode = 1;
    }
    if (recorder.Recording()) {
        recorder.Stop();
        if (!Engine::WriteOutputFile(o.audioOutPath, Engine::EncodeWav(recorder.wav()), &error)) {
            PrintError("coilrush: cannot write --audio-out " + Quoted(o.audioOutPath) + ": " +
                       error);
            exitCode = 1;
        }
    }
    if (Engine::SdlAudioDevice::IsOpen()) {
        // The sound fades out rather than stopping dead as the window closes.
        Engine::AudioMixer::ReleaseAll();
        std::this_thread::sleep_for(
            std::chrono::duration<double>(double(Engine::AudioMixer::kStopFadeSeconds) + 0.02));
    }
    prefs.SaveIfDirty();
    Engine::FrameLoop::ResetEngine();
    Engine::SdlAudioDevice::Close();
    prefs.Close();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything opens a file, and before the first line is written.
    Engine::Process::OpenStandardStreams();
    Engine::Process::SurviveFailedWrites();
    Engine::Process::InstallStopSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    Coilrush::ParseResult parsed = Coilrush::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        PrintError(parsed.error);
        return 2;
    }
    if (parsed.options.help) {
        Engine::Console::Write(Engine::Console::Stream::kOut, Coilrush::UsageText());
        return 0;
    }
    if (!CheckOutputs(parsed.options)) return 2;
    return Run(parsed.options);
}
