/*
 * Splits the work between an event and the frame loop: a leaderboard refresh only stores who
 * leads, and Update does the moving and scaling from that stored target. A leader destroyed
 * between refreshes is therefore noticed on the next frame.
 */
#include "game/match/CrownController.h"

#include "game/match/IngameLeaderboardManager.h"
#include "game/snakes/Snake.h"
#include "platform/core/GameObject.h"

namespace Coilrush {

void CrownController::Awake() {
    crownStatusUpdateCounter = 0;
}

void CrownController::OnEnable() {
    subscription_ =
        IngameLeaderboardManager::OnLeaderboardUpdated.Subscribe([this] { UpdateCrownStatus(); });
}

void CrownController::OnDisable() {
    // The callback captures this, so it must not stay subscribed once the component is disabled.
    IngameLeaderboardManager::OnLeaderboardUpdated.Unsubscribe(subscription_);
    subscription_ = 0;
}

void CrownController::Update() {
    Engine::Transform& crown = transform();
    Engine::GameObject* leader = target.Get();
    if (!leader) {
        crown.SetParent(nullptr);
        crown.SetPosition(kCrownParking);
        return;
    }
    crown.SetPosition(leader->transform.position());
    // The crown grows with the leader's head.
    float h = 1.0f;
    if (const Snake* snake = leader->GetComponent<Snake>())
        if (const Engine::GameObject* head = snake->headPart.Get())
            h = head->transform.localScale.x;
    // A head scaled 1.5 gives a crown of 1.53; without a snake or head the base is 1.
    crown.localScale = {h * scaleUpRatio, h * scaleUpRatio, 1.0f};
}

void CrownController::UpdateCrownStatus() {
    ++crownStatusUpdateCounter;
    const IngameLeaderboardManager* board = IngameLeaderboardManager::instance.Get();
    Engine::GameObject* leader = board ? board->GetTopPlayer() : nullptr;
    // With no board or no leader the target is cleared, and the next Update parks the crown.
    target = leader ? leader->Ref() : Engine::ObjectRef{};
}

}  // namespace Coilrush
