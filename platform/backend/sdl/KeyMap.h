#pragma once
// SDL key codes to the engine's keys. Letters follow the keyboard layout, as typed.
#include <SDL.h>

#include "platform/input/Input.h"

namespace Engine {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace Engine
