/*
 * Two range checks, then a switch, turn one SDL key code into an engine key; no state is kept, and
 * a code without a case comes out as Key::Unknown.
 */
#include "platform/backend/sdl/KeyMap.h"

namespace Engine {

Key KeyFromSdl(SDL_Keycode code) {
    // SDL numbers the letters in a row, so SDLK_c is 2 past SDLK_a and becomes Key::A + 2. This
    // holds only while Key lists its letters in the same unbroken order; the digits below need the
    // same from Alpha0.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        // Both enter keys give one result, so callers cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button backs out like Escape
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_KP_PLUS:
            return Key::KeypadPlus;
        case SDLK_KP_MINUS:
            return Key::KeypadMinus;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_F11:
            return Key::F11;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Unknown;
    }
}

}  // namespace Engine
