/*
 * Takes an arena pickup round a cycle of hiding, moving and showing again. Start and each
 * collection launch the same coroutine, and the object itself is kept and reused throughout.
 */
#include "game/boosters/IngameBoosterController.h"

#include "game/boosters/BoostersController.h"
#include "game/common/MatchData.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Coilrush {

void IngameBoosterController::Awake() {
    boosterCollider = GetComponent<Engine::Collider>();
}

void IngameBoosterController::Start() {
    StartCoroutine(ApplyRepositionCo());
}

void IngameBoosterController::OnCollected() {
    if (BoostersController* boosters = BoostersController::instance.Get())
        boosters->ActivateBoosterIngame(ID());
    ApplyReposition();
}

void IngameBoosterController::ApplyReposition() {
    StartCoroutine(ApplyRepositionCo());
}

Engine::Routine IngameBoosterController::ApplyRepositionCo() {
    SetShown(false);
    // Moved right after hiding and before the wait, so the jump is not seen and the pickup
    // reappears at its new place.
    transform().SetPosition(MatchData::GetRandomPositionInMap());
    co_await Engine::WaitForSeconds(repositionCooldown);
    SetShown(true);
}

bool IngameBoosterController::IsAvailable() const {
    const Engine::Collider* c = boosterCollider.Get();
    // The collider can answer for the whole pickup because SetShown switches it together with the
    // body and the icon.
    return c && c->isActiveAndEnabled();
}

void IngameBoosterController::SetShown(bool shown) {
    if (Engine::GameObject* body = bodyParent.Get()) body->SetActive(shown);
    if (Engine::GameObject* icon = minimapIcon.Get()) icon->SetActive(shown);
    if (Engine::Collider* c = boosterCollider.Get()) c->SetEnabled(shown);
}

}  // namespace Coilrush
