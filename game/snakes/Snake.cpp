#include "game/snakes/Snake.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "game/common/MatchData.h"
#include "game/common/SceneServices.h"
#include "game/snakes/BodypartController.h"
#include "game/snakes/ContactRules.h"
#include "game/snakes/SkinManager.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Trig.h"
#include "platform/time/Time.h"

namespace Coilrush {

float SnakeScaleFactor(int totalParts, float scaleUpStepsRatio) {
    return scaleUpStepsRatio * static_cast<float>(totalParts) + 1.0f;
}

float SnakeMoveSpeed(float moveSpeedMax, float sizeBasedSpeedPenalty, int totalBodyParts) {
    return std::max(1.0f,
                    moveSpeedMax - sizeBasedSpeedPenalty * static_cast<float>(totalBodyParts));
}

Snake::Snake() : moveSpeed(MatchData::settings.moveSpeedMax) {}

float HeadingOf(Engine::Vec3 direction) {
    return Engine::Atan2(direction.y, direction.x) * Engine::kRad2Deg;
}

float TurnStep(float currentDeg, float targetDeg, float t) {
    float delta = targetDeg - currentDeg;
    delta -= 360.0f * std::floor(delta / 360.0f);
    if (delta > 180.0f) delta -= 360.0f;  // the shorter way round
    return currentDeg + t * delta;
}

int TakeTicks(float seconds, float& carry) {
    constexpr float kTicksPerSecond = 60.0f;
    // The tolerance keeps 1/60 s, which is not exact in floats, at one tick.
    constexpr float kSlack = 1e-3f;
    if (!(seconds > 0.0f)) return 0;
    carry += seconds * kTicksPerSecond;
    const int ticks = static_cast<int>(std::floor(carry + kSlack));
    carry -= static_cast<float>(ticks);
    return ticks;
}

// ---- building and growing ----

void Snake::CreateSnake(Engine::GameObject& actor, bool isBot) {
    if (bodyPartsHolder.Alive()) {
        Engine::Log::Warning("snake: " + actor.name + " is already built");
        return;
    }
    if (Engine::GameObject* head = headPart.Get()) {
        initialHeadScale = head->transform.localScale;
    } else {
        Engine::Log::Warning("snake: " + actor.name + " has no head part, using scale 1");
    }
    initialBodyScale = initialHeadScale;

    // The parts live outside the moving object so they trail behind it on their own.
    Engine::GameObject* holder =
        Engine::Scene::Current().CreateObject(actor.name + "-BodyPartsHolder");
    bodyPartsHolder = holder->Ref();

    SkinManager* skins = SkinManager::instance.Get();
    if (Engine::SpriteRenderer* head = headShape.Get(); head && skins)
        head->sprite = skins->GetHeadSkin(skinID);

    int amount = MatchData::GetInitialBodyparts();
    if (isBot) amount += MatchData::GetRandomInitialBodyparts();
    AddBodypart(amount);

    OnUpdateLeaderboard.Raise();
}

void Snake::AddBodypart(int amount) {
    StartCoroutine(AddBodypartCo(amount));
}

Engine::Routine Snake::AddBodypartCo(int amount) {
    // Several of these may run at once (start, food, kill prizes), each one part per frame.
    for (int i = 0; i < amount; ++i) {
        AddBodypartMain();
        co_await Engine::EndOfFrame{};
    }
}

void Snake::AddBodypartMain() {
    Engine::GameObject* holder = bodyPartsHolder.Get();
    // The snake has died (its removal may still be pending): a late growth step adds nothing.
    if (!holder || holder->IsBeingDestroyed()) return;
    if (!bodyPart) {
        Engine::Log::Warning("snake: " + gameObject().name + " has no body-part template");
        return;
    }
    Engine::GameObject* last = lastBodypart.Get();
    const Engine::Vec3 spawn = last ? last->transform.position() : transform().position();

    Engine::GameObject* part = Engine::Instantiate(bodyPart, spawn);
    part->transform.localRotationX = 90.0f;
    bodyParts.push_back(part->Ref());

    if (auto* follow = part->GetComponent<BodypartController>()) {
        follow->partIndex = totalBodyParts;
        follow->SetOwner(this);
        follow->SetTarget(last ? last : headPart.Get());
        SkinManager* skins = SkinManager::instance.Get();
        if (Engine::SpriteRenderer* shape = follow->bodyShape.Get(); shape && skins)
            shape->sprite = skins->GetBodySkin(skinID);
    } else {
        Engine::Log::Warning("snake: body-part template of " + gameObject().name +
                             " has no BodypartController");
    }

    part->name = "Body-" + std::to_string(totalBodyParts);
    part->transform.SetParent(&holder->transform, true);
    // Each later part lies a little further from the camera, so it is drawn beneath.
    part->transform.localPosition.z = static_cast<float>(totalBodyParts + 1) * 0.0001f;

    lastBodypart = part->Ref();
    ++totalBodyParts;
    UpdateSize(totalBodyParts);
}

void Snake::RemoveBodypart() {
    if (bodyParts.empty()) {
        Engine::Log::Warning("snake: " + gameObject().name + " has no body part to remove");
        return;
    }
    const Engine::ObjectRef removed = lastBodypart;
    bodyParts.pop_back();
    --totalBodyParts;
    lastBodypart = bodyParts.empty() ? Engine::ObjectRef{} : bodyParts.back();
    if (Engine::GameObject* go = removed.Get()) Engine::Destroy(go);
}

void Snake::UpdateSize(int totalParts) {
    if (totalParts > MatchData::settings.maxSnakeSizeForScale) {
        Engine::Log::Info("Maximum scale reached!");
        totalParts = MatchData::settings.maxSnakeSizeForScale;
    }
    const float f = SnakeScaleFactor(totalParts, scaleUpStepsRatio);
    if (Engine::GameObject* head = headPart.Get())
        head->transform.localScale = initialHeadScale * f;
    const Engine::Vec3 bodyScale = initialBodyScale * f;
    for (const Engine::ObjectRef& ref : bodyParts)
        if (Engine::GameObject* part = ref.Get()) part->transform.localScale = bodyScale;
    // The field, not the capped count: a snake keeps slowing after it stops growing on screen.
    moveSpeed =
        SnakeMoveSpeed(MatchData::settings.moveSpeedMax, sizeBasedSpeedPenalty, totalBodyParts);
}

// ---- steering ----

void Snake::SteerToward(Engine::Vec3 target, float speedFactor) {
    targetPosition = target;
    myDirection = GetDirectionToMouse();
    RotateTowardsInput();
    MoveTowardsInput(speedFactor);
}

Engine::Vec3 Snake::GetDirectionToMouse() const {
    return targetPosition - transform().position();
}

void Snake::RotateTowardsInput() {
    const float n = myDirection.Length();
    myDirection = n > 0.00001f ? myDirection / n : Engine::Vec3{};
    const float t =
        Engine::Clamp01(Engine::Time::deltaTime * rotationSpeed * rotationSpeedBoostPenalty);
    transform().SetRotationZ(TurnStep(transform().rotationZ(), HeadingOf(myDirection), t));
}

void Snake::MoveTowardsInput(float speedFactor) {
    transform().TranslateForward(speedFactor * moveSpeed * moveSpeedBoost *
                                 Engine::Time::deltaTime);
}

// ---- queries ----

int Snake::GetRandomSkinID() {
    return Engine::Random::Range(0, SkinManager::totalAvailableSkins);
}

// ---- boosters ----

void Snake::EnableMagnetCircle(bool _state) {
    if (Engine::GameObject* circle = magnetCircle.Get()) circle->SetActive(_state);
}

// ---- contact and death rules ----

void Snake::ConvertKillPrizeToBodyparts(int killedSnakeSize) {
    // No score multiplier: a kill is worth the same with or without the booster.
    AddBodypart(KillPrizeParts(killedSnakeSize));
    UpdateSize(totalBodyParts);
}

void Snake::Die() {
    Engine::GameObject& self = gameObject();
    // A head that touches two deadly things in one step dies once.
    if (self.IsBeingDestroyed()) return;
    if (SceneServices::Get().SnakeDied(*this)) return;
    // No match in this scene: the snake still goes, so nothing is left half dead.
    Engine::Log::Warning("snake: nobody takes deaths here, " + self.name + " is only removed");
    if (Engine::GameObject* holder = bodyPartsHolder.Get()) Engine::Destroy(holder);
    Engine::Destroy(&self);
}

// ---- run snapshot ----

void Snake::AddSnapshotFields(nlohmann::json& entry) const {
    entry["moveSpeed"] = moveSpeed;
    entry["moveSpeedBoost"] = moveSpeedBoost;
    entry["bodypartsFollowDelay"] = bodypartsFollowDelay;
    entry["currentFoodToBodypartCounter"] = currentFoodToBodypartCounter;
}

}  // namespace Coilrush
