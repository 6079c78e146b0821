// The per-user data folder comes from SDL, which knows each desktop's conventions; the fallback
// follows the XDG layout for systems where SDL cannot tell.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"

namespace Engine {
namespace {

std::string FallbackFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/coilrush";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/coilrush";
    }
    return ".";
}

}  // namespace

std::string UserDataFolder() {
    if (char* pref = SDL_GetPrefPath("Coilrush", "Coilrush")) {
        std::string folder(pref);
        SDL_free(pref);
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    const std::string folder = FallbackFolder();
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        Log::Warning("storage: cannot create data folder \"" + folder + "\": " + failure.message());
    }
    return folder;
}

}  // namespace Engine
