// The player's contact rules: what the head does with whatever enters its trigger.
#include <string>

#include "game/art/EffectArt.h"
#include "game/art/Sounds.h"
#include "game/common/BoosterData.h"
#include "game/common/DeathStats.h"
#include "game/common/MatchData.h"
#include "game/common/SceneServices.h"
#include "game/food/FoodController.h"
#include "game/snakes/ArenaPickup.h"
#include "game/snakes/ContactRules.h"
#include "game/snakes/PlayerController.h"
#include "game/snakes/SpawnShield.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

// The snake whose body the touched collider is (null once that snake is gone).
Snake* OwnerOf(const Engine::Collider& body) {
    return Snake::BodyOwnerOf(body);
}

const Engine::GameObject* OwnerObjectOf(const Engine::Collider& body) {
    return Snake::BodyOwnerObjectOf(body);
}

// What ended the player's snake, and the snake it hit (null: none), for the game-over card.
void RecordDeath(DeathStats::Cause cause, const Snake* killer) {
    DeathStats::RecordPlayer(cause, Engine::Time::TimeSinceLevelLoad(),
                             killer ? killer->GetNickname() : std::string(),
                             killer ? killer->GetBodypartsCount() : 0);
}

}  // namespace

void PlayerController::OnTriggerEnter(Engine::Collider& other) {
    // A head that touched two deadly things in one step has already died on the first.
    if (gameObject().IsBeingDestroyed()) return;
    // Once the match is over the player's snake stands still behind the panel; what the bots
    // still do to it no longer counts.
    if (MatchData::state.isGameFinished) return;
    Engine::GameObject& o = other.gameObject();
    const int size = GetBodypartsCount();
    // While the spawn shield holds, touching another snake hurts nobody.
    if (SpawnShield::Covers(&gameObject()) &&
        (o.CompareTag("BotBody") || o.CompareTag("BotHead") || o.CompareTag("PlayerBody") ||
         o.CompareTag("PlayerHead")))
        return;

    if (o.CompareTag("Food")) {
        EatFood(o, MatchData::settings.foodIntoBodypart,
                MatchData::settings.normalFoodScore * BoosterData::GetScoreMultiplier(),
                SfxID::kEat);
    } else if (o.CompareTag("GhostFood")) {
        EatFood(o, MatchData::settings.ghostfoodIntoBodypart,
                MatchData::settings.ghostFoodScore * BoosterData::GetScoreMultiplier(),
                SfxID::kEatGhost);
    } else if (o.CompareTag("IngameBooster")) {
        CollectBooster(o);
    } else if (o.CompareTag("BotBody")) {
        Snake* killer = OwnerOf(other);
        RecordDeath(DeathStats::kBotBody, killer);  // its length before the prize
        if (killer) killer->ConvertKillPrizeToBodyparts(size);
        DieByContact(DeathStats::kBotBody);
    } else if (o.CompareTag("BotHead")) {
        RecordDeath(DeathStats::kBotHead, o.GetComponent<Snake>());
        DieByContact(DeathStats::kBotHead);
    } else if (o.CompareTag("PlayerBody")) {
        // A snake never dies on its own body.
        if (OwnerObjectOf(other) == &gameObject()) return;
        SceneServices::Get().Particle(EffectID::kDeathExplosion, transform().position());
        if (Snake* killer = OwnerOf(other)) killer->ConvertKillPrizeToBodyparts(size);
        Die();
    } else if (o.CompareTag("PlayerHead")) {
        if (&o == &gameObject()) return;
        DieByContact(DeathStats::kPlayerHead);
    } else if (o.CompareTag("Border")) {
        DieByContact(DeathStats::kBorder);
    }
}

void PlayerController::OnMagnetTriggerEnter(Engine::Collider& other) {
    OnTriggerEnter(other);
}

void PlayerController::EatFood(Engine::GameObject& food, int itemsPerPart, int partsPerPortion,
                               int sfxID) {
    const Engine::GameObject* head = headPart.Get();
    SceneServices::Get().Particle(EffectID::kEatPop,
                                  head ? head->transform.position() : transform().position());
    // One counter for both kinds: ghost food also brings the next normal-food part closer.
    ++currentFoodToBodypartCounter;
    if (CompletesBodypart(currentFoodToBodypartCounter, itemsPerPart)) {
        SceneServices::Get().Particle(EffectID::kGrowthSparkle, transform().position());
        SceneServices::Get().Particle(EffectID::kGrowthRing, transform().position());
        AddBodypart(partsPerPortion);
        UpdateSize(totalBodyParts);
    }
    if (FoodController* item = food.GetComponent<FoodController>()) item->Absorb(gameObject());
    SceneServices::Get().Sound(sfxID, 1.0f);
}

void PlayerController::CollectBooster(Engine::GameObject& pickup) {
    auto* item = pickup.GetComponent<ArenaPickup>();
    SceneServices::Get().Particle(EffectID::kPickupFlash, transform().position());
    if (item) SceneServices::Get().Particle(item->vfxID, transform().position());
    SceneServices::Get().Sound(SfxID::kEat, 1.0f);  // a pickup sounds like eaten food
    if (item) item->OnCollected();
}

void PlayerController::DieByContact(int cause) {
    DeathStats::RecordPlayer(static_cast<DeathStats::Cause>(cause),
                             Engine::Time::TimeSinceLevelLoad());
    SceneServices::Get().Particle(EffectID::kDeathExplosion, transform().position());
    Die();
}

}  // namespace Coilrush
