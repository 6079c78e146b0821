/*
 * Records matches into a Replay and plays them back through static ReplaySession methods that
 * share one private Session and a mode of idle, recording or replaying. Both directions start
 * alike: OnArenaBuild saves or restores the random stream and arms the session, and the first
 * frame with the arena active saves or restores the stream and clocks again. From there
 * BeginLiveFrame appends a frame and the input hooks fill in its last entry, while
 * RunRecordedFrame advances an index that the same hooks read from. StartReplay must come before
 * the arena is built, and StopWatching or Reset must follow a replay, since they put back the
 * profile, controls and daily arena it replaced.
 */
#include "game/input/ReplaySession.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <vector>

#include "game/common/DailyArena.h"
#include "game/common/MatchData.h"
#include "game/input/Autopilot.h"
#include "game/input/ReplayShelf.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/PrefsText.h"
#include "game/shell/ClickScript.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/frame/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Trig.h"
#include "platform/storage/FileStore.h"
#include "platform/time/Time.h"
#include "platform/ui/UIButton.h"

namespace Coilrush {
namespace {

constexpr const char* kArenaScene = "Game";
constexpr float kTargetDistance = 3.0f;  // world units ahead, as the player's input gives it
constexpr double kTurn = 2.0 * std::numbers::pi;

// What a replay took from the player and gives back when it ends.
struct Saved {
    std::string prefsPath;  // the player's profile file, closed during the replay
    std::vector<std::pair<std::string, PrefValue>> memoryValues;  // or its values, memory-only
    bool mobile = false;
    bool autopilot = false;
};

struct Session {
    Replay recording;  // being recorded
    std::optional<Replay> last;
    Replay playing;  // being replayed
    // Index of the frame being run. RunRecordedFrame sets it from next_ and then moves next_ on,
    // so during a frame next_ is current + 1.
    std::size_t current = 0;
    double replayedSeconds = 0.0, replaySeconds = 0.0;
    bool live = false;  // the replay's arena went live
    bool warnedSteer = false;
    Saved saved;
    FrameTimeRounder rounder;
};

// The one Session, built on first use, so nothing here depends on the order in which static
// objects are constructed.
Session& S() {
    static Session s;
    return s;
}

bool ArenaIsActive() {
    return Engine::SceneManager::ActiveSceneName() == kArenaScene;
}

// Walks up from t through its parents, so root itself counts as within. A null root matches
// nothing, which leaves a replay without a viewer interface with no button the watcher can press.
bool Within(const Engine::Transform* t, const Engine::GameObject* root) {
    for (; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

// DeleteAll comes first, while the store is still memory-only, so it clears just the replay's
// values. Opening the player's file before it would put that file's contents in reach of the
// delete.
void GiveBackProfile(const Saved& saved) {
    PreferenceStore& prefs = PreferenceStore::Instance();
    prefs.DeleteAll();
    if (!saved.prefsPath.empty()) {
        prefs.Open(saved.prefsPath);
        return;
    }
    for (const auto& [key, value] : saved.memoryValues) {
        if (const auto* n = std::get_if<std::int32_t>(&value))
            prefs.SetInt(key, *n);
        else
            prefs.SetString(key, std::get<std::string>(value));
    }
}

}  // namespace

// ---- set up ----

void ReplaySession::Install() {
    Engine::UIButton::clickGate = &ReplaySession::GateClick;
    Engine::FrameLoop::SetScriptedInput(&ReplaySession::ScriptedInput);
}

// Does StopWatching's hand-back without loading a scene, then clears both the Session and the
// static flags. The profile must go back before s.saved is cleared, because that is the only copy
// of a memory-only profile.
void ReplaySession::Reset() {
    if (mode_ == Mode::kReplaying) {
        GiveBackProfile(S().saved);
        Engine::Input::isMobilePlatform = S().saved.mobile;
        Autopilot::enabled = S().saved.autopilot;
        DailyArena::next.reset();
    }
    Session& s = S();
    s.recording = {};
    s.last.reset();
    s.playing = {};
    s.current = 0;
    s.live = false;
    s.warnedSteer = false;
    s.saved = {};
    s.rounder = {};
    mode_ = Mode::kIdle;
    armed_ = watching_ = matchOver_ = pressing_ = viewerPaused_ = false;
    next_ = 0;
    endedAsRecorded_.reset();
    speed_ = 1;
    viewerRoot = {};
}

// ---- the frame ----

float ReplaySession::BeginLiveFrame(float realSeconds) {
    Session& s = S();
    // Rounded in every mode, so the carried remainder stays continuous, and the live match runs on
    // the very value that is recorded.
    const float seconds = s.rounder.Round(realSeconds);
    if (mode_ == Mode::kReplaying) return seconds;  // the boot, before the replay's arena
    // The arena was left in mid-match. Its objects can no longer be digested, so the recording is
    // kept without an end state.
    if (mode_ == Mode::kRecording && !ArenaIsActive()) FinishRecording(false);
    if (armed_ && ArenaIsActive()) {
        // The arena's first frame: the clocks and the stream as they stand now start the replay.
        armed_ = false;
        const Engine::Random::State r = Engine::Random::Save();
        s.recording.randomAtStart = {r.state, r.inc};
        s.recording.clock = {Engine::Time::time, Engine::Time::unscaledTime,
                             Engine::Time::frameCount, Engine::FrameLoop::FixedStepCarry()};
        mode_ = Mode::kRecording;
        matchOver_ = false;
        // Room for a long match up front: the frames' list grows within a frame rarely after.
        s.recording.frames.reserve(5 * 60 * 60);
    }
    if (mode_ == Mode::kRecording) {
        // The limit is 2 * 3600 * 60 = 432000 frames. Past it the match plays on unrecorded:
        // armed_ is already false, so no new recording starts until an arena is built again.
        if (s.recording.frames.size() >= Replay::kMaxFrames) {
            Engine::Log::Warning("replay: the match has run two hours; its recording stops here");
            FinishRecording(false);
        } else {
            s.recording.frames.push_back({});
            s.recording.frames.back().seconds = seconds;
        }
    }
    return seconds;
}

void ReplaySession::EndFrame() {
    // MatchOver only raises a flag, and the recording closes here, once the frame is complete. The
    // digest therefore includes everything the last frame did, matching the moment at which
    // CheckEnd takes its own.
    if (mode_ == Mode::kRecording && matchOver_) FinishRecording(true);
    // Runs once per replay: CheckEnd fills endedAsRecorded_, which then makes this condition
    // false.
    if (mode_ == Mode::kReplaying && S().live && next_ >= S().playing.frames.size() &&
        !endedAsRecorded_)
        CheckEnd();
}

void ReplaySession::EndOfRun() {
    if (mode_ == Mode::kRecording) FinishRecording(ArenaIsActive());
}

// More than a query: the first call that finds the armed arena active also puts back the recorded
// stream and clocks. It has to happen before the first recorded frame, which is why
// RunRecordedFrame asks here too.
bool ReplaySession::ReplayLive() {
    if (mode_ != Mode::kReplaying) return false;
    Session& s = S();
    if (armed_ && ArenaIsActive()) {
        armed_ = false;
        s.live = true;
        const Replay& r = s.playing;
        // The second restore of the stream. OnArenaBuild set it for the build; this one sets the
        // state the recording had when its first frame began, whatever was drawn in between.
        Engine::Random::Restore({r.randomAtStart.state, r.randomAtStart.inc});
        Engine::Time::time = r.clock.time;
        // Set equal to the game time, so time measured since the scene loaded starts from zero.
        Engine::Time::sceneLoadTime = r.clock.time;
        Engine::Time::unscaledTime = r.clock.unscaledTime;
        Engine::Time::frameCount = r.clock.frameCount;
        Engine::FrameLoop::SetFixedStepCarry(r.clock.fixedCarry);
        Engine::Log::Info("replay: " + std::to_string(r.frames.size()) + " frames");
    }
    return s.live;
}

bool ReplaySession::ReplayFramesLeft() {
    return mode_ == Mode::kReplaying && next_ < S().playing.frames.size();
}

float ReplaySession::NextRecordedSeconds() {
    return ReplayFramesLeft() ? S().playing.frames[next_].seconds : 0.0f;
}

bool ReplaySession::ReplayHeld() {
    return Engine::Time::paused;
}

void ReplaySession::RunRecordedFrame() {
    if (!ReplayLive() || !ReplayFramesLeft()) return;
    Session& s = S();
    // next_ moves on before the frame runs, so the input hooks find this frame in current, and
    // ReplayFramesLeft already answers for the frame after it.
    s.current = next_++;
    s.replayedSeconds += s.playing.frames[s.current].seconds;
    Engine::FrameLoop::RunFrame(s.playing.frames[s.current].seconds);
}

void ReplaySession::CheckEnd() {
    const Replay& r = S().playing;
    if (r.endState.empty()) {
        endedAsRecorded_ = true;  // nothing to compare with: a recording cut off by a scene
        return;
    }
    // With no digest function installed this is empty. The recorded state is not empty here, so
    // the replay then counts as ended differently.
    const std::string now = endStateOf ? endStateOf() : std::string();
    endedAsRecorded_ = now == r.endState;
    if (*endedAsRecorded_)
        Engine::Log::Info("replay: the match ended as recorded (" + now + ")");
    else
        Engine::Log::Warning("replay: the match ended differently from its recording (" + now +
                             ", recorded " + r.endState + "): the game's rules have changed");
}

double ReplaySession::ReplayedSeconds() {
    return mode_ == Mode::kReplaying ? S().replayedSeconds : 0.0;
}

double ReplaySession::ReplaySeconds() {
    return mode_ == Mode::kReplaying ? S().replaySeconds : 0.0;
}

int ReplaySession::ReplayFrameCount() {
    return mode_ == Mode::kReplaying ? static_cast<int>(S().playing.frames.size()) : 0;
}

const Replay* ReplaySession::Current() {
    return mode_ == Mode::kReplaying ? &S().playing : nullptr;
}

// ---- starting and ending ----

std::string ReplaySession::StartReplay(Replay replay, bool watching) {
    // Parsed before anything is touched, so a refused replay leaves the recording, profile and
    // controls as they were.
    const ParsedPrefs profile = ParsePrefsText(replay.profile);
    if (!profile.ok) return "its profile cannot be read (" + profile.error + ")";
    if (mode_ == Mode::kReplaying) return "a replay is playing already";
    if (mode_ == Mode::kRecording) FinishRecording(false);
    // An arena may be built but not yet live. Left armed, it would be taken by ReplayLive for the
    // replay's own arena.
    armed_ = false;
    Session& s = S();
    PreferenceStore& prefs = PreferenceStore::Instance();
    s.saved = {};
    s.saved.prefsPath = prefs.Path();
    // An empty path means the profile lives in memory only, so its values are copied out before
    // DeleteAll below. Only integers and strings are kept; other JSON kinds are passed over.
    if (s.saved.prefsPath.empty()) {
        const nlohmann::json values = prefs.ToJson();
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it->is_number_integer())
                s.saved.memoryValues.emplace_back(it.key(), it->get<std::int32_t>());
            else if (it->is_string())
                s.saved.memoryValues.emplace_back(it.key(), it->get<std::string>());
        }
    } else {
        prefs.Close();  // saved and closed: nothing the replay does can reach it
    }
    prefs.DeleteAll();
    for (const auto& [key, value] : profile.values) {
        if (const auto* n = std::get_if<std::int32_t>(&value))
            prefs.SetInt(key, *n);
        else
            prefs.SetString(key, std::get<std::string>(value));
    }
    s.saved.mobile = Engine::Input::isMobilePlatform;
    s.saved.autopilot = Autopilot::enabled;
    Engine::Input::isMobilePlatform = replay.touch;
    Autopilot::enabled = false;  // the replay steers
    if (replay.dailyDay >= 0)
        DailyArena::next = PickDailyArena(replay.dailyDay);
    else
        DailyArena::next.reset();
    // The move comes after the last use of replay's own fields; from here on the data is read
    // through s.playing.
    s.playing = std::move(replay);
    s.replayedSeconds = s.replaySeconds = 0.0;
    for (const ReplayFrame& f : s.playing.frames) s.replaySeconds += f.seconds;
    s.current = 0;
    s.live = false;
    s.warnedSteer = false;
    mode_ = Mode::kReplaying;
    watching_ = watching;
    next_ = 0;
    endedAsRecorded_.reset();
    speed_ = 1;
    viewerPaused_ = false;
    return {};
}

bool ReplaySession::Watch(Replay replay) {
    if (const std::string error = StartReplay(std::move(replay), true); !error.empty()) {
        Engine::Log::Warning("replay: cannot watch it: " + error);
        return false;
    }
    // The mode is already replaying, so the build this load leads to restores the recorded stream
    // instead of starting a recording.
    Engine::SceneManager::LoadScene(kArenaScene);
    return true;
}

void ReplaySession::StopWatching() {
    // Without a replay there is nothing saved, and giving back an empty Saved would wipe the
    // player's values.
    if (mode_ != Mode::kReplaying) return;
    Session& s = S();
    GiveBackProfile(s.saved);
    Engine::Input::isMobilePlatform = s.saved.mobile;
    Autopilot::enabled = s.saved.autopilot;
    DailyArena::next.reset();
    s.saved = {};
    s.live = false;
    mode_ = Mode::kIdle;
    watching_ = viewerPaused_ = false;
    viewerRoot = {};
    Engine::Time::paused = false;  // a replay left while its match was held
    Engine::Time::timeScale = 1.0f;
    Engine::SceneManager::LoadScene("Menu");
}

// ---- the viewer ----

void ReplaySession::SetSpeed(int speed) {
    // Rounds down to a speed on offer: 3 gives 2, 7 gives 4, and 0 or a negative number gives 1.
    speed_ = speed >= 4 ? 4 : speed >= 2 ? 2 : 1;
}

void ReplaySession::ToggleViewerPause() {
    viewerPaused_ = !viewerPaused_;
}

void ReplaySession::ViewerKeys() {
    if (!Watching()) return;
    using Engine::Input;
    using Engine::Key;
    if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::P)) ToggleViewerPause();
    if (Input::GetKeyDown(Key::Alpha1)) SetSpeed(1);
    if (Input::GetKeyDown(Key::Alpha2)) SetSpeed(2);
    if (Input::GetKeyDown(Key::Alpha4)) SetSpeed(4);
    if (Input::GetKeyDown(Key::Escape)) StopWatching();
}

