#include "game/art/SnakeSkins.h"
#include "game/presentation/PlayerEdgeArrow.h"
#include "game/progression/PlaySettings.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/SnakeTemplates.h"
#include "game/snakes/PlayerController.h"
#include "game/snakes/SpawnShield.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {
namespace {

constexpr float kShieldRingScale = 1.75f;  // of the head's outline: a bubble around the head
constexpr Engine::Color kShieldColour{0.55f, 0.95f, 1.0f, 0.85f};

// The shield and its ring, under the head so it grows with the snake, in front of it.
void AddSpawnShield(Engine::GameObject& player) {
    auto* shield = player.AddComponent<SpawnShield>();
    const auto* snake = player.GetComponent<PlayerController>();
    Engine::GameObject* head = snake ? snake->headPart.Get() : nullptr;
    Engine::GameObject* ring = Engine::Scene::Current().CreateObject("SpawnShieldRing");
    ring->transform.SetParent(head ? &head->transform : &player.transform, false);
    ring->transform.localPosition.z = -0.0001f;
    ring->transform.localScale = {kShieldRingScale, kShieldRingScale, 1.0f};
    auto* shape = ring->AddComponent<Engine::SpriteRenderer>();
    shape->sprite = SkinArt::PlayerOutlineSprite();
    shape->color = kShieldColour;
    shape->additive = true;
    shield->ring = ring->Ref();
}

}  // namespace

PlayerController& BuildPlayerContent() {
    // The pictures of the saved skin from the start; the snake reads (and checks) the saved
    // skin again itself when it wakes.
    int skin = PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0);
    if (skin < 0 || skin >= Art::kSnakeSkinCount) skin = 0;

    SnakeSpec spec;
    spec.name = "Player";
    spec.skinID = skin;
    // The centre lies furthest from the border, and the bot spawner keeps the spawn points
    // around it clear, so the player starts with no snake near.
    Engine::GameObject* player = Engine::Instantiate(PlayerSnakeTemplate(spec), {0.0f, 0.0f, 0.0f});
    if (PlaySettings::Get(PlaySettings::kSpawnShield) == 1) AddSpawnShield(*player);
    AddBoostTrail(*player);

    Engine::Scene& scene = Engine::Scene::Current();
    Engine::GameObject* arrow = scene.CreateObject("PlayerArrow");
    arrow->AddComponent<Engine::SpriteRenderer>()->sprite = SkinArt::PlayerArrowSprite();
    arrow->SetActive(false);
    scene.CreateObject("PlayerEdgeArrow")->AddComponent<PlayerEdgeArrow>()->arrow = arrow->Ref();
    return *player->GetComponent<PlayerController>();  // the template adds it
}

}  // namespace Coilrush
