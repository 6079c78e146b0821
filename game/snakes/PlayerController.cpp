#include "game/snakes/PlayerController.h"

#include <cmath>

#include "game/art/Sounds.h"
#include "game/boosters/BoosterEffects.h"
#include "game/common/DevKeys.h"
#include "game/common/MatchData.h"
#include "game/presentation/NicknameGenerator.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/snakes/BodypartController.h"
#include "game/snakes/ContactRules.h"
#include "game/snakes/SkinManager.h"
#include "game/snakes/SnakeEffects.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

namespace Coilrush {
namespace {

constexpr float kBoostStartVolume = 0.15f;
constexpr int kTouchControl = 0;

void SetShown(const Engine::ObjectRef& ref, bool shown) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

Engine::ObjectRef FindJoystickHelper() {
    Engine::GameObject* helper = Engine::Scene::Current().FindWithTag("JoystickPositionController");
    return helper ? helper->Ref() : Engine::ObjectRef{};
}

int SavedSkinID() {
    if (const SkinManager* skins = SkinManager::instance.Get()) return skins->GetSelectedSkinID();
    return PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0);
}

}  // namespace

float HeadingOf(Engine::Vec3 direction) {
    return std::atan2(direction.y, direction.x) * Engine::kRad2Deg;
}

float TurnStep(float currentDeg, float targetDeg, float t) {
    float delta = targetDeg - currentDeg;
    delta -= 360.0f * std::floor(delta / 360.0f);
    if (delta > 180.0f) delta -= 360.0f;  // the shorter way round
    return currentDeg + t * delta;
}

// ---- lifecycle ----

void PlayerController::Awake() {
    totalBodyParts = 0;
    currentFoodToBodypartCounter = 0;
    bodyParts.clear();
    lastBodypart = {};
    canPlaySpeedBoostSfx = true;
    joystickHelper = FindJoystickHelper();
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
    // The helper may have been placed after the snake woke.
    if (!joystickHelper) joystickHelper = FindJoystickHelper();
    if (!joystickHelper && MatchData::state.controlType == kTouchControl)
        Engine::Log::Warning(
            "player: no object tagged JoystickPositionController, steering to "
            "the origin");
}

void PlayerController::Update() {
    RunDevKeys();
}

void PlayerController::LateUpdate() {
    if (!MatchData::state.isGameStarted || MatchData::state.isGameFinished) {
        SnakeEffects::StopLoopedSound();
        return;
    }
    const SteeringCommand command =
        Autopilot::enabled ? autopilot_.Steer(*this)
                           : PlayerInput::Read(MatchData::state.controlType, joystickHelper.Get());
    Steer(command);
}

// ---- steering ----

void PlayerController::Steer(const SteeringCommand& command) {
    ApplyBoost(command.boost);
    targetPosition = command.target;
    myDirection = GetDirectionToMouse();
    RotateTowardsInput();
    MoveTowardsInput();
}

void PlayerController::HandleBoostState(int _ctrlType) {
    ApplyBoost(PlayerInput::WantsBoost(_ctrlType));
}

void PlayerController::ApplyBoost(bool wantsBoost) {
    boosting_ = wantsBoost && GetBodypartsCount() > minimumBodyparts;
    if (boosting_) {
        moveSpeedBoost = MatchData::settings.moveSpeedBoostMax;
        rotationSpeedBoostPenalty = MatchData::settings.rotationSpeedBoostPenalty;
        bodypartsFollowDelay = MatchData::settings.bodypartsFollowDelayBoost;
        ReduceBodyparts();
        SnakeEffects::LoopedSound(SfxID::kBoostLoop);
        SetShown(headGlow, true);
        if (canPlaySpeedBoostSfx) {
            canPlaySpeedBoostSfx = false;
            SnakeEffects::Sound(SfxID::kBoostStart, kBoostStartVolume);
        }
        return;
    }
    moveSpeedBoost = 1.0f;
    rotationSpeedBoostPenalty = 1.0f;
    bodypartsFollowDelay = MatchData::settings.bodypartsFollowDelayNormal;
    SetShown(headGlow, false);
    SnakeEffects::StopLoopedSound();
    canPlaySpeedBoostSfx = true;
}

void PlayerController::ReduceBodyparts() {
    // Not reset when a boost ends: boosted frames add up across boosts.
    ++bodyReduceCounter;
    if (framesNeededForBodyReduce > 0 && bodyReduceCounter % framesNeededForBodyReduce == 0) {
        bodyReduceCounter = 0;
        RemoveBodypart();
        UpdateSize(totalBodyParts);
    }
}

Engine::Vec3 PlayerController::Get2dMousePosition(int _ctrlType) const {
    return PlayerInput::SteeringTarget(_ctrlType, joystickHelper.Get());
}

Engine::Vec3 PlayerController::GetDirectionToMouse() const {
    return targetPosition - transform().position();
}

void PlayerController::RotateTowardsInput() {
    const float n = myDirection.Length();
    myDirection = n > 0.00001f ? myDirection / n : Engine::Vec3{};
    const float t =
        Engine::Clamp01(Engine::Time::deltaTime * rotationSpeed * rotationSpeedBoostPenalty);
    transform().SetRotationZ(TurnStep(transform().rotationZ(), HeadingOf(myDirection), t));
}

void PlayerController::MoveTowardsInput() {
    transform().TranslateForward(BoosterExtraSpeed() * moveSpeed * moveSpeedBoost *
                                 Engine::Time::deltaTime);
}

// ---- looks ----

void PlayerController::UpdateSkin(int newSkinID) {
    const SkinManager* skins = SkinManager::instance.Get();
    if (!skins) return;
    if (Engine::SpriteRenderer* head = headShape.Get())
        head->sprite = skins->GetHeadSkin(newSkinID);
    const Engine::Sprite body = skins->GetBodySkin(newSkinID);
    for (const Engine::ObjectRef& ref : bodyParts)
        if (Engine::GameObject* part = ref.Get())
            if (auto* follow = part->GetComponent<BodypartController>())
                if (Engine::SpriteRenderer* shape = follow->bodyShape.Get()) shape->sprite = body;
}

// ---- development key ----

void PlayerController::RunDevKeys() {
    // Return eats one normal food item per frame, without its effects.
    if (!DevKeyPressed(DevAction::EatFakeFood)) return;
    ++currentFoodToBodypartCounter;
    if (CompletesBodypart(currentFoodToBodypartCounter, MatchData::settings.foodIntoBodypart)) {
        AddBodypart(MatchData::settings.normalFoodScore * BoosterScoreMultiplier());
        UpdateSize(totalBodyParts);
    }
}

}  // namespace Coilrush
