// The interface as shown: the open panels and every visible text, in any scene.
#include "game/shell/UiSnapshot.h"

#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {

void AddUiSnapshot(nlohmann::json& root) {
    Engine::Scene& scene = Engine::Scene::Current();
    // Panels are the interface objects named so ("ProfilePanel", "GameoverPanel"...); only
    // active ones are found, and nothing inside an inactive one.
    nlohmann::json panels = nlohmann::json::array();
    std::vector<Engine::UIRect*> rects;
    scene.FindObjectsOfType(rects);
    for (const Engine::UIRect* r : rects)
        if (std::string_view(r->gameObject().name).ends_with("Panel"))
            panels.push_back(r->gameObject().name);

    nlohmann::json texts = nlohmann::json::array();
    std::vector<Engine::UIText*> shown;
    scene.FindObjectsOfType(shown);
    for (const Engine::UIText* t : shown)
        if (!t->text.empty())  // an empty caption shows nothing
            texts.push_back({{"object", t->gameObject().name}, {"text", t->text}});
    root["ui"] = {{"panels", std::move(panels)}, {"texts", std::move(texts)}};
}

}  // namespace Coilrush
