#pragma once
// The one function that runs a frame, top to bottom. It calls every part of the engine (input,
// physics, routines, tweens, the presenter, audio, saves), so it sits above them all in its own
// folder: no part of the engine includes it.
namespace Engine {

class Presenter;

class FrameLoop {
  public:
    // seconds: the fixed frame of headless runs, so that they repeat exactly
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    // Runs one frame that took realSeconds of wall time (a fixed 1/60 s in headless runs).
    static void RunFrame(float realSeconds);

    // Where frames are drawn and where input comes from; the app sets it once. Without one
    // (most tests, benchmarks) nothing is drawn and Input holds what the caller put there.
    static void SetPresenter(Presenter* presenter);

    // Game time waiting for the next physics step. A recorded match saves it with the clocks
    // and its replay gives it back, so the steps fall on the same frames.
    static double FixedStepCarry();
    static void SetFixedStepCarry(double seconds);

    // Called in every frame right after the pointer events (null: nothing): presses a script
    // makes there land at the moment of the frame where a real press lands.
    static void SetScriptedInput(void (*step)());

    // Back to a fresh engine: no objects, no scenes, no presenter, clock at zero (tests and
    // restarts).
    static void ResetEngine();
};

}  // namespace Engine
