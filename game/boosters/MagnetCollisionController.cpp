/*
 * Passes food touched by a snake's magnet circle on to the PlayerController of the snake that owns
 * it. The tag of the food is tested first, then the tag of the owner, which AttachTo must have
 * stored in rootParent; without an owner the contact is dropped.
 */
#include "game/boosters/MagnetCollisionController.h"

#include "game/snakes/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"

namespace Coilrush {

void MagnetCollisionController::OnTriggerEnter(Engine::Collider& other) {
    const Engine::GameObject& o = other.gameObject();
    if (!o.CompareTag("Food") && !o.CompareTag("GhostFood")) return;
    Engine::GameObject* root = rootParent.Get();
    // A bot's circle, if one is ever shown, eats nothing.
    if (!root || !root->CompareTag("PlayerHead")) return;
    if (PlayerController* player = root->GetComponent<PlayerController>())
        player->OnMagnetTriggerEnter(other);
}

MagnetCollisionController* MagnetCollisionController::AttachTo(Snake& snake) {
    Engine::GameObject* circle = snake.magnetCircle.Get();
    if (!circle) {
        Engine::Log::Warning("boosters: snake " + snake.gameObject().name +
                             " has no magnet circle");
        return nullptr;
    }
    auto* magnet = circle->GetComponent<MagnetCollisionController>();
    // A controller already on the circle is reused, since a second one would hand over each piece
    // of food twice.
    if (!magnet) magnet = circle->AddComponent<MagnetCollisionController>();
    magnet->rootParent = snake.gameObject().Ref();
    return magnet;
}

}  // namespace Coilrush