// ---- the arena ----

void ReplaySession::OnArenaBuild() {
    Install();  // after an engine reset too
    Session& s = S();
    if (mode_ == Mode::kRecording) FinishRecording(false);  // a restart: the last match ends
    if (mode_ == Mode::kReplaying) {
        if (s.live) {
            // Only the replay's own arena is replayed; a second build ends it.
            Engine::Log::Warning("replay: the arena was built again; the replay ends");
            // With live off, the hooks stop feeding the new arena, and next_ at the end leaves no
            // frames to run. EndFrame also skips its comparison, so endedAsRecorded_ stays empty
            // if it was not set before.
            s.live = false;
            next_ = s.playing.frames.size();
            return;
        }
        // Must precede the build's first draw, or the arena would be laid out differently from the
        // recorded one.
        Engine::Random::Restore({s.playing.randomAtBuild.state, s.playing.randomAtBuild.inc});
        armed_ = true;
        return;
    }
    armed_ = false;
    if (!recordMatches) return;
    const PreferenceStore& prefs = PreferenceStore::Instance();
    s.recording = {};
    const Engine::Random::State r = Engine::Random::Save();
    s.recording.randomAtBuild = {r.state, r.inc};
    s.recording.touch = Engine::Input::isMobilePlatform;
    // A daily arena brings its own mode; otherwise the player's stored choice counts, or the timed
    // mode when none is stored.
    s.recording.mode =
        DailyArena::next ? DailyArena::next->mode : prefs.GetInt(PrefKeys::kGameModeID, kTimedMode);
    s.recording.dailyDay = DailyArena::next ? DailyArena::next->day : -1;
    s.recording.profile = prefs.ToJson().dump();
    // Recording does not begin yet. The mode stays idle until BeginLiveFrame sees the arena
    // active, so presses and commands before that are not noted.
    armed_ = true;
}

