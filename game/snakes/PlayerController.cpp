/*
 * Turns the steering command into boost state, movement and body cost on top of the shared snake
 * body. Waking clears the counters and loads the skin ID, which the build in Start then reads. The
 * late step steers only while a match is started and not finished, and settles the boost first,
 * because the turn, the move and the body's follow use its factors in the same frame. Boost cost
 * and the development key count 1/60 s ticks, so neither depends on frame rate.
 */
#include "game/snakes/PlayerController.h"

#include "game/art/Sounds.h"
#include "game/common/BoosterData.h"
#include "game/common/DevKeys.h"
#include "game/common/MatchData.h"
#include "game/common/SceneServices.h"
#include "game/presentation/NicknameGenerator.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/snakes/ContactRules.h"
#include "game/snakes/SkinManager.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kBoostStartVolume = 0.15f;

void SetShown(const Engine::ObjectRef& ref, bool shown) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

// With a manager the ID is checked against its catalogue; without one the stored number comes back
// unchecked.
int SavedSkinID() {
    if (const SkinManager* skins = SkinManager::instance.Get()) return skins->GetSelectedSkinID();
    return PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0);
}

}  // namespace

// ---- lifecycle ----

void PlayerController::Awake() {
    totalBodyParts = 0;
    currentFoodToBodypartCounter = 0;
    body.Clear();
    // The holder's views keep raw pointers and a count into the body arrays, so they must be
    // refreshed after a clear.
    BodyChanged();
    canPlaySpeedBoostSfx = true;
    targetPosition = {};
    myDirection = {};
    SetShown(headGlow, false);
    skinID = SavedSkinID();
    SetShown(magnetCircle, false);
}

void PlayerController::Start() {
    CreateSnake(gameObject(), false);
    nickname = PreferenceStore::Instance().GetString(PrefKeys::kPlayerName, "You");
    MatchData::SetMainPlayer(&gameObject());
    if (NicknameGenerator* names = NicknameGenerator::instance.Get())
        names->CreateStickyNickname(&gameObject());
}

void PlayerController::Update() {
    RunDevKeys();
}

void PlayerController::LateStep() {
    if (!MatchData::state.isGameStarted || MatchData::state.isGameFinished) {
        // ApplyBoost no longer runs here, so a boost cut off by the end of the match would leave
        // its loop playing.
        SceneServices::Get().StopLoopedSound();
        return;
    }
    Steer(steering);
}

// ---- steering ----

void PlayerController::Steer(const SteeringCommand& command) {
    ApplyBoost(command.boost);
    // The extra-speed booster acts on the player only.
    SteerToward(command.target, BoosterData::GetExtraSpeed());
}

void PlayerController::ApplyBoost(bool wantsBoost) {
    // With a minimum of 3, a snake of 4 parts may boost; once the cost takes it to 3, the next
    // frame ends the boost.
    boosting_ = wantsBoost && GetBodypartsCount() > minimumBodyparts;
    if (boosting_) {
        moveSpeedBoost = MatchData::settings.moveSpeedBoostMax;
        rotationSpeedBoostPenalty = MatchData::settings.rotationSpeedBoostPenalty;
        bodypartsFollowDelay = MatchData::settings.bodypartsFollowDelayBoost;
        ReduceBodyparts();
        SceneServices::Get().LoopedSound(SfxID::kBoostLoop);
        SetShown(headGlow, true);
        if (canPlaySpeedBoostSfx) {
            canPlaySpeedBoostSfx = false;
            SceneServices::Get().Sound(SfxID::kBoostStart, kBoostStartVolume);
        }
        return;
    }
    moveSpeedBoost = 1.0f;
    rotationSpeedBoostPenalty = 1.0f;
    bodypartsFollowDelay = MatchData::settings.bodypartsFollowDelayNormal;
    SetShown(headGlow, false);
    SceneServices::Get().StopLoopedSound();
    canPlaySpeedBoostSfx = true;
}

void PlayerController::ReduceBodyparts() {
    // Counts this frame's boosted time; not reset when a boost ends, so it adds up across
    // boosts.
    for (int n = TakeTicks(Engine::Time::deltaTime, bodyReduceCarry); n > 0; --n) {
        ++bodyReduceCounter;
        // The first test also keeps a zero setting out of the modulo.
        if (framesNeededForBodyReduce > 0 && bodyReduceCounter % framesNeededForBodyReduce == 0) {
            bodyReduceCounter = 0;
            RemoveBodypart();
            // RemoveBodypart changes only the arrays and the count, so scale and base speed are
            // recomputed here.
            UpdateSize(totalBodyParts);
        }
    }
}

// ---- looks ----

void PlayerController::UpdateSkin(int newSkinID) {
    const SkinManager* skins = SkinManager::instance.Get();
    if (!skins) return;
    if (Engine::SpriteRenderer* head = headShape.Get())
        head->sprite = skins->GetHeadSkin(newSkinID);
    SetBodySprite(skins->GetBodySkin(newSkinID));  // one sprite for every part
}

// ---- development key ----

void PlayerController::RunDevKeys() {
    // Return eats one normal food item per tick (a frame at 60 per second), without its
    // effects.
    if (!DevKeyPressed(DevAction::EatFakeFood)) return;
    for (int n = TakeTicks(Engine::Time::deltaTime, devFoodCarry_); n > 0; --n) {
        ++currentFoodToBodypartCounter;
        if (CompletesBodypart(currentFoodToBodypartCounter, MatchData::settings.foodIntoBodypart)) {
            AddBodypart(MatchData::settings.normalFoodScore * BoosterData::GetScoreMultiplier());
            // The parts arrive through a coroutine and each resizes the snake; this call uses the
            // count reached so far.
            UpdateSize(totalBodyParts);
        }
    }
}

}  // namespace Coilrush
