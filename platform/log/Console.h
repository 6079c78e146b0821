#pragma once
// Lines for the terminal, on stdout or stderr. A reader that has quit (a closed pipe), a full
// disk behind a redirection or a stream on /dev/null only loses the line: the game goes on. A
// reader that is slow or has stalled (a pager held open, a terminal on hold) is waited for, as
// it should get every line, until a stop is asked for; from then on a line the stream cannot
// take at once is dropped, so a stop signal never waits behind it.
#include <string_view>

namespace Engine {

class Console {
  public:
    enum class Stream { kOut, kErr };

    // Writes all of `text` (lines end in '\n' of their own). False when the stream refused it
    // or, after StopWaiting, was not ready for it: the rest of the text is dropped.
    static bool Write(Stream stream, std::string_view text);

    // From now on a stream that cannot take a line at once loses it, and a line waiting on one
    // on any thread is dropped. Safe in a signal handler.
    static void StopWaiting();
};

}  // namespace Engine
