#include "platform/backend/sdl/SdlLocales.h"

#include <SDL.h>

namespace Engine {

std::vector<std::string> SdlPreferredLocales() {
    std::vector<std::string> out;
    // SDL reads the desktop's locale settings, and navigator.languages in the browser.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string name = l->language;
        if (l->country) name += std::string("-") + l->country;
        out.push_back(std::move(name));
    }
    SDL_free(locales);
    return out;
}

}  // namespace Engine
