#include "game/art/SnakeSkins.h"
#include "game/presentation/PlayerEdgeArrow.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/SnakeTemplates.h"
#include "game/snakes/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {

PlayerController& BuildPlayerContent() {
    // The pictures of the saved skin from the start; the snake reads (and checks) the saved
    // skin again itself when it wakes.
    int skin = PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0);
    if (skin < 0 || skin >= Art::kSnakeSkinCount) skin = 0;

    SnakeSpec spec;
    spec.name = "Player";
    spec.skinID = skin;
    Engine::GameObject* player = Engine::Instantiate(PlayerSnakeTemplate(spec), {0.0f, 0.0f, 0.0f});

    Engine::Scene& scene = Engine::Scene::Current();
    Engine::GameObject* arrow = scene.CreateObject("PlayerArrow");
    arrow->AddComponent<Engine::SpriteRenderer>()->sprite = SkinArt::PlayerArrowSprite();
    arrow->SetActive(false);
    scene.CreateObject("PlayerEdgeArrow")->AddComponent<PlayerEdgeArrow>()->arrow = arrow->Ref();
    return *player->GetComponent<PlayerController>();  // the template adds it
}

}  // namespace Coilrush
