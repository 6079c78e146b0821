/*
 * Keeps a list of timed presses sorted by time, and a cursor into it that moves on while the list
 * stays whole. Set refills the list and rewinds the cursor; RunDue hands the name of each request
 * that has come due to Press, which searches the current scene and clicks the first match. A
 * request is used up even when no button matches: it is not tried again on a later frame.
 */
#include "game/shell/ClickScript.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/UIButton.h"

namespace Coilrush {
namespace {

std::vector<ClickRequest> gClicks;
std::size_t gNext = 0;

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

}  // namespace

void ClickScript::Set(std::vector<ClickRequest> clicks) {
    std::stable_sort(
        clicks.begin(), clicks.end(),
        [](const ClickRequest& a, const ClickRequest& b) { return a.seconds < b.seconds; });
    gClicks = std::move(clicks);
    gNext = 0;
}

bool ClickScript::Pending() {
    return gNext < gClicks.size();
}

// The 1e-9 lets a request run on its own frame when the summed game time lands a hair below it.
void ClickScript::RunDue() {
    // a press may load a scene; the rest wait for their own time in whatever scene is live
    while (gNext < gClicks.size() && gClicks[gNext].seconds <= Engine::Time::time + 1e-9)
        Press(gClicks[gNext++].name);
}

bool ClickScript::Press(const std::string& name) {
    std::vector<Engine::UIButton*> buttons;  // active and enabled, in creation order
    Engine::Scene::Current().FindObjectsOfType(buttons);
    for (Engine::UIButton* b : buttons) {
        if (b->gameObject().name != name && b->clickMethod != name) continue;
        if (!b->IsInteractable()) continue;
        Engine::Log::Info("click: \"" + name + "\" at " + Seconds(Engine::Time::time) + " s");
        b->Click();
        return true;
    }
    Engine::Log::Warning("click: no visible button \"" + name + "\" at " +
                         Seconds(Engine::Time::time) + " s");
    return false;
}

}  // namespace Coilrush
