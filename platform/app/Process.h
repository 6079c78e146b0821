#pragma once
// The program's own process, set up first thing in main: the three standard descriptors are
// open, no reader that goes away and no file size limit can kill the game, and the stop signals
// (Ctrl+C, kill, a closed terminal) ask the run to end the way closing the window does, so the
// profile is saved and its lock let go. A browser page has no process of its own: there every
// call does nothing and no stop is ever asked for.
namespace Engine {

class Process {
  public:
    // Descriptors 0 to 2 that are closed are opened on /dev/null. Without this the first files
    // the game opens would get those numbers, and log lines meant for stderr would land in them.
    static void OpenStandardStreams();

    // A write to a pipe whose reader has quit, or past the file size limit, fails with an error
    // the writer handles (EPIPE, EFBIG) instead of ending the process on the spot.
    static void SurviveFailedWrites();

    // SIGINT, SIGTERM and SIGHUP set the stop request, which the run loop polls. A SIGHUP the
    // parent set to be ignored (nohup) stays ignored. A log line waiting on a reader that has
    // stalled is dropped once a stop is asked for (see Console), so the stop is never stuck
    // behind it.
    static void InstallStopSignals();
    static bool StopRequested();
};

}  // namespace Engine
