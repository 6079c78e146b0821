/*
 * Turns a SnakeSpec into a template, a closure that builds a complete snake in the current scene
 * whenever it runs. SnakeTemplate does the shared work, and the addSnake callback decides what
 * steers the result: PlayerSnakeTemplate passes one for input and control, SpawnTestSnake one for
 * a plain snake. The callback runs before the head, glow and magnet exist, and the Snake's links
 * to them are filled in last, so a component must not rely on those fields while it is being
 * added.
 */
#include "game/scenes/SnakeTemplates.h"

#include "game/art/SnakeSkins.h"
#include "game/common/GameLayers.h"
#include "game/input/PlayerInputController.h"
#include "game/scenes/SkinArt.h"
#include "game/snakes/BuildSnakeOnStart.h"
#include "game/snakes/PlayerController.h"
#include "game/snakes/Snake.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace Coilrush {
namespace {

Engine::Color Tint(Art::Rgba c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

Engine::GameObject* Child(Engine::GameObject& parent, std::string name) {
    Engine::GameObject* go = Engine::Scene::Current().CreateObject(std::move(name));
    go->transform.SetParent(&parent.transform, false);
    return go;
}

Engine::Collider* AddTrigger(Engine::GameObject& go, float radius) {
    auto* c = go.AddComponent<Engine::Collider>();
    c->radius = radius;
    c->isTrigger = true;
    return c;
}

}  // namespace

Engine::Template SnakeTemplate(SnakeSpec spec, AddSnakeComponent addSnake) {
    // The closure owns its copies of the spec and the callback, so it can outlive the caller's
    // variables and run repeatedly. The scene is looked up on each run, not when the template is
    // made.
    return [spec = std::move(spec), addSnake = std::move(addSnake)]() -> Engine::GameObject* {
        Engine::Scene& scene = Engine::Scene::Current();
        Engine::GameObject* root = scene.CreateObject(spec.name);
        root->tag = spec.headTag;
        root->layer = kSnakeLayer;
        // An empty std::function would throw when called, so it counts as a callback that returned
        // null.
        Snake* snake = addSnake ? addSnake(*root) : nullptr;
        AddTrigger(*root, kHeadColliderRadius);

        Engine::GameObject* head = Child(*root, "Head");
        auto* headShape = head->AddComponent<Engine::SpriteRenderer>();
        headShape->sprite = SkinArt::HeadSprite(spec.skinID);

        // Under the head so it grows with the snake; just behind it, in front of the body.
        Engine::GameObject* glow = Child(*head, "HeadGlow");
        // Larger z lies further back: head 0, outline 0.00002, glow 0.00005. Body parts must stay
        // beyond the glow's offset to keep this order.
        glow->transform.localPosition.z = 0.00005f;
        auto* glowShape = glow->AddComponent<Engine::SpriteRenderer>();
        glowShape->sprite = SkinArt::BoostGlowSprite();
        glowShape->color = Tint(Art::SkinAccent(spec.skinID), 0.9f);
        glowShape->additive = true;
        glow->SetActive(false);

        if (spec.outlined) {
            // Just behind the head, in front of the glow and the body.
            Engine::GameObject* ring = Child(*head, "PlayerOutline");
            ring->transform.localPosition.z = 0.00002f;
            auto* ringShape = ring->AddComponent<Engine::SpriteRenderer>();
            ringShape->sprite = SkinArt::PlayerOutlineSprite();
            ringShape->color = {1.0f, 1.0f, 1.0f, 0.9f};
        }

        // The magnet's reach is a fixed distance, whatever the snake's size: a child of the
        // unscaled own object, on the default layer so snake searches never see it.
        Engine::GameObject* magnet = Child(*root, "MagnetCircle");
        auto* magnetShape = magnet->AddComponent<Engine::SpriteRenderer>();
        magnetShape->sprite = SkinArt::MagnetCircleSprite();
        magnetShape->color = Tint(Art::SkinAccent(spec.skinID), 0.6f);
        AddTrigger(*magnet, kMagnetColliderRadius);
        magnet->SetActive(false);

        // Without a component the object is still returned with its pictures and triggers, but
        // nothing holds references to them.
        if (!snake) {
            Engine::Log::Warning("snake: template of " + spec.name + " added no Snake component");
            return root;
        }
        snake->skinID = spec.skinID;
        snake->headPart = head->Ref();
        snake->headShape = headShape;
        snake->headGlow = glow->Ref();
        snake->magnetCircle = magnet->Ref();
        snake->bodyTag = spec.bodyTag;
        snake->bodySprite = SkinArt::BodySprite(spec.skinID);
        snake->bodyPartRadius = kBodyColliderRadius;
        return root;
    };
}

Engine::Template PlayerSnakeTemplate(SnakeSpec spec) {
    // These replace whatever the caller put in the spec; the name and the skin pass through.
    spec.headTag = "PlayerHead";
    spec.bodyTag = "PlayerBody";
    spec.outlined = true;
    return SnakeTemplate(std::move(spec), [](Engine::GameObject& go) -> Snake* {
        go.AddComponent<PlayerInputController>();
        return go.AddComponent<PlayerController>();
    });
}

Engine::GameObject* SpawnTestSnake(const std::string& name, Engine::Vec3 pos, int skinID) {
    // Filled by position, so reordering SnakeSpec's string fields would still compile but swap the
    // tags. The outline keeps its default, off.
    SnakeSpec spec{name, "BotHead", "BotBody", skinID};
    auto tmpl = SnakeTemplate(spec, [](Engine::GameObject& go) -> Snake* {
        Snake* snake = go.AddComponent<Snake>();
        go.AddComponent<BuildSnakeOnStart>();
        return snake;
    });
    return Engine::Instantiate(tmpl, pos);
}

}  // namespace Coilrush
