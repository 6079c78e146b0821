#include "platform/app/HostPage.h"

#include "platform/app/MainLoop.h"
#include "platform/storage/FrameSaves.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

bool HostPage::SaysMobile() {
#ifdef __EMSCRIPTEN__
    // A page without the function (an older page, a test page) is not a phone's.
    // clang-format off
    return EM_ASM_INT({
        try {
            return (typeof Module.coilrushIsMobile == 'function' && Module.coilrushIsMobile()) ? 1 : 0;
        } catch (e) {
            return 0;
        }
    }) != 0;
    // clang-format on
#else
    return false;
#endif
}

}  // namespace Engine

#ifdef __EMSCRIPTEN__
// What the page's script calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* coilrush_state_json() {
    static std::string text;
    text = Engine::HostPage::stateJson ? Engine::HostPage::stateJson() : std::string("{}");
    return text.c_str();
}

// A page out of sight may be closed or reloaded without another frame: what the last frames
// changed is saved now, not at the end of a frame that may never come.
EMSCRIPTEN_KEEPALIVE void coilrush_page_hidden(int hidden) {
    Engine::MainLoop::SetPageHidden(hidden != 0);
    if (hidden) Engine::FrameSaves::SaveAll();
}

EMSCRIPTEN_KEEPALIVE void coilrush_page_leaving() {
    Engine::FrameSaves::SaveAll();
}

}  // extern "C"
#endif
