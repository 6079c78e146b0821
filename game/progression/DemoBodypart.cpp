/*
 * Moves the segment's y toward its target's after the frame's updates; x and z stay, and without a
 * target nothing moves.
 */
#include "game/progression/DemoBodypart.h"

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

namespace Coilrush {

void DemoBodypart::DelayedFollow() {
    Engine::GameObject* t = target.Get();
    if (!t) return;
    Engine::Vec3 p = transform().position();
    p.y = Engine::SmoothDamp(p.y, t->transform.position().y, velY, kFollowTime,
                             Engine::Time::deltaTime);
    transform().SetPosition(p);
}

}  // namespace Coilrush
