// The desktop's URL handler. SDL hands the address to the system's own opener directly, with
// no shell in between.
#include <SDL.h>

#include "platform/app/AppHost.h"

namespace Engine {

bool SdlOpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace Engine
