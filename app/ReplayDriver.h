#pragma once
// Runs the frames of one pass of the app's loop: a live frame (recorded while a match is), or a
// replay's recorded frames. A replay on screen keeps its own pace: at 1x about one recorded
// frame per frame shown, at 2x and 4x more (drawn once, the last), none while the watcher has
// paused it, and whatever its player sat paused through in one go; a pass that runs none still
// shows the picture and hears the watcher's controls. A replay without a window runs exactly
// one recorded frame a pass.
namespace Engine {
class Presenter;
}

namespace Coilrush::ReplayDriver {

// One pass of the loop for realSeconds of wall time.
void RunFrames(float realSeconds, Engine::Presenter* presenter, bool headless);

}  // namespace Coilrush::ReplayDriver
