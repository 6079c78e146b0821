#include "game/snakes/BoostTrail.h"

#include <cmath>

#include "game/art/SnakeSkins.h"
#include "game/snakes/Snake.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"

namespace Coilrush {

void BoostTrail::LateUpdate() {
    const Snake* snake = GetComponent<Snake>();
    Engine::ParticleSystem* ps = puffs.Get();
    if (!snake || !ps) return;
    if (!(snake->moveSpeedBoost > 1.0f)) {
        carry_ = 0.0f;
        return;
    }
    if (tintedFor_ != snake->skinID) {
        // Bots draw their skin as they wake: colour the puffs once it is known.
        const Art::Rgba c = Art::SkinAccent(snake->skinID);
        // Hot at birth, halfway to white, cooling to the skin's own colour as it fades.
        ps->SetColors({(c.r + 1.0f) * 0.5f, (c.g + 1.0f) * 0.5f, (c.b + 1.0f) * 0.5f, 0.95f},
                      {c.r, c.g, c.b, 0.0f});
        tintedFor_ = snake->skinID;
    }
    Engine::Transform& at = ps->transform();
    const Engine::GameObject* head = snake->headPart.Get();
    if (snake->GetBodypartsCount() > 0 || head) {
        const Engine::Vec3 p = snake->TailPosition();
        at.SetPosition({p.x, p.y, at.position().z});
        // the puffs grow with the snake
        at.localScale =
            snake->GetBodypartsCount() > 0 ? snake->bodyScale : head->transform.localScale;
    }
    carry_ += Engine::Time::deltaTime * kBoostTrailPuffsPerSecond;
    const int n = static_cast<int>(std::floor(carry_));
    carry_ -= static_cast<float>(n);
    ps->Emit(n);
}

}  // namespace Coilrush
