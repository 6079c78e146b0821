#pragma once
// What the game may ask of the program that runs it: show a web page in the system's browser
// and end the program. The run loop installs the real URL handler in windowed runs; headless
// runs and tests only note the request, so nothing outside the game is started.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class AppHost {
  public:
    // Hands an http or https address to the URL handler; anything else is refused with a
    // warning. Returns whether the handler took it.
    static bool OpenUrl(std::string_view url);
    // Asks the run loop to end after this frame, saving as at a normal exit.
    static void Quit();
    static bool QuitRequested();

    // The last address accepted by OpenUrl (empty before any).
    static const std::string& LastOpenedUrl();

    // The system's URL handler; unset, addresses are only noted.
    static inline std::function<bool(const std::string& url)> urlHandler;

    // Forgets requests and the handler (tests, restarts).
    static void Reset();
};

// The desktop's URL handler through SDL (windowed runs).
bool SdlOpenUrl(const std::string& url);

}  // namespace Engine