void ReplaySession::MatchOver() {
    if (mode_ == Mode::kRecording) matchOver_ = true;
}

const Replay* ReplaySession::LastRecording() {
    return S().last ? &*S().last : nullptr;
}

// Pass true only while the arena still stands, since the digest is taken from it. An empty
// endState tells CheckEnd there is nothing to compare.
void ReplaySession::FinishRecording(bool withEndState) {
    Session& s = S();
    mode_ = Mode::kIdle;
    matchOver_ = false;
    Replay r = std::move(s.recording);
    s.recording = {};
    r.score = MatchData::state.playerScore;
    if (withEndState && endStateOf) r.endState = endStateOf();
    Engine::Log::Info("replay: recorded " + std::to_string(r.frames.size()) + " frames, score " +
                      std::to_string(r.score));
    // The shelf and the file both read r, so the move into s.last has to stay last.
    ReplayShelf::Keep(r);
    if (!recordPath.empty()) {
        std::string error;
        if (Engine::AtomicReplaceFile(recordPath, WriteReplay(r), &error))
            Engine::Log::Info("replay: written to " + recordPath);
        else
            Engine::Log::Warning("replay: cannot write " + recordPath + ": " + error);
    }
    s.last = std::move(r);
}

// ---- input ----

std::uint16_t ReplaySession::HeadingUnits(Engine::Vec3 direction, bool* none) {
    // Only x and y count, and a vector shorter than a millionth of a unit has no direction.
    // Straight up is a quarter turn, 16384. Straight down gives -16384, which the mask wraps to
    // 49152; a full turn wraps to 0 in the same way.
    const double x = direction.x, y = direction.y;
    *none = x * x + y * y < 1e-12;
    if (*none) return 0;
    const double units = std::round(std::atan2(y, x) / kTurn * 65536.0);
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(units) & 0xffff);
}

