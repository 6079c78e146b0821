#pragma once
// The order in which a frame is drawn, back to front. The world comes first: its sprites sort by
// depth (a larger z is further away), so each template sets its own depth. Then the screen
// passes, lower first; the interface pass draws every canvas, again lower first.
namespace Coilrush {

namespace DrawPass {
enum Order : int {
    // ---- screen passes after the world (overlay orders) ----
    kParticles = -100,  // every particle effect, in one shared pass
    kWorldTexts = -90,  // the name labels: over a burst, so a name is never hidden
    kSensorRays = -50,  // the bots' sensor rays and hits, only with the development switch
    kInterface = 0,     // every canvas below, in one pass

    // ---- canvases inside the interface pass (canvas sort orders) ----
    kMenuCanvas = 0,           // the whole main menu
    kHudCanvas = 0,            // the match's score, clock, leaderboard, joystick and buttons
    kPanelsCanvas = 10,        // the intro and game-over panels, over the HUD
    kToastCanvas = 20,         // the match's short messages, over the panels too
    kReplayCanvas = 30,        // a replay's controls, over the whole replayed match
    kDiagnosticsCanvas = 100,  // the platform diagnostics line, over everything
};
}  // namespace DrawPass

}  // namespace Coilrush
