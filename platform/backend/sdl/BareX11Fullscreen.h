#pragma once
// Fullscreen on an X display that has no window manager (a kiosk, a bare X server).
//
//   if (FitFullscreenByHand(window, true)) ...   // after SDL_SetWindowFullscreen(window, ...)
//
// SDL asks the window manager to make the window fullscreen and reports the display's size at
// once. With no window manager nobody answers: the window keeps its old size while the game
// draws for the display's, so the edges of the view (the timer, the top rows) are cut off.
// On such a display the window is moved and sized by hand: onto the whole display when going
// fullscreen, back to its windowed rectangle when leaving. Everywhere else this does nothing.
#include <SDL.h>

namespace Engine {

// Returns true when it did the move itself (no window manager answers on this display).
bool FitFullscreenByHand(SDL_Window* window, bool fullscreen);

}  // namespace Engine
