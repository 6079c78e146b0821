/*
 * Answers one question from two sources when the object wakes: the engine's input flag first, the
 * hosting page second. Each answer is turned into a word, logged, and appended to the on-screen
 * text.
 */
#include "game/input/PlatformDetector.h"

#include <string>

#include "platform/app/HostPage.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

const char* Answer(bool yes) {
    return yes ? "True" : "False";
}

}  // namespace

void PlatformDetector::Awake() {
    instance = this;
    Engine::DontDestroyOnLoad(&gameObject());

    const char* builtIn = Answer(IsMobilePlatform());
    Engine::Log::Info(std::string("<b>#1 ==> isRunningOnMobilePlatform: ") + builtIn + "</b>");
    Engine::UIText* text = debugText.Get();
    // The text is optional: with none set, both answers still reach the log. Appending keeps the
    // first answer, and whatever the text held before, above the second.
    if (text)
        text->text +=
            std::string("#1 ==> [BuiltIn] isRunningOnMobilePlatform: ") + builtIn + "\r\n";

    const char* external = Answer(IsMobilePlatformExternal());
    Engine::Log::Info(std::string("<b>#2 ==> isRunningOnMobileExternal: ") + external + "</b>");
    if (text)
        text->text += std::string("#2 ==> [JsLib] isRunningOnMobileExternal: ") + external + "\r\n";
}

bool PlatformDetector::IsMobilePlatform() const {
    return Engine::Input::isMobilePlatform;
}

bool PlatformDetector::IsMobilePlatformExternal() const {
    // The hosting page's answer; a native build has no page and says no.
    return Engine::HostPage::SaysMobile();
}

}  // namespace Coilrush
