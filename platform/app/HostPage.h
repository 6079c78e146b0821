#pragma once
// The web page that hosts the browser build, seen from the game: what the page's script says
// about the device, and what the page may read of the game. Outside a browser there is no page:
// the answers are no and nothing reads the state.
#include <functional>
#include <string>

namespace Engine {

class HostPage {
  public:
    // The page's script judges the device touch-first (a phone or a tablet).
    static bool SaysMobile();

    // The game's state as JSON text, handed to the page's script on request (the same snapshot
    // a run writes at its end). Set by the program.
    static inline std::function<std::string()> stateJson;
};

}  // namespace Engine
