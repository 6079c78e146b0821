/*
 * Builds the prototype from which food items are spawned, along with the pictures and skins it
 * wears. The generated art is turned into sprites once and cached, and both public functions read
 * that cache. FoodTemplate returns a callable that keeps its own copies of the skin list and
 * sprites. Each call creates a fresh object tree in whichever scene is current at that moment,
 * then hands the controller references to the parts it drives.
 */
#include "game/scenes/FoodTemplates.h"

#include <memory>
#include <vector>

#include "game/art/FoodArt.h"
#include "game/common/GameLayers.h"
#include "game/food/FoodController.h"
#include "game/food/FoodTrail.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"

namespace Coilrush {
namespace {

// Food lies under every snake: its depth is further from the camera than any body part.
constexpr float kShapeDepth = 0.3f;
// Depths add up down the tree: the icon sits at 0.3, the halo at 0.3 + 0.001 = 0.301 and the trail
// at 0.305, so the icon covers both.
constexpr float kHaloDepth = 0.001f;  // behind the icon, in the icon's own space
constexpr float kTrailDepth = 0.305f;
constexpr float kHaloSize = 1.9f;        // times the icon
constexpr float kTrailGlowWidth = 2.6f;  // times the trail's core

struct FoodArt {
    FoodSkinList skins;
    Engine::Sprite trail, halo;
};

// Shared by every arena; made again only for a new texture store (tests reset it).
const FoodArt& Built() {
    static Engine::TextureCache<FoodArt> cache;
    return cache.Get([] {
        auto square = [](float size) { return Engine::Vec2{size, size}; };
        auto skins = std::make_shared<std::vector<FoodSkin>>();
        // Skins are appended in id order, so a skin's index in the list equals its art id.
        for (int id = 0; id < Art::kFoodSkinCount; ++id) {
            FoodSkin skin;
            for (int icon = 0; icon < Art::FoodIconCount(id); ++icon)
                skin.availableIcons.push_back(
                    Engine::CreateSprite(Art::MakeFoodIcon(id, icon), square(kFoodIconWorldSize)));
            for (const Art::Rgba& tint : Art::FoodColors(id))
                skin.availableColors.push_back({tint.r, tint.g, tint.b, tint.a});
            skin.canUseRandomizedColors = Art::FoodUsesRandomColors(id);
            skins->push_back(std::move(skin));
        }
        FoodArt art;
        art.skins = std::move(skins);
        art.trail = Engine::CreateSprite(Art::MakeFoodTrail(), square(1.0f));
        // The halo's size is baked into the sprite: 2.0 * 1.9 = 3.8 world units across at scale 1.
        art.halo =
            Engine::CreateSprite(Art::MakeGhostGlow(), square(kFoodIconWorldSize * kHaloSize));
        return art;
    });
}

Engine::GameObject* Child(Engine::GameObject& parent, std::string name, float depth) {
    Engine::GameObject* go = Engine::Scene::Current().CreateObject(std::move(name));
    go->transform.SetParent(&parent.transform, false);
    go->transform.localPosition.z = depth;
    return go;
}

}  // namespace

FoodSkinList FoodSkinsFromArt() {
    return Built().skins;
}

Engine::Template FoodTemplate(FoodSkinList skins) {
    const FoodArt& art = Built();
    return [skins = std::move(skins), trailSprite = art.trail, haloSprite = art.halo]() {
        Engine::Scene& scene = Engine::Scene::Current();
        Engine::GameObject* root = scene.CreateObject("Food");
        root->tag = "Food";
        root->layer = kFoodLayer;
        auto* trigger = root->AddComponent<Engine::Collider>();
        trigger->radius = kFoodTriggerRadius;
        trigger->isTrigger = true;
        auto* food = root->AddComponent<FoodController>();
        food->availableFoodSkins = skins;

        Engine::GameObject* body = Child(*root, "Body", 0.0f);
        Engine::GameObject* shape = Child(*body, "Shape", kShapeDepth);
        auto* icon = shape->AddComponent<Engine::SpriteRenderer>();
        // A null list, an empty one or a first skin without icons leaves the renderer without a
        // sprite from here.
        if (skins && !skins->empty() && !skins->front().availableIcons.empty())
            icon->sprite = skins->front().availableIcons.front();

        Engine::GameObject* halo = Child(*shape, "GhostGlow", kHaloDepth);
        auto* haloShape = halo->AddComponent<Engine::SpriteRenderer>();
        haloShape->sprite = haloSprite;
        haloShape->additive = true;
        haloShape->detail = true;  // low quality: plain food
        haloShape->color.a = 0.45f;
        halo->SetActive(false);

        // The trail hangs from the root rather than the body, so scaling or hiding the body leaves
        // it untouched.
        Engine::GameObject* trail = Child(*root, "Trail", kTrailDepth);
        auto* core = trail->AddComponent<Engine::SpriteRenderer>();
        core->sprite = trailSprite;
        core->additive = true;
        Engine::GameObject* trailGlow = Child(*trail, "TrailGlow", 0.0f);
        // Being the core's child, the glow follows the trail's own scale: a trail 0.5 wide gets a
        // glow 0.5 * 2.6 = 1.3 wide and equally long.
        trailGlow->transform.localScale = {1.0f, kTrailGlowWidth, 1.0f};
        auto* glow = trailGlow->AddComponent<Engine::SpriteRenderer>();
        glow->sprite = trailSprite;
        glow->additive = true;
        glow->detail = true;
        auto* tail = trail->AddComponent<FoodTrail>();
        tail->core = core;
        tail->glow = glow;

        // The controller finds its parts through these references, not by name, so a part added or
        // replaced above must be wired here too.
        food->bodyParent = body->Ref();
        food->shape = shape->Ref();
        food->trail = trail->Ref();
        food->ghostGlow = halo->Ref();
        return root;
    };
}

}  // namespace Coilrush