// The inverse of HeadingUnits, at a fixed distance: heading 16384 is a quarter turn, so the target
// lies 3 units above the head. The distance of the live target is not kept.
Engine::Vec3 ReplaySession::TargetFor(Engine::Vec3 head, std::uint16_t heading, bool none) {
    if (none) return head;
    const auto angle = static_cast<float>(heading * (kTurn / 65536.0));
    float s = 0.0f, c = 0.0f;
    Engine::SinCos(angle, s, c);
    return {head.x + c * kTargetDistance, head.y + s * kTargetDistance, head.z};
}

std::optional<SteeringCommand> ReplaySession::ReplayedCommand(Engine::Vec3 head) {
    if (mode_ != Mode::kReplaying || !S().live) return std::nullopt;
    Session& s = S();
    const ReplayFrame& f = s.playing.frames[s.current];
    // The replay has drifted from its recording. Aiming at the head itself means no direction, and
    // the warning is given once per replay rather than on each frame.
    if (!f.steered) {
        if (!s.warnedSteer)
            Engine::Log::Warning("replay: the snake steers on frame " + std::to_string(s.current) +
                                 ", which the recording did not: the game's rules have changed");
        s.warnedSteer = true;
        return SteeringCommand{head, false};
    }
    return SteeringCommand{TargetFor(head, f.heading, f.noDirection), f.boost};
}

