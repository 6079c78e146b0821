#include "game/snakes/Snake.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "game/common/GameLayers.h"
#include "game/common/MatchData.h"
#include "game/common/SceneServices.h"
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
    bodyScale = initialBodyScale;

    // The parts live outside the moving object so they trail behind it on their own: one
    // object at the origin draws them all and files them for contacts.
    Engine::GameObject* holder =
        Engine::Scene::Current().CreateObject(actor.name + "-BodyPartsHolder");
    holder->tag = bodyTag;
    holder->layer = kSnakeLayer;
    bodyPartsHolder = holder->Ref();
    auto* shape = holder->AddComponent<Engine::SpriteChain>();
    shape->sprite = bodySprite;
    bodyShape_ = shape;
    auto* chain = holder->AddComponent<Engine::ChainCollider>();
    chain->radius = bodyPartRadius;
    chain->isTrigger = true;
    chain->owner = actor.Ref();
    bodyCollider_ = chain;

    SkinManager* skins = SkinManager::instance.Get();
    if (Engine::SpriteRenderer* head = headShape.Get(); head && skins)
        head->sprite = skins->GetHeadSkin(skinID);
    if (skins) shape->sprite = skins->GetBodySkin(skinID);
    BodyChanged();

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
    const int n = body.Count();
    const Engine::Vec3 spawn = n > 0 ? PartPosition(n - 1) : transform().position();
    body.Add({spawn.x, spawn.y});
    ++totalBodyParts;
    BodyChanged();
    UpdateSize(totalBodyParts);
}

void Snake::RemoveBodypart() {
    if (body.Count() == 0) {
        Engine::Log::Warning("snake: " + gameObject().name + " has no body part to remove");
        return;
    }
    body.RemoveLast();
    --totalBodyParts;
    BodyChanged();
}

void Snake::UpdateSize(int totalParts) {
    if (totalParts > MatchData::settings.maxSnakeSizeForScale) {
        Engine::Log::Info("Maximum scale reached!");
        totalParts = MatchData::settings.maxSnakeSizeForScale;
    }
    const float f = SnakeScaleFactor(totalParts, scaleUpStepsRatio);
    if (Engine::GameObject* head = headPart.Get())
        head->transform.localScale = initialHeadScale * f;
    // One scale for the whole body: the holder's views read it for every part.
    bodyScale = initialBodyScale * f;
    if (Engine::ChainCollider* chain = bodyCollider_.Get())
        chain->scale = std::max(std::fabs(bodyScale.x), std::fabs(bodyScale.y));
    if (Engine::SpriteChain* shape = bodyShape_.Get()) shape->scale = {bodyScale.x, bodyScale.y};
    // The field, not the capped count: a snake keeps slowing after it stops growing on screen.
    moveSpeed =
        SnakeMoveSpeed(MatchData::settings.moveSpeedMax, sizeBasedSpeedPenalty, totalBodyParts);
}

void Snake::BodyChanged() {
    const int n = body.Count();
    if (Engine::ChainCollider* chain = bodyCollider_.Get()) {
        chain->points = body.position.data();
        chain->count = n;
        chain->Resized();
    }
    if (Engine::SpriteChain* shape = bodyShape_.Get()) {
        shape->points = body.position.data();
        shape->degrees = body.degrees.data();
        shape->count = n;
    }
}

// ---- frame ----

void Snake::LateUpdate() {
    LateStep();
    if (!bodyFollows || body.Count() == 0) return;
    const Engine::GameObject* holder = bodyPartsHolder.Get();
    if (!holder || holder->IsBeingDestroyed()) return;
    // read every frame, so a boost tightens the chain at once
    const Engine::GameObject* head = headPart.Get();
    const Engine::Transform& lead = head ? head->transform : transform();
    const Engine::Vec3 p = lead.position();
    FollowBody(body, {p.x, p.y}, lead.rotationZ(), bodypartsFollowDelay, Engine::Time::deltaTime);
}

void Snake::OnDestroy() {
    // The holder's views point into this snake's arrays: they go with it.
    if (Engine::ChainCollider* chain = bodyCollider_.Get()) {
        chain->points = nullptr;
        chain->count = 0;
    }
    if (Engine::SpriteChain* shape = bodyShape_.Get()) {
        shape->points = nullptr;
        shape->degrees = nullptr;
        shape->count = 0;
    }
    if (Engine::GameObject* holder = bodyPartsHolder.Get()) Engine::Destroy(holder);
}

// ---- body queries ----

Engine::Vec3 Snake::PartPosition(int part) const {
    const Engine::Vec2 p = body.position.at(static_cast<std::size_t>(part));
    float z = static_cast<float>(part + 1) * 0.0001f;
    if (const Engine::SpriteChain* shape = bodyShape_.Get()) z = shape->DepthOf(part);
    return {p.x, p.y, z};
}

float Snake::PartRotation(int part) const {
    return body.degrees.at(static_cast<std::size_t>(part));
}

void Snake::SetPartPosition(int part, Engine::Vec3 at) {
    body.position.at(static_cast<std::size_t>(part)) = {at.x, at.y};
}

Engine::Vec3 Snake::TailPosition() const {
    const int n = body.Count();
    if (n > 0) return PartPosition(n - 1);
    if (const Engine::GameObject* head = headPart.Get()) return head->transform.position();
    return transform().position();
}

void Snake::SetBodySprite(const Engine::Sprite& sprite) {
    bodySprite = sprite;
    if (Engine::SpriteChain* shape = bodyShape_.Get()) shape->sprite = sprite;
}

const Engine::GameObject* Snake::BodyOwnerObjectOf(const Engine::Collider& c) {
    // Only a body's holder carries a chain; a plain collider is nobody's body.
    const Engine::ChainCollider* chain = c.AsChain();
    return chain ? chain->owner.Get() : nullptr;
}

Snake* Snake::BodyOwnerOf(const Engine::Collider& c) {
    const Engine::ChainCollider* chain = c.AsChain();
    return chain ? SnakeRegistry::Of(chain->owner) : nullptr;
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
