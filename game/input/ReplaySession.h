#pragma once
// Recording and replaying matches. While a match is recorded, the frame driver hands each
// frame's wall time here, the player's input component its steering command, the pause its
// keys and every button its presses; the arena's start (random stream, clocks, profile) is
// taken as it is built and as it goes live. A replay gives all of that back in the same places:
// the recorded frame times to the frame loop, the commands to the same input component, the
// presses to the same buttons at the moment of the frame a real press lands, while the
// viewer's own input never reaches the replayed arena. The profile a replay plays with lives in
// memory only; the player's own is closed and opened again afterwards, untouched.
#include <optional>
#include <string>

#include "game/common/SteeringCommand.h"
#include "game/input/ReplayFile.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"

namespace Engine {
class UIButton;
}

namespace Coilrush {

class ReplaySession {
  public:
    // ---- set by the app ----
    static inline bool recordMatches = false;  // every match played is recorded
    static inline std::string recordPath;      // --record: each finished recording goes here too
    // A digest of the arena (snakes, food, score) for the end of a recording, installed by the
    // scene code that can see them all; "-" without one.
    static inline std::string (*endStateOf)() = nullptr;
    // Installs the button gate and the frame's scripted-input step (the --click script's presses,
    // then a replay's), again after an engine reset.
    static void Install();
    // Back to nothing recorded or replayed; the player's profile is given back if a replay had
    // it closed.
    static void Reset();

    // ---- the frame (the app's driver) ----
    // Before a frame of the live game: returns the wall time to run it with (windows' times are
    // rounded to the replay grid, the remainder carried); notes the frame when recording.
    static float BeginLiveFrame(float realSeconds);
    // After every frame: ends a recording whose match just showed its card.
    static void EndFrame();
    // The run ends: a match being recorded is kept as it stands.
    static void EndOfRun();
    // A replay's arena is live: the driver runs recorded frames now.
    static bool ReplayLive();
    static bool ReplayFramesLeft();
    // The next recorded frame's wall time; RunRecordedFrame then runs it.
    static float NextRecordedSeconds();
    // The replayed match held by its own pause at this point: frames that cost nothing to see.
    static bool ReplayHeld();
    static void RunRecordedFrame();

    // ---- starting and ending a replay ----
    // Takes over for a replay: the profile the match read (in memory), its controls and daily
    // arena. Empty on success, else one line. The caller then loads "Game" (or boots into it).
    static std::string StartReplay(Replay replay, bool watching);
    // A replay on screen, from a menu: StartReplay and load the arena; false when refused.
    static bool Watch(Replay replay);
    // Leaves a replay: the player's profile and controls come back, and the menu loads.
    static void StopWatching();
    static bool Replaying() { return mode_ == Mode::kReplaying; }
    static bool Watching() { return Replaying() && watching_; }
    static bool Recording() { return mode_ == Mode::kRecording; }
    // After its last frame: whether the arena ended as it had (empty while still playing).
    static std::optional<bool> EndedAsRecorded() { return endedAsRecorded_; }
    static int ReplayedFrame() { return static_cast<int>(next_); }
    // Wall seconds of the recorded frames run so far, and of them all.
    static double ReplayedSeconds();
    static double ReplaySeconds();
    static int ReplayFrameCount();
    static const Replay* Current();

    // ---- the viewer ----
    static int Speed() { return speed_; }  // 1, 2 or 4
    static void SetSpeed(int speed);
    static bool ViewerPaused() { return viewerPaused_; }
    static void ToggleViewerPause();
    // Space pauses and goes on, 1, 2 and 4 set the speed, Escape leaves. Once a frame.
    static void ViewerKeys();
    // The viewer's own interface: its buttons are the only ones a watcher can press.
    static inline Engine::ObjectRef viewerRoot;

    // ---- the arena (scene code) ----
    // First thing of a "Game" build, before anything draws from the random stream.
    static void OnArenaBuild();
    // The game-over card shows: the recording ends with this frame.
    static void MatchOver();
    // The last finished recording (also kept by ReplayShelf), or null.
    static const Replay* LastRecording();

    // ---- the player's input ----
    // A replay's command for this frame, given the head's position; empty when no replay runs.
    static std::optional<SteeringCommand> ReplayedCommand(Engine::Vec3 head);
    // While recording: the live command as it is kept (its direction in 65536ths of a turn),
    // and the snake steers by exactly that; otherwise the command as it is.
    static SteeringCommand RecordCommand(const SteeringCommand& live, Engine::Vec3 head);
    // The pause's keys (Escape, Space, the window going to the background) as they acted.
    static void NotePauseKey(bool paused);
    // A replay's pause key this frame: true pause, false go on; empty for none.
    static std::optional<bool> ReplayedPauseKey();

    // ---- pure steps, for tests ----
    static std::uint16_t HeadingUnits(Engine::Vec3 direction, bool* none);
    static Engine::Vec3 TargetFor(Engine::Vec3 head, std::uint16_t heading, bool none);

  private:
    enum class Mode { kIdle, kRecording, kReplaying };
    static void FinishRecording(bool withEndState);
    static void ScriptedInput();
    static void PressRecordedButtons();
    static bool GateClick(const Engine::UIButton& button);
    static void CheckEnd();

    static inline Mode mode_ = Mode::kIdle;
    static inline bool armed_ = false;  // an arena was built; it goes live with a coming frame
    static inline bool watching_ = false;
    static inline bool matchOver_ = false;
    static inline bool pressing_ = false;  // the replay itself presses a button
    static inline std::size_t next_ = 0;   // replay: the next frame to run
    static inline std::optional<bool> endedAsRecorded_;
    static inline int speed_ = 1;
    static inline bool viewerPaused_ = false;
};

}  // namespace Coilrush
