/*
 * Polls physics for snakes around the point and leaves the answer in isFree, which BotSpawner also
 * clears after placing a bot.
 */
#include "game/bots/CollisionChecker.h"

#include "game/common/GameLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Coilrush {

void CollisionChecker::Start() {
    // Set before the repeat starts, because every check reads it.
    snakeMask = Engine::Layers::Mask({"Snake"});
    InvokeRepeating("RunCollisionCheck", &CollisionChecker::RunCollisionCheck, 0.0f,
                    kSpawnCheckRate);
}

void CollisionChecker::RunCollisionCheck() {
    isFree = !Engine::PhysicsWorld::Instance().CheckSphere(transform().position(), searchRadius,
                                                           snakeMask);
}

}  // namespace Coilrush