SteeringCommand ReplaySession::RecordCommand(const SteeringCommand& live, Engine::Vec3 head) {
    if (mode_ != Mode::kRecording || S().recording.frames.empty()) return live;
    ReplayFrame& f = S().recording.frames.back();
    bool none = false;
    f.steered = true;
    f.heading = HeadingUnits(live.target - head, &none);
    f.noDirection = none;
    f.boost = live.boost;
    // Returns the rounded heading rather than the live target, so the recorded match steers by the
    // same numbers its replay will compute.
    return {TargetFor(head, f.heading, none), live.boost};
}

void ReplaySession::NotePauseKey(bool paused) {
    if (mode_ != Mode::kRecording || S().recording.frames.empty()) return;
    S().recording.frames.back().events.push_back(
        {paused ? ReplayEvent::kPauseKey : ReplayEvent::kResumeKey, {}});
}

std::optional<bool> ReplaySession::ReplayedPauseKey() {
    if (mode_ != Mode::kReplaying || !S().live) return std::nullopt;
    // Button events are skipped here; PressRecordedButtons handles those.
    for (const ReplayEvent& e : S().playing.frames[S().current].events)
        if (e.kind != ReplayEvent::kButton) return e.kind == ReplayEvent::kPauseKey;
    return std::nullopt;
}

