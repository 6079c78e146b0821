#pragma once
// The self-steering player of soak and black-box runs (--autopilot): it heads for the nearest
// food it can reach, turns away from other snakes close by and from the arena edge, and boosts
// only to escape a head that is about to run into it. It uses no random numbers, so a seeded
// run repeats exactly.
#include <vector>

#include "game/common/DevMode.h"
#include "game/common/SteeringCommand.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vec.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Coilrush {

class Snake;

// The autopilot keeps its snake inside this square, world units from the centre.
constexpr float kAutopilotFieldLimit = 85.0f;

class AutopilotSteering {
  public:
    // This frame's command for the snake (its own head and body parts are never a danger).
    SteeringCommand Steer(const Snake& self);

  private:
    // A food item worth heading for, or empty; costs grow with distance and with the turn,
    // and items lying next to another snake come last.
    Engine::ObjectRef PickFood(Engine::Vec3 pos, float heading, const Engine::GameObject& self);
    bool NearOtherSnake(Engine::Vec3 point, const Engine::GameObject& self);
    // Sum of pushes away from nearby snakes; sets headClose when a foreign head is near.
    Engine::Vec3 DangerPush(const Snake& self, Engine::Vec3 pos, Engine::Vec3 forward,
                            bool& headClose);

    std::vector<Engine::Collider*> found_;     // reused by every food query
    std::vector<Engine::Overlap> snakeParts_;  // and by every snake query
    Engine::ObjectRef food_;
    Engine::ObjectRef ignored_;  // the last item it gave up on
    int framesOnFood_ = 0;       // gives up on an item it keeps circling
    int framesToRetarget_ = 0;
};

}  // namespace Coilrush
