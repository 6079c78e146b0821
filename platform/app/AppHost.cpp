#include "platform/app/AppHost.h"

#include "platform/log/Log.h"

namespace Engine {
namespace {

std::string gLastUrl;
bool gQuit = false;

// An address fit for a browser: a web scheme and no spaces or control characters, so nothing
// odd ever reaches the system's handler.
bool IsWebAddress(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web || url.size() > 2048) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

bool AppHost::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("app: not a web address, not opened (" + std::to_string(url.size()) +
                     " characters)");
        return false;
    }
    gLastUrl.assign(url);
    Log::Info("app: opening " + gLastUrl);
    if (!urlHandler) return true;
    if (!urlHandler(gLastUrl)) {
        Log::Warning("app: the system could not open " + gLastUrl);
        return false;
    }
    return true;
}

void AppHost::Quit() {
#ifdef __EMSCRIPTEN__
    // A page cannot close its own tab, and a stopped loop would only freeze it: play on.
    Log::Info("app: quit asked of a browser page, which stays open");
    return;
#endif
    if (!gQuit) Log::Info("app: quit requested");
    gQuit = true;
}

bool AppHost::QuitRequested() {
    return gQuit;
}

const std::string& AppHost::LastOpenedUrl() {
    return gLastUrl;
}

void AppHost::Reset() {
    gLastUrl.clear();
    gQuit = false;
    urlHandler = nullptr;
}

}  // namespace Engine