// ---- presses ----

bool ReplaySession::GateClick(const Engine::UIButton& button) {
    if (mode_ == Mode::kReplaying && S().live) {
        // Set only around PressRecordedButtons' own Click, which passes through this same gate and
        // would otherwise be turned away as a press in the replayed arena.
        if (pressing_) return true;
        // the watcher's own controls, and nothing of the replayed arena
        return Within(&button.transform(), viewerRoot.Get());
    }
    // Presses after the game-over card shows are left out, as the match has already ended.
    if (mode_ == Mode::kRecording && !matchOver_ && !S().recording.frames.empty()) {
        // Leaving the arena ends the recording; the press itself is no part of the match.
        if (button.clickMethod != "Restart" && button.clickMethod != "LoadMenu")
            S().recording.frames.back().events.push_back(
                {ReplayEvent::kButton, button.gameObject().name});
    }
    return true;
}

void ReplaySession::ScriptedInput() {
    // Scripted presses land where a real press lands: after the frame's pointer events.
    ClickScript::RunDue();
    PressRecordedButtons();
}

void ReplaySession::PressRecordedButtons() {
    if (mode_ != Mode::kReplaying || !S().live) return;
    Session& s = S();
    // Before the first recorded frame both indexes are 0, so frame 0's presses wait until
    // RunRecordedFrame has started it.
    if (s.current >= s.playing.frames.size() || next_ != s.current + 1) return;
    for (const ReplayEvent& e : s.playing.frames[s.current].events) {
        if (e.kind != ReplayEvent::kButton) continue;
        // Searched afresh for each event, because an earlier press in the same frame may have
        // shown or hidden buttons. Among active buttons sharing a name, the first found is
        // pressed.
        std::vector<Engine::UIButton*> buttons;
        Engine::Scene::Current().FindObjectsOfType(buttons);
        Engine::UIButton* found = nullptr;
        for (Engine::UIButton* b : buttons)
            if (b->gameObject().name == e.name && b->gameObject().activeInHierarchy()) {
                found = b;
                break;
            }
        if (!found) {
            Engine::Log::Warning("replay: no button \"" + e.name + "\" to press on frame " +
                                 std::to_string(s.current));
            continue;
        }
        pressing_ = true;
        found->Click();
        pressing_ = false;
    }
}

}  // namespace Coilrush
