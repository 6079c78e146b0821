#pragma once
// Helpers for snake and match tests, on top of the headless frame (a fresh engine, default match
// settings, an empty in-memory profile): log queries, skins, and snakes from the real templates.
#include <string>
#include <string_view>
#include <vector>

#include "game/common/GameLayers.h"
#include "game/food/FoodSpawner.h"
#include "game/match/GameController.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/SnakeTemplates.h"
#include "game/snakes/SkinManager.h"
#include "game/snakes/Snake.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush::Testing {

inline int CountLog(std::string_view text) {
    int n = 0;
    for (const auto& line : Engine::Log::Lines())
        if (line.text == text) ++n;
    return n;
}

inline std::vector<std::string> Warnings() {
    std::vector<std::string> out;
    for (const auto& line : Engine::Log::Lines())
        if (line.level == Engine::LogLevel::Warning) out.push_back(line.text);
    return out;
}

// Sprites that tell skins apart by texture id: heads 1, 2, ... and bodies 101, 102, ...
inline Engine::Sprite HeadOf(int skin) {
    return {static_cast<Engine::TextureId>(1 + skin)};
}
inline Engine::Sprite BodyOf(int skin) {
    return {static_cast<Engine::TextureId>(101 + skin)};
}

// A skin catalogue woken the way a scene wakes it; floor i has texture id 201 + i.
inline SkinManager* AddSkinCatalogue(int skins, int floors = 0, bool withFloor = false) {
    Engine::Scene& scene = Engine::Scene::Current();
    scene.BeginBuild();
    Engine::GameObject* go = scene.CreateObject("SkinManager");
    auto* m = go->AddComponent<SkinManager>();
    for (int i = 0; i < skins; ++i) {
        m->availableHeadSkins.push_back(HeadOf(i));
        m->availableBodySkins.push_back(BodyOf(i));
    }
    for (int i = 0; i < floors; ++i)
        m->availableBackgrounds.push_back({static_cast<Engine::TextureId>(201 + i)});
    if (withFloor) {
        Engine::GameObject* floor = scene.CreateObject("Floor");
        m->gameBG = floor->AddComponent<Engine::SpriteRenderer>();
    }
    scene.EndBuild();
    return m;
}

// A snake from the real template with a plain Snake component; its body is not built yet.
inline Snake* AddBareSnake(const std::string& name, Engine::Vec3 pos, int skinID = 0) {
    SnakeSpec spec;
    spec.name = name;
    spec.skinID = skinID;
    auto tmpl =
        SnakeTemplate(spec, [](Engine::GameObject& go) { return go.AddComponent<Snake>(); });
    return Engine::Instantiate(tmpl, pos)->GetComponent<Snake>();
}

}  // namespace Coilrush::Testing
