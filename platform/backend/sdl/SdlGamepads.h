#pragma once
// Game controllers for the window backend: every pad that is plugged in (at start or later)
// is opened, and all of them feed Engine::Input as one. A pad pulled out mid-press lets go of
// what it held.
#include <SDL.h>

#include <vector>

namespace Engine {

class SdlGamepads {
  public:
    // Starts the controller subsystem; false (and a logged warning) when it is missing.
    bool Open();
    void Close();
    // Takes the controller events (device added or removed, buttons, axes); false for others.
    bool HandleEvent(const SDL_Event& e);

  private:
    void Add(int deviceIndex);
    void Remove(SDL_JoystickID id);

    std::vector<SDL_GameController*> pads_;
    bool open_ = false;
};

}  // namespace Engine
